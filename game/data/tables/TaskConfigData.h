/*
 * Describes one level task, combining table values with scene points that belong to the running
 * level. MissionConfigData's levelTask lists the tasks of a stage, and taskType tells which kind
 * of goal the row describes. Since the record carries per-level state as well as configuration, a
 * copy of it also copies the scene handles.
 */
#pragma once

#include "engine/core/Handle.h"
#include "game/data/records/IntMap.h"
#include "game/data/records/RecordFields.h"

#include <string>
#include <vector>

namespace engine {
// The forward declaration is enough because the record only names the type inside handles, which
// keeps scene headers out of the table code.
class SceneObject;
}

namespace game {

enum class TaskType {
    KillNpc = 1,
    Occupy = 2,
    integral = 3,
    KillCountNpc = 4,
    KillTargetCountNpc = 5,
    CollectCrystal = 6,
    Rescue = 7,
    PickTargetItem = 8,
};

// "TaskConfig_C" row: one level task.
struct TaskConfigData {
    int taskID = 0;
    // The default is 0, which no TaskType uses, so a row without a type is not mistaken for
    // KillNpc.
    TaskType taskType{};
    float taskRadius = 0;
    int aimMonsterID = 0;
    int pickUpItemId = 0;
    IntMap<int> pickUpItemList;
    int taskAimValue = 0;  // the count to reach
    int occupyAimValue = 0;
    int occupyPlayerValue = 0;
    int occupyEnemyValue = 0;
    int killScoreProbability = 0;
    // Scene points the level sets; never read from the table.
    engine::Handle<engine::SceneObject> taskPosition;
    // Like its two neighbours, this handle is absent from the GAME_RECORD list below, which is
    // what keeps it from being treated as a table field.
    engine::Handle<engine::SceneObject> taskRewardPosition;
    std::vector<engine::Handle<engine::SceneObject>> taskPositions;
    int reward = 0;
    int rewardPack = 0;
    int rewardBox = 0;
    std::string uiTargetPanel;
    std::string targetGroupName;
    std::string targetAlis_Id;
    // ZombieCrazeTaskData links the other way, from a craze to its task through TaskID.
    int zombieCarzyID = 0;  // zombie craze tied to the task
    int TaskDirectionDialogue = 0;
    int TaskEncourageDialogue = 0;
    int taskTimeLimit = 0;
    int taskDrop = 0;
    float bootDelay = 0;
    IntMap<int> integralReward;  // items at score milestones
    IntMap<int> integralRewardCount;
    int taskName = 0;  // text
    int taskDesc = 0;  // text
};

}  // namespace game

GAME_ENUM_NAMES(game::TaskType, KillNpc, Occupy, integral, KillCountNpc, KillTargetCountNpc,
                CollectCrystal, Rescue, PickTargetItem)
GAME_RECORD(game::TaskConfigData, taskID, taskType, taskRadius, aimMonsterID, pickUpItemId,
            pickUpItemList, taskAimValue, occupyAimValue, occupyPlayerValue, occupyEnemyValue,
            killScoreProbability, reward, rewardPack, rewardBox, uiTargetPanel, targetGroupName,
            targetAlis_Id, zombieCarzyID, TaskDirectionDialogue, TaskEncourageDialogue,
            taskTimeLimit, taskDrop, bootDelay, integralReward, integralRewardCount, taskName,
            taskDesc)
