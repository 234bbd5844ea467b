/*
 * Turns a level's task rows into runtime task records and moves the received ones towards
 * completion. OnAttach looks up the proxies and creates the records in TaskProxy; ReciveTask then
 * lists an id once its status is 1. Game events reach the counter methods, which raise the present
 * value and send a progress notification, and TaskIsComplete later compares value and aim and
 * switches the status to 2. KillNpc and Rescue tasks skip the counting and are completed by their
 * event methods. The last method points the arrow settings at a task.
 */
#include "game/battle/objectives/TaskComponent.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "game/battle/objectives/PointerDataProxy.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/LevelRow.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/LevelData.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/tables/TaskConfigData.h"

#include <fmt/format.h>
#include <algorithm>
#include <functional>

namespace game {

void TaskComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    engine::Facade& f = engine::Facade::Instance();
    taskProxy = f.RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    battleProxy = f.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    dataProxy = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    pointerProxy = f.RetrieveProxy<PointerDataProxy>(PointerDataProxy::NAME);
    sceneProxy = f.RetrieveProxy<SceneProxy>(SceneProxy::NAME);
    reciveTask.clear();
    // Has to be set before InitTaskList, which walks its levelTask.
    levelData = sceneProxy ? sceneProxy->levelData() : MissionConfigData{};
    InitTaskList();
}

void TaskComponent::OnDetach(Entity* e) {
    reciveTask.clear();
    if (taskProxy) taskProxy->ClearData();
    BaseComponent::OnDetach(e);
}

void TaskComponent::InitTaskList() {
    if (!taskProxy || !dataProxy) return;
    const LevelData* levelRow = LevelRow::Current();
    const int milestones = levelRow ? static_cast<int>(levelRow->ItemID.size()) : 0;
    for (const auto& [key, taskId] : levelData.levelTask) {
        const TaskConfigData* row =
            dataProxy->GetVO<TaskConfigData>(GameConsts::DataTable::Task, taskId);
        if (!row) {
            engine::Log::Error("TaskComponent::InitTaskList: no task row {}", taskId);
            continue;
        }
        TaskPropertyVO vo;
        vo.taskId = taskId;
        vo.taskType = row->taskType;
        // Not yet received: ReciveTask and CountReceived want status 1, and 2 means completed.
        vo.status = 0;
        vo.limitTime = static_cast<float>(row->taskTimeLimit);
        vo.targetNpcID = row->aimMonsterID;
        vo.taskPositionRadius = row->taskRadius;
        vo.taskAimValue = row->taskAimValue;
        vo.occupyAimValue = row->occupyAimValue;
        vo.occupyPlayerValue = row->occupyPlayerValue;
        vo.occupyEnemyValue = row->occupyEnemyValue;
        vo.killScoreProbability = static_cast<float>(row->killScoreProbability);
        vo.rewardId = row->reward;
        vo.rewaedPackType = row->rewardPack;
        vo.rewardBox = row->rewardBox;
        vo.uiTargetPanel = row->uiTargetPanel;
        vo.pickUpItemId = row->pickUpItemId;
        vo.pickUpItemList = row->pickUpItemList;
        vo.zombieCarzyID = row->zombieCarzyID;
        vo.taskDirectionDialogue = row->TaskDirectionDialogue;
        vo.taskEncoureageDialogue = row->TaskEncourageDialogue;
        vo.taskDrop = row->taskDrop;
        vo.group = row->targetGroupName;
        vo.alias_Id = row->targetAlis_Id;
        if (row->taskType == TaskType::integral && milestones > 0) {
            std::map<int, bool> progress;
            // The keys are score steps: an aim of 300 with 3 milestones gives 100, 200 and 300,
            // each still unreached.
            for (int i = 1; i <= milestones; ++i)
                progress[row->taskAimValue / milestones * i] = false;
            vo.integralProgress = std::move(progress);
        }
        if (row->taskType == TaskType::CollectCrystal) {
            std::vector<LetterData> letters;
            for (const auto& [k, itemId] : row->pickUpItemList) letters.push_back({itemId, false});
            vo.letterProgress = std::move(letters);
        }
        taskProxy->SetProperty(std::move(vo));
    }
}

void TaskComponent::ReciveTask(int taskId) {
    const TaskPropertyVO* task = taskProxy ? taskProxy->GetProperty(taskId) : nullptr;
    if (!task || task->status != 1) return;
    // A second entry would make CountReceived add 2 for one event.
    if (std::find(reciveTask.begin(), reciveTask.end(), taskId) == reciveTask.end())
        reciveTask.push_back(taskId);
}

