#pragma once

#include "engine/tween/Tween.h"
#include "framework/app/ui/UIWindow.h"
#include "game/data/profile/DailyTaskData.h"

#include <vector>

namespace engine {
class Image;
class RectTransform;
class ScrollRect;
class Template;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class TaskItem;
class TaskRewardItem;
class UIEffectRequestProxy;

// The page behind the DailyTask tab: today's tasks, claimable ones first, and the activity bar
// with its reward boxes. Built once when it opens; a claim redraws its row, the bar and the boxes.
class DailyTaskWindow : public UIWindow {
public:
    static constexpr const char* ONDAILYTASKWINDOW_CLOSE = "ONDAILYTASKWINDOW_CLOSE";
    static constexpr float kEffectSeconds = 0.5f;

    engine::ScrollRect* taskList = nullptr;    // "Panel/Bg2/TaskList"
    engine::SceneObject* item = nullptr;       // "Panel/Item"
    engine::RectTransform* backImg = nullptr;  // "Panel/Bg2/Top/Progress/Back"
    engine::Text* scoreLabel = nullptr;        // "Panel/Bg2/Top/Progress/Label"
    engine::Image* fillImg = nullptr;          // "Panel/Bg2/Top/Progress/Back/Mask/Slide"
    engine::SceneObject* reward = nullptr;     // "Panel/Reward"
    DataTableProxy* dataProxy = nullptr;
    CharacterProxy* charProxy = nullptr;
    UIEffectRequestProxy* effectProxy = nullptr;
    std::vector<engine::RectTransform*> rewardList;
    std::vector<TaskRewardItem*> rewardComp;
    std::vector<TaskItem*> taskItems;
    engine::TweenHandle scoreEffectTween;
    engine::TweenHandle labelEffectTween;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void ApplySafeArea(const engine::Rect& area) override;

    void InitPanel();
    // New lists of the profile's own records: NotReceived, Unfinished, then the rest, each by Id.
    std::vector<DailyTaskData*> Sort(std::vector<DailyTaskData>& dailyTask) const;
    // Drops the tasks whose chapter and stage are still ahead of the player, and those without a
    // table row (logged).
    void GetUnLimitDailyTasl(std::vector<DailyTaskData*>& dailyTask) const;
    void CreateTaskList(const std::vector<DailyTaskData*>& dailyTask);
    void SetReward(int targetValue);
    void UpdateRewardLayout();
    void UpdataScoreProgress();
    void UpdateScoreProgress_Effect(float oriValue, float targetValue);
    void UpdateTaskRewardItemBtn();
    void UpdateTaskRewardItemBtn_Raw();

private:
    void KillEffects();
    void RecycleAll();

    engine::Template* itemTemplate = nullptr;
    engine::Template* rewardTemplate = nullptr;
};

}  // namespace game
