/*
 * Shows the result of a level-up: the old and new level, an optional reward and an OK button whose
 * captions depend on whether talents are unlocked. OnCreate finds the widgets, sets the captions
 * and then reads a LevelUpParam nested inside the PopWindowParam; LevelShow and ShowReward fill in
 * the figures from it. A click on OK may ask for the talent screen before it closes a window from
 * the stack. Widgets that are not found are skipped, so a partial layout still opens.
 */
#include "game/home/LevelUpWindow.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/SpriteExtensions.h"
#include "framework/app/ui/UIManager.h"
#include "framework/kit/ChildTemplate.h"
#include "framework/kit/SceneObjectPool.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/GlobalDataProxy.h"
#include "game/data/profile/LevelUpParam.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/FuncUnlock.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"

#include <string>

namespace game {

namespace {

constexpr int kTitleText = 41001;
constexpr int kRewardCaption = 41002;
constexpr int kRewardListText = 41003;
constexpr int kOkLockedText = 41004;
constexpr int kOkTalentText = 41008;
constexpr int kTalentLimitText = 82006;

// Follows the path to a Text and gives null as soon as the start, the child, its object or the
// component is missing. SetLabel accepts that null, so the two can be nested without a check
// between them.
engine::Text* LabelOf(engine::Transform* t, const char* path) {
    engine::Transform* child = t ? t->Find(path) : nullptr;
    return child && child->sceneObject() ? child->sceneObject()->GetComponent<engine::Text>()
                                         : nullptr;
}

void SetLabel(engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

}  // namespace

void LevelUpWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    level1 = container ? container->Find("LevelDes/Content/Level1") : nullptr;
    level2 = container ? container->Find("LevelDes/Content/Level2") : nullptr;
    rewordLabel = LabelOf(container, "RewardLabel/Reward/Label");
    rewordList =
        container ? container->FindComponent<engine::ScrollRect>("List/RewordList") : nullptr;
    okBtn = container ? container->FindComponent<engine::Button>("List/OkBtn") : nullptr;
    globalProxy = facade.RetrieveProxy<GlobalDataProxy>(GlobalDataProxy::NAME);

    // Gives an empty string without the tables, so the captions below are blanked instead of
    // keeping the template's text.
    auto text = [this](int id) {
        return dataProxy ? dataProxy->GetLocalization(id) : std::string();
    };
    if (okBtn) {
        engine::Transform* ok = okBtn->transform();
        // Decided once: a talent unlocked while the pop-up is open changes nothing here.
        const bool talents = globalProxy && globalProxy->IsFuncUnlock(FuncUnlock::Talent);
        SetLabel(LabelOf(ok, "Label"), text(talents ? kOkTalentText : kOkLockedText));
        // With talents open the limit line is emptied, not hidden; its object stays active.
        SetLabel(LabelOf(ok, "StageLimit"), talents ? std::string() : text(kTalentLimitText));
    }

    itemBox = ChildTemplate::Of(object, "PopLayer/Container/ItemBox");
    if (itemBox) SceneObjectPool::CreatePool(itemBox);
    if (engine::Transform* box = container ? container->Find("ItemBox") : nullptr)
        box->sceneObject()->SetActive(false);
    // The handle goes empty once the window is gone, so the click handler tests it before it
    // touches any member.
    engine::Handle<engine::Trackable> self(this);
    if (okBtn)
        subscriptions.Listen(okBtn->onClick, [self, this] {
            if (!self.Get()) return;
            // The window may be closing after this call. The sound that follows uses no member, so
            // it can still be played.
            OnOkBtnClick();
            UIUtils::OnButtonSound();
        });
    if (title) title->SetText(text(kTitleText));

    const auto* param = std::any_cast<PopWindowParam>(&data);
    // The level data is wrapped twice: a PopWindowParam whose userdata holds the LevelUpParam. If
    // either cast fails the window stays open with its title and button, but without levels,
    // reward or sound.
    const auto* levelData = param ? std::any_cast<LevelUpParam>(&param->userdata) : nullptr;
    if (!levelData) return;
    auto* charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    const int level = charProxy ? charProxy->Level() : 0;
    // The profile already holds the new level, so the old one is worked out backwards: level 12
    // with an upgradeLevel of 2 shows 10 and 12.
    LevelShow(level - levelData->upgradeLevel, level);
    SetLabel(rewordLabel, text(kRewardCaption));
    if (rewordList && rewordList->content())
        if (auto* label =
                rewordList->content()->sceneObject()->GetComponentInChildren<engine::Text>())
            label->SetText(text(kRewardListText));
    // The reward is optional; without one the reward row is left as the template has it.
    if (levelData->reward) ShowReward(levelData->reward->id, levelData->reward->amount);
    if (dataProxy) dataProxy->Play(LevelUpSound, AudioSourceType::SFX);
}

void LevelUpWindow::LevelShow(int lastLv, int level) {
    SetLabel(LabelOf(level1, "Label"), std::to_string(lastLv));
    SetLabel(LabelOf(level2, "Label"), std::to_string(level));
}

// Switches the reward row on, then fills in its icon and its amount independently, so an item
// without an icon still shows how much was given.
void LevelUpWindow::ShowReward(int itemId, int64_t amount) {
    engine::Transform* reward = container ? container->Find("List/Reward") : nullptr;
    if (!reward || !reward->sceneObject()) return;
    reward->sceneObject()->SetActive(true);
    auto* icon = reward->sceneObject()->GetComponent<engine::Image>();
    const auto path = dataProxy ? dataProxy->GetItemIcon(itemId) : std::nullopt;
    // Serves both as the load-failure callback and as the direct answer when the tables have no
    // icon path: the image is cleared, so no sprite from the template stands in for the item.
    auto missing = [](engine::Image* image, const std::any&) {
        if (image) image->SetSprite(nullptr);
        engine::Log::Error("sprite not find!!!");
    };
    if (icon && path) {
        // The second part of the path is optional. When it is set the sprite comes out of an
        // atlas, otherwise the first part alone names the sprite.
        if (path->second)
            SpriteExtensions::LoadSpriteFromAtlas(icon, path->first, *path->second, {}, missing);
        else
            SpriteExtensions::LoadSprite(icon, path->first, {}, missing);
    } else if (icon) {
        missing(icon, {});
    }
    // The amount goes to the first child that has a Text in it or below it; the break leaves later
    // labels untouched.
    for (engine::Transform* child : reward->Children())
        if (auto* label = child->sceneObject()->GetComponentInChildren<engine::Text>()) {
            NumberExtend::NumberADDUnit(*label, amount);
            break;
        }
}

void LevelUpWindow::OnOkBtnClick() {
    if (globalProxy && globalProxy->IsFuncUnlock(FuncUnlock::Talent))
        SendNotification("OpenTalentCommand");
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

void LevelUpWindow::OnDelete() {
    // Recycling needs the template to know which copies to take back, so it has to come before the
    // pointer is cleared.
    if (itemBox) SceneObjectPool::RecycleAll(itemBox);
    itemBox = nullptr;
    level1 = level2 = nullptr;
    rewordLabel = nullptr;
    rewordList = nullptr;
    okBtn = nullptr;
    dataProxy = nullptr;
    globalProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
