/*
 * Runs one craze from its table rows: attaching with a craze id copies the wave and task rows and
 * receives the task, then OnUpdata, called each frame with the director, sends the waves that are
 * due and checks the task. Every row has its own clock and wave count, looked up by Index, while
 * one timer since the start decides when a row may begin. When the task's state reaches 2 the end
 * is announced once and sending stops. Spawning and announcing can both take the component off its
 * entity, so code after either must not rely on its data.
 */
#include "game/battle/director/ZombieCrazeComponent.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "game/battle/director/SceneComponent.h"
#include "game/battle/objectives/TaskComponent.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TaskProxy.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/TaskConfigData.h"

#include <algorithm>

namespace game {

namespace {
using Tables = GameConsts::DataTable;
}  // namespace

void ZombieCrazeComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    engine::Facade& f = engine::Facade::Instance();
    dataProxy = f.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charPeoxy = f.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    taskProxy = f.RetrieveProxy<TaskProxy>(TaskProxy::NAME);
    taskComponent = e ? e->GetComponent<TaskComponent>() : nullptr;
    // A pooled component comes back as it was left: nothing of an earlier craze stays.
    zombieCrazeId = 0;
    zcData.clear();
    zcTaskData.reset();
    intervalTimer.clear();
    waveCount.clear();
    timer = 0;
    ended = false;
    // The cast matches the exact type int; a long or an empty any gives null. The component then
    // stays attached with no rows, and OnUpdata returns at once.
    const int* id = std::any_cast<int>(&userdata);
    if (!id) {
        engine::Log::Error("狂潮传输错误!!!");
        return;
    }
    zombieCrazeId = *id;
    // Rows are loaded and the task is received before the start is announced, so listeners find
    // the craze ready.
    InitData();
    engine::Trace::Event("battle", "craze {} start", zombieCrazeId);
    SendNotification(ZOMBIE_CRAZY_START);
}

void ZombieCrazeComponent::OnDetach(Entity* e) {
    taskComponent = nullptr;
    sceneCmoponent = nullptr;
    zcData.clear();
    zcTaskData.reset();
    intervalTimer.clear();
    waveCount.clear();
    BaseComponent::OnDetach(e);
}

// Copies the table rows into the component and resets every clock, count and the timer, so a
// second call starts the craze afresh.
void ZombieCrazeComponent::InitData() {
    intervalTimer.clear();
    waveCount.clear();
    timer = 0;
    zcData.clear();
    zcTaskData.reset();
    if (dataProxy) {
        if (const auto* rows = dataProxy->GetZombieData(zombieCrazeId))
            for (const ZombieCrazeData* row : *rows)
                if (row) zcData.push_back(*row);
        if (const auto* row =
                dataProxy->GetVO<ZombieCrazeTaskData>(Tables::ZombieCrazeTask, zombieCrazeId))
            zcTaskData = *row;
    }
    // Waves due in the same frame go out in Index order; rows of equal Index keep their table
    // order.
    std::stable_sort(
        zcData.begin(), zcData.end(),
        [](const ZombieCrazeData& a, const ZombieCrazeData& b) { return a.Index < b.Index; });
    // Both maps are keyed by Index, so rows with the same Index would share one clock and one
    // count.
    for (const ZombieCrazeData& row : zcData) {
        // Full from the start, so the row's first wave comes as soon as its BrushTime is reached.
        intervalTimer[row.Index] = row.IntervalTime;
        waveCount[row.Index] = 0;
    }
    UnLockTask();
}

