/*
 * Builds the daily tasks page from the player's profile and animates the score after a claim.
 * OnCreate finds the widgets, turns the two sample objects into pooled templates, fetches the
 * proxies and calls InitPanel, which depends on all of these. InitPanel sorts and filters the
 * tasks, spawns the rows and reward boxes and draws the score. Rows and boxes hold pointers into
 * the profile's own vectors. On close the running tweens are stopped first, then the copies go
 * back to their pools, and the pointers are cleared last.
 */
#include "game/daily/DailyTaskWindow.h"

#include "engine/assets/Template.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/daily/TaskItem.h"
#include "game/daily/TaskRewardItem.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

// Hides the sample object, so just its spawned copies are seen, and creates the pool they come
// from. A null result is allowed: the spawning methods test for it and build nothing.
engine::Template* PoolOf(engine::SceneObject* root, engine::SceneObject* part, const char* path) {
    if (!part) return nullptr;
    part->SetActive(false);
    engine::Template* t = ChildTemplate::Of(root, path);
    if (t) SceneObjectPool::CreatePool(t);
    return t;
}

void RecycleChildren(engine::Transform* parent, engine::Template* t) {
    if (!parent || !t) return;
    // Collected first: recycling re-parents.
    std::vector<engine::SceneObject*> copies;
    // Children that are not copies of this template stay where they are. This matters for the
    // progress bar, whose Back object holds the fill's Mask as well as the spawned reward boxes.
    for (engine::Transform* child : parent->Children())
        if (SceneObjectPool::IsSpawned(child->sceneObject()) &&
            SceneObjectPool::GetTemplate(child->sceneObject()) == t)
            copies.push_back(child->sceneObject());
    for (engine::SceneObject* copy : copies) SceneObjectPool::Recycle(copy);
}

}  // namespace

void DailyTaskWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    WidgetLookup find(transform(), "DailyTaskWindow", config.name);
    taskList = find.Get<engine::ScrollRect>("Panel/Bg2/TaskList");
    item = find.Object("Panel/Item");
    reward = find.Object("Panel/Reward");
    backImg = find.Get<engine::RectTransform>("Panel/Bg2/Top/Progress/Back");
    fillImg = find.Get<engine::Image>("Panel/Bg2/Top/Progress/Back/Mask/Slide");
    scoreLabel = find.Get<engine::Text>("Panel/Bg2/Top/Progress/Label");
    itemTemplate = PoolOf(object, item, "Panel/Item");
    rewardTemplate = PoolOf(object, reward, "Panel/Reward");
    engine::Facade& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    effectProxy = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    InitPanel();
}

void DailyTaskWindow::InitPanel() {
    engine::RectTransform* content = taskList ? taskList->content() : nullptr;
    // Row copies still under the list are returned before CreateTaskList spawns new ones, so rows
    // do not pile up.
    if (content) RecycleChildren(&content->sceneObject()->transform(), itemTemplate);
    if (!charProxy || !charProxy->player()) return;
    std::vector<DailyTaskData*> tasks = Sort(charProxy->player()->dailyTask);
    GetUnLimitDailyTasl(tasks);
    CreateTaskList(tasks);
    // The order counts: SetReward fills rewardList and rewardComp, UpdateRewardLayout then places
    // the first, and UpdataScoreProgress refreshes the second.
    SetReward(charProxy->TargetDailyTaskScore());
    UpdateRewardLayout();
    UpdataScoreProgress();
}

// The result points into the given vector, so the pointers hold only while that vector is not
// resized. Example: task 1 Unfinished, tasks 5 and 3 NotReceived come out as 3, 5, 1.
std::vector<DailyTaskData*> DailyTaskWindow::Sort(std::vector<DailyTaskData>& dailyTask) const {
    std::vector<DailyTaskData*> notReceived;
    std::vector<DailyTaskData*> unfinished;
    std::vector<DailyTaskData*> rest;
    for (DailyTaskData& task : dailyTask) {
        if (task.taskStatus == DailyTaskStatus::NotReceived)
            notReceived.push_back(&task);
        else if (task.taskStatus == DailyTaskStatus::Unfinished)
            unfinished.push_back(&task);
        else
            rest.push_back(&task);
    }
    auto byId = [](const DailyTaskData* a, const DailyTaskData* b) { return a->Id < b->Id; };
    std::vector<DailyTaskData*> out;
    for (std::vector<DailyTaskData*>* group : {&notReceived, &unfinished, &rest}) {
        std::sort(group->begin(), group->end(), byId);
        out.insert(out.end(), group->begin(), group->end());
    }
    return out;
}

