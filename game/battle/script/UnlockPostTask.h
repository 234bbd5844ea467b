#pragma once

#include "game/battle/script/SceneAction.h"

namespace game {

class TaskProxy;

// Receives a level task: Failure when the level has no such task.
class UnlockPostTask : public SceneAction {
public:
    int reciveTaskId = 0;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    TaskProxy* taskProxy = nullptr;
};

}  // namespace game
