#pragma once

#include "game/data/startup/GameEntry.h"

namespace app {

// The entry object of the first scene as the runner plays it: the game's entry with every
// start-up hook traced (category "startup"). It stands in the scene under the entry's type name
// "GameEntry", so the runner's timeline shows the start-up without the game knowing.
class RunnerEntry : public game::GameEntry {
public:
    void InitializeProxy() override;
    void InitializeCommands() override;
    void InitializeMediator() override;
    void InitializeComponentSystem() override;
    void OnStart() override;
    void OnStop() override;

    static void RegisterComponentTypes();
};

}  // namespace app