void DailyTaskWindow::GetUnLimitDailyTasl(std::vector<DailyTaskData*>& dailyTask) const {
    // From the last entry, so removing never skips one.
    for (size_t i = dailyTask.size(); i-- > 0;) {
        // Without a dataProxy the row is null for every task, so each one is logged and dropped
        // and the list comes out empty.
        const DailyTaskConfigData* row =
            dataProxy ? dataProxy->GetVO<DailyTaskConfigData>(GameConsts::DataTable::DailyTaskList,
                                                              dailyTask[i]->Id)
                      : nullptr;
        if (!row) {
            engine::Log::Error("DailyTaskWindow: no DailyTaskList_C row for task {}; not listed",
                               dailyTask[i]->Id);
            dailyTask.erase(dailyTask.begin() + static_cast<long>(i));
            continue;
        }
        // charProxy is used without a test because InitPanel has already returned if it is null.
        if (!charProxy->CurStageIndexGreaterThenTargetStageIndex(row->ChapterLimit,
                                                                 row->StageIndexLimit))
            dailyTask.erase(dailyTask.begin() + static_cast<long>(i));
    }
}

void DailyTaskWindow::CreateTaskList(const std::vector<DailyTaskData*>& dailyTask) {
    // Cleared ahead of the checks, so no pointers to old rows remain even when the new list cannot
    // be built.
    taskItems.clear();
    engine::RectTransform* content = taskList ? taskList->content() : nullptr;
    if (!content || !itemTemplate) return;
    content->SetAnchoredPosition({0, 0});
    for (DailyTaskData* task : dailyTask) {
        engine::SceneObject* row =
            SceneObjectPool::Spawn(itemTemplate, &content->sceneObject()->transform());
        // A failed spawn skips its task, so positions in taskItems need not match those in
        // dailyTask.
        if (!row) continue;
        // Named by the task, so a path can reach one row.
        row->name = "Item_" + std::to_string(task->Id);
        row->SetActive(true);
        taskItems.push_back(AddComponent<TaskItem>(row, task));
    }
}

void DailyTaskWindow::SetReward(int targetValue) {
    (void)targetValue;
    rewardList.clear();
    rewardComp.clear();
    if (!backImg || !rewardTemplate || !charProxy || !charProxy->player()) return;
    // Taken by reference, since the component receives the address of the profile's record; a copy
    // would be gone after the loop step.
    for (DailyTaskReward& box : charProxy->player()->dailyTaskReward) {
        engine::SceneObject* copy =
            SceneObjectPool::Spawn(rewardTemplate, &backImg->sceneObject()->transform());
        if (!copy) continue;
        copy->name = "Reward_" + std::to_string(box.score);
        copy->SetActive(true);
        // Pushed without a test, so rewardList and rewardComp stay in step. UpdateRewardLayout
        // skips a null entry, which still takes up its slot.
        rewardList.push_back(copy->GetComponent<engine::RectTransform>());
        rewardComp.push_back(AddComponent<TaskRewardItem>(copy, &box));
    }
}

// Boxes are spaced evenly by their number, not by their scores. With a bar width of 505 and 5
// boxes the step is (505 - 5) / 5 = 100, which puts them at x = 100, 200, 300, 400 and 500.
void DailyTaskWindow::UpdateRewardLayout() {
    if (rewardList.empty() || !backImg) return;
    const float w = backImg->sizeDelta().x;
    const float n = static_cast<float>(rewardList.size());
    for (size_t i = 0; i < rewardList.size(); ++i)
        if (rewardList[i])
            rewardList[i]->SetAnchoredPosition({(w - 5) / n * static_cast<float>(i + 1), -3});
}

void DailyTaskWindow::UpdataScoreProgress() {
    if (!charProxy) return;
    const int current = charProxy->CurrDailyTaskScore();
    const int target = charProxy->TargetDailyTaskScore();
    if (scoreLabel) scoreLabel->SetText(std::to_string(current));
    // A target of 0 would divide by zero, so it shows an empty bar. A score of 30 out of 120 fills
    // 0.25.
    if (fillImg)
        fillImg->SetFillAmount(target > 0 ? static_cast<float>(current) / static_cast<float>(target)
                                          : 0.0f);
    UpdateTaskRewardItemBtn_Raw();
}

