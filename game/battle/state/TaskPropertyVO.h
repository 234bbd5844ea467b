#pragma once

#include "game/battle/state/LetterData.h"
#include "game/data/records/BaseVO.h"
#include "game/data/tables/TaskConfigData.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The runtime record of one level task, built from its "TaskConfig_C" row when the level's
// task component attaches.
class TaskPropertyVO : public BaseVO {
public:
    int taskId = 0;
    TaskType taskType = TaskType::KillNpc;
    int status = 0;       // 0 not received, 1 received, 2 complete
    float limitTime = 0;  // seconds; 0 = none
    int targetKillCount = 0;
    int targetNpcID = 0;
    float taskPositionRadius = 0;  // metres
    int taskAimValue = 0;
    int taskPresentValue = 0;
    int occupyAimValue = 0;
    int occupyPlayerValue = 0;
    int occupyEnemyValue = 0;
    float killScoreProbability = 0;
    int rewardId = 0;
    int rewaedPackType = 0;
    int rewardBox = 0;
    int postTaskId = 0;
    std::string uiTargetPanel;
    int pickUpItemId = 0;
    IntMap<int> pickUpItemList;
    int zombieCarzyID = 0;
    int taskDirectionDialogue = 0;
    int taskEncoureageDialogue = 0;
    int taskDrop = 0;  // drop pack added to enemy drops while a score task runs
    std::string group;
    std::string alias_Id;
    // Score task: milestone score -> reported; none for other types.
    std::optional<std::map<int, bool>> integralProgress;
    // Letter task: one entry per letter to pick up; none for other types.
    std::optional<std::vector<LetterData>> letterProgress;
    std::vector<std::string> targetUid;  // the rescue task's hostages

    std::string Key() const override { return std::to_string(taskId); }
};

}  // namespace game
