#pragma once

#include <string>

namespace game {

class Entity;

// Opens the bars that float over a level's hostages and occupy points once their models stand:
// each a world window at the model's position raised by its collider's height, turned as the
// model is, with the notification its shared mediator learns of it by.
class WorldBars {
public:
    static constexpr const char* CREATEWINDOW = "CREATEWINDOW";
    static constexpr const char* CREATE_OCCUPYPROGRESS = "CREATE_OCCUPYPROGRESS";

    // A health bar over the hostage, for its battle record; 0.5 m above its collider (1.5 m
    // above its feet without one). Nothing without a record or a model.
    static void OpenHostageBar(Entity* hostage);
    // The progress panel over the occupy point, captioned with the "Language_C" row
    // `languageId`; 1.5 m above its collider.
    static void OpenOccupyPanel(Entity* point, int languageId);
};

}  // namespace game