void DailyTaskWindow::KillEffects() {
    if (engine::Tween* t = scoreEffectTween.Get()) t->Kill(false);
    if (engine::Tween* t = labelEffectTween.Get()) t->Kill(false);
    scoreEffectTween.Reset();
    labelEffectTween.Reset();
}

void DailyTaskWindow::UpdateScoreProgress_Effect(float oriValue, float targetValue) {
    // Stops the tweens of an earlier claim, so two of them never write the same bar or label at
    // once.
    KillEffects();
    if (!charProxy) return;
    const float maximum = static_cast<float>(charProxy->TargetDailyTaskScore());
    if (fillImg) {
        // The bar is given just its end value, while oriValue feeds the number alone. A new score
        // of 60 out of 100 ends at 0.6.
        engine::Tween* bar = engine::UITweens::FillAmount(
            *fillImg, maximum > 0 ? targetValue / maximum : 0.0f, kEffectSeconds);
        subscriptions.Keep(bar);
        scoreEffectTween = engine::TweenHandle(bar);
    }
    // The callbacks run later and capture a raw this, so they test the handle before reading a
    // member.
    engine::Handle<engine::Trackable> self(this);
    engine::Tween* number =
        engine::Tweens::Float(oriValue, targetValue, kEffectSeconds, [self, this](float v) {
            // Rounding down keeps the label from showing the new total early: 59.9 still reads 59
            // on the way to 60.
            if (self.Get() && scoreLabel)
                scoreLabel->SetText(std::to_string(static_cast<int>(std::floor(v))));
        });
    // The effect request is filed when the number has finished counting, and it carries the new
    // total, not the points gained.
    number->OnComplete([self, this, targetValue] {
        if (!self.Get() || !effectProxy) return;
        effectProxy->InvokeCallBackEffect(CallBackEffectType::IntegralDailtTask,
                                          static_cast<int32_t>(targetValue));
    });
    subscriptions.Keep(number);
    labelEffectTween = engine::TweenHandle(number);
}

void DailyTaskWindow::UpdateTaskRewardItemBtn() {
    for (TaskRewardItem* box : rewardComp) box->ConditionScoreCanReceived();
}

void DailyTaskWindow::UpdateTaskRewardItemBtn_Raw() {
    for (TaskRewardItem* box : rewardComp) box->ConditionScoreCanReceived_Raw();
}

void DailyTaskWindow::ApplySafeArea(const engine::Rect& area) {
    UIWindow::ApplySafeArea(area);
    // An area as tall as the screen leaves the panel as it is. The halving is done on integers, so
    // h = 81 gives a size delta of -81 and a shift of -40.
    const int h = static_cast<int>(engine::Screen::height() - area.height);
    if (h <= 0) return;
    if (auto* rect = FindWidget<engine::RectTransform>("Panel/Bg2")) {
        rect->SetSizeDelta({0, static_cast<float>(-h)});
        rect->SetAnchoredPosition({0, static_cast<float>(-(h / 2))});
    }
}

void DailyTaskWindow::RecycleAll() {
    if (engine::RectTransform* content = taskList ? taskList->content() : nullptr)
        RecycleChildren(&content->sceneObject()->transform(), itemTemplate);
    if (backImg) RecycleChildren(&backImg->sceneObject()->transform(), rewardTemplate);
}

void DailyTaskWindow::OnDelete() {
    // Killed unfinished: a running number must not file its boxes' looks after the close.
    KillEffects();
    SendNotification(ONDAILYTASKWINDOW_CLOSE);
    // This needs taskList, backImg and both templates, so it has to run before they are cleared
    // below.
    RecycleAll();
    rewardList.clear();
    rewardComp.clear();
    taskItems.clear();
    taskList = nullptr;
    item = reward = nullptr;
    backImg = nullptr;
    scoreLabel = nullptr;
    fillImg = nullptr;
    itemTemplate = rewardTemplate = nullptr;
    dataProxy = nullptr;
    charProxy = nullptr;
    effectProxy = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
