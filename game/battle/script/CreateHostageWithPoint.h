#pragma once

#include "game/battle/script/PointRequestAction.h"

namespace game {

class TaskPropertyVO;
class TaskProxy;

// Hostages at named points, numbered 1, 2, ... in list order; then the rescue task's progress
// is shown.
class CreateHostageWithPoint : public PointRequestAction {
public:
    static constexpr const char* MISSION_STATUSCHANGE = "MISSION_STATUSCHANGE";
    static constexpr int RescueTaskType = 7;

    CreateHostageWithPoint() : PointRequestAction("hostageId", CREATE_HOSTAGE_WITH_POINT, true) {}

    void OnAwake() override;

protected:
    void OnSent() override;

private:
    TaskProxy* taskProxy = nullptr;
    TaskPropertyVO* taskVo = nullptr;
};

}  // namespace game
