#pragma once

#include "framework/app/ui/UIComponent.h"
#include "game/daily/SignInParams.h"
#include "game/data/ui/PopWindow.h"

#include <optional>
#include <vector>

namespace engine {
class Image;
class Template;
class Text;
}  // namespace engine

namespace game {

class CharacterProxy;
class DataTableProxy;

// The weapon glow of a sign-in slot: its "Shadow" shows only for weapons, with the glow of the
// weapon's quality at level 1.
class PlatformImgComponent : public UIComponent {
public:
    engine::SceneObject* greenEff = nullptr;
    engine::SceneObject* buleEff = nullptr;
    engine::SceneObject* purpleEff = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void RefreshPanel(int weaponId);
    void InitPanel(int weaponId);
};

// One day of the sign-in week.
class SignInRewardItem : public UIComponent {
public:
    engine::Text* dayLabel = nullptr;  // "Day/Label"
    engine::Image* icon = nullptr;     // "Icon"
    engine::Text* count = nullptr;     // "Count"
    engine::SceneObject* selected = nullptr;
    engine::SceneObject* checkMark = nullptr;
    SignRewardItemParam itemData;
    SignInRewaedItemStatus status = SignInRewaedItemStatus::UnLock;
    PlatformImgComponent* platformImg = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void RefreshPanel(const SignRewardItemParam& data);
    void InitItem();
    void UpdataStatus();
    void UpdateItemForStatus();
};

// The seven-day sign-in pop-up: one claim per press once its day has come.
class SignInWindow : public PopWindow {
public:
    static constexpr int kSlots = 7;

    engine::Transform* list = nullptr;  // "List"
    engine::Button* button = nullptr;   // "Button"
    engine::Text* buttonLabel = nullptr;
    engine::SceneObject* buttonRedpot = nullptr;
    engine::Text* tips = nullptr;  // "PopLayer/Tips"
    engine::Template* rewardTemplate = nullptr;
    SignRewardParam param;
    std::vector<SignInRewardItem*> itemList;
    CharacterProxy* charProxy = nullptr;
    DataTableProxy* dataProxy = nullptr;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    // The open pop-up takes a new week; one still loading keeps it for its opening.
    void RefreshData(const std::any& userdata);
    void RefreshPanel();
    void UpdateComponentStatus();
    void UpdateBtnStatus();
    void OnBtnClick();
    void CollectEffectFunc(int itemID, int64_t itemCount);

private:
    std::optional<PopWindowParam> pending;
    std::vector<engine::Handle<engine::SceneObject>> spawned;
};

}  // namespace game
