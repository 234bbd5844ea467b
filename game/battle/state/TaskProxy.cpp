/*
 * Holds the records of the level's tasks, moves each through its status and tells the rest of the
 * game by notifications. ReciveTask and CollectCrystalTaskIsComplete both go through SwitchStatus,
 * which shows dialogue, announces completion and, for score tasks, runs the milestone check in
 * OnIntegralChange. A newly reached milestone queues an effect whose callback ends in GetItemEff.
 * Notification receivers may rebuild the records, so a record pointer has to be looked up again
 * after a status change.
 */
#include "game/battle/state/TaskProxy.h"

#include "engine/core/Log.h"
#include "game/battle/state/BattleProxy.h"
#include "game/battle/state/IPlotProxy.h"
#include "game/battle/state/LevelRow.h"
#include "game/battle/state/ProxyLookup.h"
#include "game/battle/state/SceneProxy.h"
#include "game/battle/state/TreasureChestData.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"

#include <algorithm>

namespace game {

namespace {

constexpr const char* PlotProxyName = "Game.PlotProxy";

}  // namespace

void TaskProxy::OnRegister() {
    // The battle proxy registers after this one; the first use fetches it then.
    Tables();
    Character();
    Scene();
    Effects();
}

void TaskProxy::OnRemove() {
    ClearData();
}

void TaskProxy::ClearData() {
    // Destroys the records, so pointers handed out earlier by the getters dangle from here on.
    m_Properties.clear();
}

SceneProxy* TaskProxy::Scene() {
    return FetchProxy(sceneProxy, SceneProxy::NAME);
}

BattleProxy* TaskProxy::Battle() {
    return FetchProxy(battleProxy, BattleProxy::NAME);
}

DataTableProxy* TaskProxy::Tables() {
    return FetchProxy(dataProxy, DataTableProxy::NAME);
}

CharacterProxy* TaskProxy::Character() {
    return FetchProxy(charProxy, CharacterProxy::NAME);
}

UIEffectRequestProxy* TaskProxy::Effects() {
    return FetchProxy(uiEffProxy, UIEffectRequestProxy::NAME);
}

void TaskProxy::ShowDialog(int dialogId) {
    if (dialogId == 0) return;
    // Fetched at every use: the story proxy is a stand-in other rooms may replace.
    auto* plot = dynamic_cast<IPlotProxy*>(engine::Facade::Instance().RetrieveProxy(PlotProxyName));
    // A proxy registered under that name that does not implement IPlotProxy casts to null, and the
    // dialogue is skipped.
    if (plot) plot->ShowPlotDialogWindow(dialogId, PlotDialogType::InGame);
}

// ---- records

TaskPropertyVO* TaskProxy::SetProperty(TaskPropertyVO vo) {
    for (auto& stored : m_Properties)
        if (stored->taskId == vo.taskId) {
            *stored = std::move(vo);
            return stored.get();
        }
    // Each record has its own allocation, so growth of the vector does not move records others
    // point to.
    m_Properties.push_back(std::make_unique<TaskPropertyVO>(std::move(vo)));
    return m_Properties.back().get();
}

TaskPropertyVO* TaskProxy::GetProperty(int id) const {
    for (const auto& stored : m_Properties)
        if (stored->taskId == id) return stored.get();
    return nullptr;
}

std::vector<TaskPropertyVO*> TaskProxy::GetAllTask() const {
    std::vector<TaskPropertyVO*> all;
    for (const auto& stored : m_Properties) all.push_back(stored.get());
    return all;
}

std::vector<TaskPropertyVO*> TaskProxy::GetReciveTasks() {
    std::vector<TaskPropertyVO*> received;
    for (const auto& stored : m_Properties)
        if (stored->status == 1) received.push_back(stored.get());
    return received;
}

int TaskProxy::GetTaskState(int id) {
    // An unknown id also answers 0, the same as a task not yet received; only the log tells them
    // apart.
    if (const TaskPropertyVO* task = GetProperty(id)) return task->status;
    engine::Log::Info("not find Task : taskID : {}", id);
    return 0;
}

int TaskProxy::GetTaskType(int taskId) const {
    const TaskPropertyVO* task = GetProperty(taskId);
    return task ? static_cast<int>(task->taskType) : 0;
}

TaskPropertyVO* TaskProxy::GetTaskWithType(int type) {
    for (const auto& stored : m_Properties)
        if (static_cast<int>(stored->taskType) == type) return stored.get();
    return nullptr;
}

bool TaskProxy::AllTaskIsComplate() const {
    // True for an empty list as well, so a level without task records counts as complete.
    return std::all_of(m_Properties.begin(), m_Properties.end(),
                       [](const auto& t) { return t->status == 2; });
}

bool TaskProxy::LevelTasksHasZombieCraze() const {
    return std::any_of(m_Properties.begin(), m_Properties.end(),
                       [](const auto& t) { return t->zombieCarzyID != 0; });
}

bool TaskProxy::RescueTaskIsComplete(int taskId) {
    const TaskPropertyVO* task = GetProperty(taskId);
    // Only a task in progress can pass; one already at status 2 answers false.
    if (!task || task->status != 1) return false;
    BattleProxy* battle = Battle();
    return battle && battle->GetAliveHostageCount() >= task->taskAimValue;
}

// ---- status

void TaskProxy::ReciveTask(int taskId) {
    const TaskPropertyVO* task = GetProperty(taskId);
    // A second receive is ignored, so the dialogue and the countdown do not start over.
    if (!task || task->status != 0) return;
    SwitchStatus(taskId, 1);
    // The status change may have cleared or replaced the records; read again.
    task = GetProperty(taskId);
    if (!task) return;
    ShowDialog(task->taskDirectionDialogue);
    if (task->limitTime != 0 && task->taskType != TaskType::Rescue)
        if (SceneProxy* scene = Scene())
            scene->SetTimeCountDownData(task->limitTime, static_cast<int>(task->taskType));
}

void TaskProxy::SwitchStatus(int id, int status) {
    TaskPropertyVO* task = GetProperty(id);
    if (!task) return;
    task->status = status;
    if (status == 2) {
        // Copied while the record is certain to exist, because the receivers of the first
        // notification may replace it before the second is sent.
        const int zombieId = task->zombieCarzyID;
        ShowDialog(task->taskEncoureageDialogue);
        SendNotification(MISSIONCOMPLATE, id);
        SendNotification("DETECTION_ZOMBIECRAZE", zombieId);
        if (SceneProxy* scene = Scene()) scene->ResetLevelTimerCountDown();
    }
    // Receivers above may have rebuilt the records.
    task = GetProperty(id);
    // Runs for every status, so merely receiving a score task already publishes its score.
    if (task && task->taskType == TaskType::integral) OnIntegralChange(*task);
    // Sent last, and with the id alone, so it goes out even when the record has vanished
    // meanwhile.
    SendNotification(MISSIONSTATUSCHANGE, id);
}

// ---- score milestones

int TaskProxy::GetPresentScoreStatus(int taskId, bool& isReached) {
    isReached = false;
    TaskPropertyVO* task = GetProperty(taskId);
    // The answer is -1 for an unknown task, a task without milestones, or a score below the first
    // one.
    if (!task || !task->integralProgress || task->integralProgress->empty()) return -1;
    auto& milestones = *task->integralProgress;
    const int present = task->taskPresentValue;
    int index = 0;
    for (auto it = milestones.begin(); it != milestones.end(); ++it, ++index) {
        auto next = std::next(it);
        // The map is sorted by score, so each milestone covers the range up to the next and the
        // last is open-ended. With milestones 100, 200 and 300, a score of 250 matches the second
        // and returns 2; 50 matches none.
        const bool hit = next == milestones.end() ? present >= it->first
                                                  : present >= it->first && present < next->first;
        if (!hit) continue;
        // The old flag is read before it is set, so isReached is false the first time a milestone
        // is matched and true afterwards. The call therefore changes state and is no plain query.
        isReached = it->second;
        it->second = true;
        return index + 1;
    }
    return -1;
}

void TaskProxy::OnIntegralChange(TaskPropertyVO& taskProperty) {
    const int taskId = taskProperty.taskId;
    bool geted = false;
    // Called once per change and its result kept, since a second call would report the milestone
    // as already reached.
    const int a = GetPresentScoreStatus(taskId, geted);
    const LevelData* row = LevelRow::Current();
    TreasureChestData data;
    data.expectScore = taskProperty.taskAimValue;
    data.presentScore = taskProperty.taskPresentValue;
    data.count = row ? static_cast<int>(row->ItemID.size()) : 0;
    data.geted = geted;
    data.index = a;
    DataTableProxy* tables = Tables();
    const ItemConfigData* item = tables ? tables->GetVO<ItemConfigData>(GameConsts::DataTable::Item,
                                                                        taskProperty.pickUpItemId)
                                        : nullptr;
    data.iconId = item ? item->IconId : 0;
    if (a > 0 && !geted)
        if (UIEffectRequestProxy* effects = Effects()) {
            CallBackEffect callback;
            callback.type = CallBackEffectType::IntegralTask;
            callback.triggerIntegral = taskProperty.taskPresentValue;
            // The proxy lives for the whole run.
            callback.callBack = [this](const std::any& index) { GetItemEff(index); };
            // Stored as an int because GetItemEff accepts no other type.
            callback.userData = a;
            effects->RegisterCallBackEffect(std::move(callback));
        }
    // Goes out on every change, milestone or not; the index is then -1 and the data still carries
    // the current score.
    SendNotification("MIDDLEADDSCORE", data);
}

void TaskProxy::GetItemEff(const std::any& index) {
    const int* milestone = std::any_cast<int>(&index);
    if (!milestone) return;
    SceneProxy* scene = Scene();
    DataTableProxy* tables = Tables();
    CharacterProxy* character = Character();
    if (!scene || !tables || !character) return;
    const ChallengeAttribute* row = tables->GetChallengeDataWithType(LevelType::TreasureChest);
    ChallengeData* record = character->GetChallengeDataWithType(LevelType::TreasureChest);
    if (!row || !record) return;
    auto rewards = scene->TreasureBoxItemReward(*row, *record, false);
    if (!rewards || rewards->empty()) return;
    // The icon comes from the last reward in the list; a missing item row gives the text 0.
    const ItemConfigData* last =
        tables->GetVO<ItemConfigData>(GameConsts::DataTable::Item, rewards->back().id);
    SendNotification("TREASURECHESTEFFECT", *milestone, std::to_string(last ? last->IconId : 0));
}

// ---- letters

void TaskProxy::OnCrystalTaskCollect(int itemId) {
    for (const auto& task : m_Properties) {
        if (!task->letterProgress) continue;
        // One pickup marks one letter, the first uncollected match. With letter ids 5, 7, 5, the
        // first pickup of 5 marks position 0 and the next one position 2.
        for (LetterData& letter : *task->letterProgress)
            if (letter.id == itemId && !letter.isCollect) {
                letter.isCollect = true;
                return;
            }
    }
}

TaskPropertyVO* TaskProxy::GetLetterTaskProxy(int itemId) {
    for (const auto& task : m_Properties) {
        if (!task->letterProgress) continue;
        // Collected letters match too, so the task is still found after its letter has been
        // marked.
        for (const LetterData& letter : *task->letterProgress)
            if (letter.id == itemId) return task.get();
    }
    return nullptr;
}

int TaskProxy::GetLetterTaskIndex(int itemId) const {
    for (const auto& task : m_Properties) {
        if (!task->letterProgress) continue;
        const auto& letters = *task->letterProgress;
        for (size_t i = 0; i < letters.size(); ++i)
            if (letters[i].id == itemId && !letters[i].isCollect) return static_cast<int>(i);
    }
    return -1;
}

void TaskProxy::CollectCrystalTaskIsComplete(TaskPropertyVO& taskPropertyVO) {
    // A finished task is refused, so completion is not announced twice.
    if (!taskPropertyVO.letterProgress || taskPropertyVO.status == 2) return;
    for (const LetterData& letter : *taskPropertyVO.letterProgress)
        if (!letter.isCollect) return;
    // Reached when no letter is left open, which includes an empty list. The reference may be
    // dangling after this call, as receivers can rebuild the records.
    SwitchStatus(taskPropertyVO.taskId, 2);
}

}  // namespace game