// The list isn't pruned on completion, so the state test keeps a finished task from being switched
// again on the next check. The caller has already checked taskProxy.
void TaskComponent::ReachedAim(int taskId) {
    const TaskPropertyVO* task = taskProxy->GetProperty(taskId);
    if (task && task->taskPresentValue >= task->taskAimValue &&
        taskProxy->GetTaskState(taskId) != 2)
        taskProxy->SwitchStatus(taskId, 2);
}

void TaskComponent::TaskIsComplete() {
    if (!taskProxy) return;
    // A copy: completing a task can receive the next one, which appends here.
    const std::vector<int> ids = reciveTask;
    // Newest first, and each record is looked up again because completing one task may change the
    // others.
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
        TaskPropertyVO* task = taskProxy->GetProperty(*it);
        if (!task) continue;
        switch (static_cast<int>(task->taskType)) {
            case static_cast<int>(TaskType::Occupy):
            case static_cast<int>(TaskType::integral):
            case static_cast<int>(TaskType::KillCountNpc):
            case static_cast<int>(TaskType::KillTargetCountNpc):
            case static_cast<int>(TaskType::PickTargetItem):
                ReachedAim(task->taskId);
                break;
            case static_cast<int>(TaskType::CollectCrystal):
                // Passed on to TaskProxy instead of being measured by present value here.
                taskProxy->CollectCrystalTaskIsComplete(*task);
                break;
            // Nothing to poll: KillMonsterTypeSuccess and OnRescuedNpcSuccessfuly switch these to
            // 2 themselves.
            case static_cast<int>(TaskType::KillNpc):
            case static_cast<int>(TaskType::Rescue):
                break;
            default:
                engine::Log::Error("出现未知的任务类型 请检测 任务ID : {}", task->taskId);
                break;
        }
    }
}

// ---- counters

void TaskComponent::CountReceived(TaskType type,
                                  const std::function<bool(const TaskPropertyVO&)>& counts) {
    if (!taskProxy) return;
    // A copy: a progress receiver may receive the next task, which appends here.
    for (int id : std::vector<int>(reciveTask)) {
        TaskPropertyVO* task = taskProxy->GetProperty(id);
        if (!task || task->taskType != type || task->status != 1 || !counts(*task)) continue;
        // Raised before the notification, so receivers read the new value. Completion waits for
        // TaskIsComplete.
        task->taskPresentValue += 1;
        SendNotification(TaskProxy::MISSIONPROGRESSCHANGE, id);
    }
}

void TaskComponent::OnMonsterDie(const BattlePropertyVO& vO) {
    const NpcConfigData* row =
        dataProxy ? dataProxy->GetVO<NpcConfigData>(GameConsts::DataTable::NPC, vO.npcId) : nullptr;
    // A roadblock has an NPC row too, but its end doesn't count as a kill; neither does that of a
    // monster without a row.
    if (!row || row->npcType == NpcType::StaticRoadblock) return;
    CountReceived(TaskType::KillCountNpc, [](const TaskPropertyVO&) { return true; });
}

void TaskComponent::OnPointOccupy() {
    CountReceived(TaskType::Occupy, [](const TaskPropertyVO&) { return true; });
}

void TaskComponent::OnMonsterDieSameWithId(const std::string& monsterUid) {
    const BattlePropertyVO* vo = battleProxy ? battleProxy->GetProperty(monsterUid) : nullptr;
    if (!vo) return;
    // The id is copied out, so the predicate doesn't depend on the property record while receivers
    // run.
    const int npcId = vo->npcId;
    CountReceived(TaskType::KillTargetCountNpc,
                  [npcId](const TaskPropertyVO& task) { return task.targetNpcID == npcId; });
}

void TaskComponent::OnPickUpItem(int itemId, int64_t count) {
    if (!taskProxy) return;
    for (int id : std::vector<int>(reciveTask)) {
        TaskPropertyVO* task = taskProxy->GetProperty(id);
        if (!task || task->taskType != TaskType::integral || task->status != 1 ||
            task->pickUpItemId != itemId)
            continue;
        // Kept within 0 and the aim: at 95 of 100, a count of 10 gives 100 and a count of -200
        // gives 0. The inner max guards clamp's rule that the upper bound must not be below the
        // lower one.
        const int64_t value =
            std::clamp<int64_t>(task->taskPresentValue + count, 0, std::max(task->taskAimValue, 0));
        task->taskPresentValue = static_cast<int>(value);
        SendNotification(TaskProxy::MISSIONPROGRESSCHANGE, id);
        // Looked up again because a progress receiver may have cleared the task records.
        if (TaskPropertyVO* still = taskProxy->GetProperty(id)) taskProxy->OnIntegralChange(*still);
    }
}

