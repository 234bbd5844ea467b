/*
 * Drives a reward box from two flags in its task record: canReceived and isReceived. OnCreate
 * binds the widgets and the click, then marks the box claimable if the day's score already reaches
 * it. Either scoring method may set canReceived later, and a click trades it for isReceived, pays
 * the item and saves. UpdateBtnStatus redraws the widgets from the flags alone, so it has to run
 * after a change to them. OnDelete withdraws the pending callback before the pointers are dropped.
 */
#include "game/daily/TaskRewardItem.h"

#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIGeometry.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/UIEffectRequestProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/tables/ItemData.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"

#include <string>

namespace game {

namespace {

// Picks where the collected icon flies to. Item types without a counter of their own here end at
// the bag.
CollectEffectEndPosType EndOf(ItemType type) {
    switch (type) {
        case ItemType::GOLD:
            return CollectEffectEndPosType::Gold;
        case ItemType::STRENGTH:
            return CollectEffectEndPosType::Stamina;
        case ItemType::DIAMOND:
            return CollectEffectEndPosType::Diamond;
        case ItemType::Integral:
            return CollectEffectEndPosType::Intergal;
        default:
            return CollectEffectEndPosType::Bag;
    }
}

// Accepts null, so a box whose prefab lacks one of these objects still works.
void Show(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void TaskRewardItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    engine::Facade& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    effectProxy = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
    btn = object ? object->GetComponent<engine::Button>() : nullptr;
    icon = FindWidget<engine::Image>("Icon");
    check = FindObject("Check");
    mask = FindObject("Mask");
    scoreLabel = FindWidget<engine::Text>("Score/Label");
    amount = FindWidget<engine::Text>("Amount");
    redpot = FindObject("Redpot");
    taskReward = nullptr;
    // The pointer form of any_cast gives null on a mismatch instead of throwing. The body must
    // hold exactly a DailyTaskReward*, otherwise the box stays without a record and without a
    // click handler.
    if (DailyTaskReward* const* box = std::any_cast<DailyTaskReward*>(&data)) taskReward = *box;
    if (!taskReward) return;
    if (btn) {
        // The lambda keeps a raw this, so the handle is asked first whether the component still
        // exists.
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(btn->onClick, [self, this] {
            if (!self.Get()) return;
            OnReceivedBtnClick();
            UIUtils::OnButtonSound();
        });
    }
    // Runs before UpdateBtnStatus below, which reads the flag this call may set.
    ConditionScoreCanReceived();
    if (icon && dataProxy)
        if (const ItemConfigData* row = dataProxy->GetVO<ItemConfigData>("Item_C", taskReward->id))
            UIUtils::LoadIcon(*icon, row->IconId);
    if (scoreLabel) scoreLabel->SetText(std::to_string(taskReward->score));
    if (amount) amount->SetText("X " + NumberExtend::GetSymbolString(taskReward->amount));
    UpdateBtnStatus();
}

// True only for the first crossing: with a threshold of 60, a score of 60 counts and 59 does not.
// Once either flag is set it turns false, so repeated calls neither register a second callback nor
// reopen a claimed box.
bool TaskRewardItem::Reached() const {
    return taskReward && charProxy && charProxy->CurrDailyTaskScore() >= taskReward->score &&
           !taskReward->canReceived && !taskReward->isReceived;
}

void TaskRewardItem::ConditionScoreCanReceived() {
    if (!Reached()) return;
    // Set before the proxy check, so the box becomes claimable in the record even when no effect
    // can be registered.
    taskReward->canReceived = true;
    if (!effectProxy) return;
    engine::Handle<engine::Trackable> self(this);
    CallBackEffect effect;
    effect.type = CallBackEffectType::IntegralDailtTask;
    effect.triggerIntegral = taskReward->score;
    // The owner id is what OnDelete later passes to remove this callback.
    effect.owner = SelfId();
    effect.callBack = [self, this](const std::any&) {
        if (self.Get()) UpdateBtnStatus();
    };
    effectProxy->RegisterCallBackEffect(std::move(effect));
}

// Redraws even when nothing was reached, so it also serves as a plain refresh.
void TaskRewardItem::ConditionScoreCanReceived_Raw() {
    if (Reached()) taskReward->canReceived = true;
    UpdateBtnStatus();
}

// Derives the whole look from the flags. With canReceived alone set, the check and red dot show
// and the button works; with isReceived alone, only the mask shows and the button is off. If both
// were set, isReceived would win for the button and the red dot.
void TaskRewardItem::UpdateBtnStatus() {
    if (!taskReward) return;
    Show(check, false);
    Show(mask, false);
    bool claimable = taskReward->canReceived;
    if (taskReward->canReceived) Show(check, true);
    if (taskReward->isReceived) {
        Show(mask, true);
        claimable = false;
    }
    Show(redpot, claimable);
    if (btn) btn->SetInteractable(claimable);
}

void TaskRewardItem::OnReceivedBtnClick() {
    // A box taken today or not yet reached pays nothing, whatever reaches its button.
    if (!taskReward || !charProxy || !taskReward->canReceived || taskReward->isReceived) {
        engine::Log::Warning("TaskRewardItem: box {} is not claimable",
                             taskReward ? taskReward->score : 0);
        UpdateBtnStatus();
        return;
    }
    // The flags change before the item is granted and the profile saved, so the save carries the
    // claim and a second click stops at the guard above.
    taskReward->canReceived = false;
    taskReward->isReceived = true;
    charProxy->PlayerAddEvertyItem(ItemData{taskReward->id, taskReward->amount});
    charProxy->SavePlayerData(false);
    engine::Trace::Event("daily", "box {} {}x{}", taskReward->score, taskReward->id,
                         taskReward->amount);
    GetItem_Effect();
    UpdateBtnStatus();
    // Sent after the flags changed, so a listener that reads the record finds the box taken.
    SendNotification("REFRESH_DAILYTASK_REDPOT");
}

// Relies on the caller having checked taskReward. Without a transform or UI manager the start
// position keeps its default, and without an item row the effect goes to the bag with icon 0.
void TaskRewardItem::GetItem_Effect() {
    const ItemConfigData* row =
        dataProxy ? dataProxy->GetVO<ItemConfigData>("Item_C", taskReward->id) : nullptr;
    CollectEffectData effect;
    UIManager* ui = UIManager::Instance();
    if (engine::Transform* t = transform(); t && ui)
        effect.startPos =
            glm::vec3(engine::UIGeometry::WorldToScreenPoint(ui->UICamera(), t->position()), 0);
    effect.endPosType = row ? EndOf(row->ItemType) : CollectEffectEndPosType::Bag;
    effect.IconId = row ? row->IconId : 0;
    if (row && row->ItemType == ItemType::DIAMOND) {
        // Captures nothing and looks the proxy up when it runs, so it does not depend on this box
        // still existing when the effect ends.
        effect.onFinishCallBack = [](const std::any&) {
            engine::Facade& facade = engine::Facade::Instance();
            auto* effects = facade.RetrieveProxy<UIEffectRequestProxy>(UIEffectRequestProxy::NAME);
            if (effects) facade.SendNotification("UPDATE_DIAMOND", effects->RetrieveDiamondEff());
        };
    }
    SendNotification("OpenCollectEffectCommand", effect);
}

void TaskRewardItem::OnDelete() {
    // Its deferred look must not reach a pooled box.
    if (effectProxy) effectProxy->RemoveCallBackEffects(SelfId());
    btn = nullptr;
    icon = nullptr;
    check = mask = redpot = nullptr;
    scoreLabel = amount = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    effectProxy = nullptr;
    taskReward = nullptr;
    UIComponent::OnDelete();
}

}  // namespace game
