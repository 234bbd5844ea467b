#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

// Starts the rescue countdown ("STRTLEVELTIMER") once: when two or more hostages live, or
// once the player has reached one. Success from then on.
class PlayerFirstInHostageInteractiveRadius : public SceneConditional {
public:
    static constexpr const char* STRTLEVELTIMER = "STRTLEVELTIMER";

    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    bool firstInRadius = false;
};

}  // namespace game
