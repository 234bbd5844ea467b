#pragma once

#include "game/battle/script/SceneConditional.h"

namespace game {

class TaskProxy;

// A level task received (or complete), or complete.
class MissionStateIsReciveOrComplete : public SceneConditional {
public:
    enum class CheckType { recive = 0, Complete = 1 };

    int missionID = 0;
    int checkType = 0;  // CheckType, as the tree writes it

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    TaskProxy* taskProxy = nullptr;
};

}  // namespace game