void TaskComponent::OnPickUpTargetItem(int itemId, int64_t count) {
    if (!taskProxy) return;
    for (int id : std::vector<int>(reciveTask)) {
        TaskPropertyVO* task = taskProxy->GetProperty(id);
        if (!task || task->pickUpItemId != itemId) continue;
        // Not capped: 4 plus 3 against an aim of 5 stores 7, which ReachedAim accepts because it
        // tests for at least the aim.
        task->taskPresentValue = static_cast<int>(task->taskPresentValue + count);
        SendNotification(TaskProxy::MISSIONPROGRESSCHANGE, id);
    }
}

void TaskComponent::KillMonsterTypeSuccess(const std::string& uid) {
    if (!taskProxy) return;
    for (int id : std::vector<int>(reciveTask)) {
        const TaskPropertyVO* task = taskProxy->GetProperty(id);
        if (!task || task->taskType != TaskType::KillNpc || task->status == 2) continue;
        const BattlePropertyVO* vo = battleProxy ? battleProxy->GetProperty(uid) : nullptr;
        if (!vo) continue;
        // Both the group and the combined key must match: alias "boss" with npcId 1001 is compared
        // as "boss_1001".
        if (task->group == vo->group &&
            task->alias_Id == fmt::format("{}_{}", vo->alias, vo->npcId))
            taskProxy->SwitchStatus(id, 2);
    }
}

void TaskComponent::OnRescuedNpcSuccessfuly() {
    const TaskPropertyVO* task =
        taskProxy ? taskProxy->GetTaskWithType(static_cast<int>(TaskType::Rescue)) : nullptr;
    if (task && task->status != 2) taskProxy->SwitchStatus(task->taskId, 2);
}

void TaskComponent::OnTaskReviveSwitchPointerProperty(int taskId) {
    const TaskPropertyVO* task = taskProxy ? taskProxy->GetProperty(taskId) : nullptr;
    if (!task || task->status != 1 || !pointerProxy) return;
    // A working copy: the live settings change only at SetPointerData. The fields below are reset
    // first so a previous task's target, count or wait can't leak into this one.
    CreatePointerProperty p = pointerProxy->PointerData();
    p.targetType = NpcType::None;
    p.targetId = 0;
    p.groupName.clear();
    p.npcName.clear();
    p.screenCanHasCount = 1;
    p.isInScreen = false;
    p.weakHintSwitch = false;
    p.waitTime = 0;
    switch (task->taskType) {
        case TaskType::KillNpc:
            p.type = PointerCreaterType::DefinedGoal;
            // Unlike the other kinds, this arrow stays while its target is in view.
            p.isInScreen = true;
            p.groupName = task->group;
            p.npcName = task->alias_Id;
            // Candidates store this number at attach; once it changes, DetectionStatus fails and
            // the candidate system drops them. It also tells this case from PickTargetItem, which
            // shares DefinedGoal but uses 6.
            p.createrType = 1;
            break;
        case TaskType::Occupy:
            p.type = PointerCreaterType::Occupy;
            p.createrType = 2;
            break;
        case TaskType::KillTargetCountNpc:
            p.type = PointerCreaterType::Common;
            p.targetId = task->targetNpcID;
            p.createrType = 3;
            break;
        case TaskType::CollectCrystal: {
            p.type = PointerCreaterType::Collect;
            p.createrType = 4;
            p.weakHintSwitch = true;
            const TaskConfigData* row =
                dataProxy ? dataProxy->GetVO<TaskConfigData>(GameConsts::DataTable::Task, taskId)
                          : nullptr;
            // A wait of 0 still costs one frame, because the timer starts at 0 and is tested with
            // <=.
            p.waitTime = row ? row->bootDelay : 0;
            break;
        }
        case TaskType::Rescue:
            p.type = PointerCreaterType::Resuce;
            // Up to three hostages are marked at once; the other kinds get one arrow.
            p.screenCanHasCount = 3;
            p.createrType = 5;
            break;
        case TaskType::PickTargetItem:
            // The group name stays empty here, so OfferEnemy never matches and candidates come in
            // through Offer.
            p.type = PointerCreaterType::DefinedGoal;
            p.createrType = 6;
            break;
        default:
            // Target id 0 from the reset stands, so OfferEnemy takes enemies of whatever NPC id.
            p.type = PointerCreaterType::Common;
            p.createrType = 10;
            break;
    }
    pointerProxy->SetPointerData(p);
}

}  // namespace game
