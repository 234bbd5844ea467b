#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

class BattleProxy;
class TaskProxy;

// The rescue task is complete by the count of living hostages.
class ResuceTaskSucceed : public SceneConditional {
public:
    int taskId = 0;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    BattleProxy* battleProxy = nullptr;
    TaskProxy* taskProxy = nullptr;
};

}  // namespace game
