#pragma once

#include "framework/app/ui/UIComponent.h"
#include "game/data/profile/DailyTaskReward.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;
class UIEffectRequestProxy;

// One reward box on the activity bar: claimable once the day's points reach its threshold,
// claimed once a day. The box holds the profile's own record.
class TaskRewardItem : public UIComponent {
public:
    engine::Button* btn = nullptr;          // the box's root
    engine::Image* icon = nullptr;          // "Icon"
    engine::SceneObject* check = nullptr;   // "Check"
    engine::SceneObject* mask = nullptr;    // "Mask"
    engine::Text* scoreLabel = nullptr;     // "Score/Label"
    engine::Text* amount = nullptr;         // "Amount"
    engine::SceneObject* redpot = nullptr;  // "Redpot"
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;
    UIEffectRequestProxy* effectProxy = nullptr;
    DailyTaskReward* taskReward = nullptr;  // the profile's record

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    // Marks a reached box claimable; its look waits for the score animation to pass it.
    void ConditionScoreCanReceived();
    // The same, showing the look at once.
    void ConditionScoreCanReceived_Raw();
    void UpdateBtnStatus();
    void OnReceivedBtnClick();
    void GetItem_Effect();

private:
    bool Reached() const;
};

}  // namespace game