void ZombieCrazeComponent::UnLockTask() {
    // Without a task row the waves still run, but ConditionTask returns early and announces no
    // end.
    if (!zcTaskData) {
        engine::Log::Warning("ZombieCrazeComponent: craze {} has no task row", zombieCrazeId);
        return;
    }
    if (!taskProxy || !dataProxy) return;
    const int taskId = zcTaskData->TaskID;
    const TaskConfigData* row = dataProxy->GetVO<TaskConfigData>(Tables::Task, taskId);
    if (!row) {
        engine::Log::Error("ZombieCrazeComponent: craze {} names the missing task {}",
                           zombieCrazeId, taskId);
        return;
    }
    // The task starts with no progress, time limit or follow-up task; the rest is copied from its
    // table row.
    TaskPropertyVO vo;
    vo.taskId = taskId;
    vo.status = 0;
    vo.limitTime = 0;
    vo.postTaskId = 0;
    vo.taskPresentValue = 0;
    vo.taskType = row->taskType;
    vo.taskPositionRadius = row->taskRadius;
    vo.killScoreProbability = static_cast<float>(row->killScoreProbability);
    vo.pickUpItemId = row->pickUpItemId;
    vo.occupyAimValue = row->occupyAimValue;
    vo.occupyPlayerValue = row->occupyPlayerValue;
    vo.occupyEnemyValue = row->occupyEnemyValue;
    vo.taskAimValue = row->taskAimValue;
    vo.rewaedPackType = row->rewardPack;
    vo.rewardBox = row->rewardBox;
    vo.rewardId = row->reward;
    vo.targetNpcID = row->aimMonsterID;
    vo.uiTargetPanel = row->uiTargetPanel;
    vo.group = row->targetGroupName;
    vo.alias_Id = row->targetAlis_Id;
    vo.zombieCarzyID = row->zombieCarzyID;
    vo.taskDirectionDialogue = row->TaskDirectionDialogue;
    vo.taskEncoureageDialogue = row->TaskEncourageDialogue;
    vo.taskDrop = row->taskDrop;
    // A letter task needs its letters, as the level's own tasks get them; without the list
    // its completion check has nothing to tick off and the craze would never end.
    if (row->taskType == TaskType::CollectCrystal) {
        std::vector<LetterData> letters;
        // The list's key is dropped and each letter starts as not collected: {1: 40, 2: 41}
        // becomes {40, false}, {41, false}.
        for (const auto& [key, itemId] : row->pickUpItemList) letters.push_back({itemId, false});
        vo.pickUpItemList = row->pickUpItemList;
        vo.letterProgress = std::move(letters);
    }
    // The record is handed over before the task is received by its id. It is moved from here, so
    // the next line uses taskId and not vo.
    taskProxy->SetProperty(std::move(vo));
    taskProxy->ReciveTask(taskId);
}

void ZombieCrazeComponent::OnUpdata(SceneComponent* component) {
    sceneCmoponent = component;
    if (zcData.empty() || ended) return;
    // The craze ends with its level: no wave comes behind the result window.
    const SceneProxy* scene = component ? component->sceneProxy : nullptr;
    // The return comes before the timer advances, so once the level is over neither waves nor the
    // completion check run.
    if (scene && scene->LevelStatus() == 2) return;
    const float delta = engine::Time::deltaTime();
    timer += delta;
    for (const ZombieCrazeData& row : zcData) {
        if (timer < row.BrushTime) continue;
        if (waveCount[row.Index] >= row.WaveCount) continue;
        float& clock = intervalTimer[row.Index];
        // The clock is tested before it grows, so the frame that fills it does not send. With
        // IntervalTime 5 and frames of 0.5 s, a wave at 10 s fills the clock at 15 s and the next
        // wave goes out at 15.5 s.
        if (clock < row.IntervalTime) {
            clock += delta;
            continue;
        }
        std::vector<std::string> points;
        for (const auto& [key, name] : row.Point) points.push_back(name);
        std::vector<int> npcs;
        for (const auto& [key, npcId] : row.MonsterID) npcs.push_back(npcId);
        engine::Trace::Event("battle", "craze {} wave {}.{}", zombieCrazeId, row.Index,
                             waveCount[row.Index] + 1);
        CreateNpcWithPointRange(points, npcs, row.MinDistance);
        // The spawn may have ended the level and taken this component off its entity.
        if (!entity) return;
        // clock refers into intervalTimer, which OnDetach clears, so both writes must stay behind
        // the entity check. Resetting the clock to 0 makes the next wave wait a full interval.
        clock = 0;
        waveCount[row.Index] += 1;
    }
    ConditionTask();
}

void ZombieCrazeComponent::CreateNpcWithPointRange(const std::vector<std::string>& pointNames,
                                                   const std::vector<int>& npcId, float distance) {
    if (!sceneCmoponent) return;
    // The director picks the candidates once for the whole wave, from the row's point names and
    // its minimum distance.
    const std::vector<engine::Transform*> candidates =
        sceneCmoponent->GetOutScreenPointName(pointNames, distance);
    for (int id : npcId) {
        // The candidates do not change inside the loop, so an empty list drops the whole wave at
        // its first id. OnUpdata still counts that wave as sent.
        if (candidates.empty()) {
            engine::Log::Warning("点 全部 在视野以内");
            return;
        }
        // Each enemy draws its own point, so several of one wave may share a point.
        const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
        sceneCmoponent->CreateNpcWithPoint(candidates[static_cast<size_t>(pick)], id, 1, {});
    }
}

void ZombieCrazeComponent::ConditionTask() {
    if (!zcTaskData || !taskProxy || ended) return;
    if (taskProxy->GetTaskState(zcTaskData->TaskID) == 2) OnZombieCrazeComplate();
}

void ZombieCrazeComponent::OnZombieCrazeComplate() {
    // Set before the notification, so that ConditionTask and OnUpdata already see the craze as
    // over while listeners handle it.
    ended = true;
    engine::Trace::Event("battle", "craze {} end", zombieCrazeId);
    // The director takes this component off while it handles the end: nothing after this.
    SendNotification(ZOMBIE_CRAZY_END, CrazeEndText);
}

}  // namespace game
