#pragma once

#include "game/battle/script/SceneAction.h"

namespace game {

// Ends the level at each start: lost when `failure`, won otherwise.
class LevelLose : public SceneAction {
public:
    bool failure = false;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnStart() override;
    engine::bt::TaskStatus OnUpdate() override { return engine::bt::TaskStatus::Success; }
};

}  // namespace game
