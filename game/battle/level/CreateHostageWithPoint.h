#pragma once

#include "game/battle/level/SceneAction.h"

#include <string>
#include <vector>

namespace game {

class TaskPropertyVO;
class TaskProxy;

// Hostages at named points, numbered 1, 2, ... in list order, asked for once; then the rescue
// task's progress is shown.
class CreateHostageWithPoint : public SceneAction {
public:
    static constexpr const char* MISSION_STATUSCHANGE = "MISSION_STATUSCHANGE";
    static constexpr int RescueTaskType = 7;

    std::string pointName;
    std::string hostageId;

    void DeclareFields(engine::bt::TaskFields& fields) override;
    void OnAwake() override;
    engine::bt::TaskStatus OnUpdate() override;

private:
    std::vector<std::string> points;
    std::vector<int> ids;
    bool isComplete = false;
    TaskProxy* taskProxy = nullptr;
    TaskPropertyVO* taskVo = nullptr;
};

}  // namespace game
