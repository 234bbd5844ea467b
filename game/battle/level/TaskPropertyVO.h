#pragma once

#include "game/data/BaseVO.h"
#include "game/data/TaskConfigData.h"

#include <string>

namespace game {

// The runtime record of one level task; the level-task issue completes it.
class TaskPropertyVO : public BaseVO {
public:
    int taskId = 0;
    TaskType taskType = TaskType::KillNpc;
    int status = 0;       // 0 not received, 1 received, 2 complete
    float limitTime = 0;  // seconds; 0 = none
    int taskDrop = 0;     // drop pack added to enemy drops while a score task runs

    std::string Key() const override { return std::to_string(taskId); }
};

}  // namespace game
