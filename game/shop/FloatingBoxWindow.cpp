/*
 * Shows a floating box's reward and pays it out in one of two ways. The back button sends gold
 * flying and grants the plain amount when the icons land; the reward button plays a video and, on
 * success, grants the item or triple gold and opens the pack window. Both ways close the window,
 * which clears its fields, so what they need later is copied first. The window is pooled, and
 * generation lets a late video answer recognise that its opening is over.
 */
#include "game/shop/FloatingBoxWindow.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/DailyTaskConfigData.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/GameConsts.h"
#include "game/data/tables/ItemConfigData.h"
#include "game/data/ui/CollectEffectData.h"
#include "game/data/ui/OpenCollectEffectCommand.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/CollectFlight.h"
#include "game/shop/FloatingBoxModelComponent.h"
#include "game/shop/OpenPackParam.h"

namespace game {

namespace {

// Localization ids, resolved through DataTableProxy::GetLocalization.
constexpr int kGoldCaption = 96001;
constexpr int kItemCaption = 96002;
constexpr int kNoVideoText = 49203;

}  // namespace

void FloatingBoxWindow::OnCreate(engine::SceneObject* object, std::any data) {
    UIWindow::OnCreate(object, data);
    ++generation;
    auto& facade = engine::Facade::Instance();
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    // The data must hold exactly a DropItem; anything else gives null here, and the reward is left
    // at its defaults.
    const auto* drop = std::any_cast<DropItem>(&data);
    reward = drop ? *drop : DropItem{};
    WidgetLookup find(transform(), "FloatingBoxWindow", config.name);
    itemIcon = find.Get<engine::Image>("Panel/ItemList/Icon");
    itemCount = find.Get<engine::Text>("Panel/ItemList/Num");
    reciveBtn = find.Get<engine::Button>("Panel/RewardBtn");
    backBtn = find.Get<engine::Button>("Panel/BackBtn");
    btnLabelGup = find.Object("Panel/RewardBtn/Label");
    btnLabel = find.Get<engine::Text>("Panel/RewardBtn/Label/text");
    goldLabelGup = find.Object("Panel/RewardBtn/GoldReward");
    goldNumTex = find.Get<engine::Text>("Panel/RewardBtn/GoldReward/GoldNumTex");
    if (btnLabelGup) btnLabelGup->SetActive(false);
    if (goldLabelGup) goldLabelGup->SetActive(false);
    // Hidden for now along with both label groups; InitPanel turns on what suits the reward, so
    // nothing from the pooled window's last box shows through.
    if (engine::SceneObject* row = find.Object("Panel/ItemList")) row->SetActive(false);
    modelComponent = AddComponent<FloatingBoxModelComponent>(object);
    if (!drop) {
        engine::Log::Error("FloatingBoxWindow: opened without a reward");
        return;
    }
    InitPanel();
}

// In a DropItem, type holds the item id and item holds the amount.
bool FloatingBoxWindow::IsGold() const {
    return reward.type == GameConsts::ItemID::Gold;
}

// Hooks up the buttons and shows either the gold caption with its amount or the item row with its
// count.
void FloatingBoxWindow::InitPanel() {
    engine::Handle<engine::Trackable> self(this);
    auto on = [self, this](void (FloatingBoxWindow::*handler)()) {
        return [self, this, handler] {
            // The handle comes first, as IsOpen may be read only while the window object exists.
            if (!self.Get() || !IsOpen) return;
            (this->*handler)();
            UIUtils::OnButtonSound();
        };
    };
    if (backBtn) {
        // OnBackBtnClick and OnDelete switch the buttons off, and a pooled window comes back in
        // that state.
        backBtn->SetInteractable(true);
        subscriptions.Listen(backBtn->onClick, on(&FloatingBoxWindow::OnBackBtnClick));
    }
    if (reciveBtn) {
        reciveBtn->SetInteractable(true);
        subscriptions.Listen(reciveBtn->onClick, on(&FloatingBoxWindow::OnReciveBtnClick));
    }
    if (btnLabelGup) btnLabelGup->SetActive(true);
    auto text = [this](int id) {
        return dataProxy ? dataProxy->GetLocalization(id) : std::string();
    };
    if (IsGold()) {
        if (btnLabel) btnLabel->SetText(text(kGoldCaption));
        if (goldLabelGup) goldLabelGup->SetActive(true);
        // Shows what the video would pay: for a reward of 500 the button reads 1500 before
        // formatting, while the back button grants 500.
        if (goldNumTex) NumberExtend::NumberADDUnit(*goldNumTex, reward.item * GoldMul);
        return;
    }
    if (btnLabel) btnLabel->SetText(text(kItemCaption));
    if (itemCount) {
        // The count's parent is the "Panel/ItemList" row that OnCreate hid.
        if (engine::Transform* row = itemCount->transform()->parent())
            row->sceneObject()->SetActive(true);
        itemCount->SetText("X" + NumberExtend::GetSymbolString(reward.item));
    }
    if (itemIcon) UIUtils::LoadIcon(*itemIcon, reward.type);
}

void FloatingBoxWindow::Close() {
    // Our choice: this window closes itself, not whichever window has the focus by then.
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(this);
}

// Also reached from FloatingBoxMediator, not just from the button. A reward other than gold is
// given up here: the window closes and nothing is granted.
void FloatingBoxWindow::OnBackBtnClick() {
    // Switched off before anything else, so a second press cannot start another payout or a video.
    if (backBtn) backBtn->SetInteractable(false);
    if (reciveBtn) reciveBtn->SetInteractable(false);
    if (IsGold()) {
        const auto* gold = dataProxy ? dataProxy->GetVO<ItemConfigData>(GameConsts::DataTable::Item,
                                                                        GameConsts::ItemID::Gold)
                                     : nullptr;
        // Built before Close, because closing clears reward and reciveBtn, which supply the amount
        // and the starting point.
        CollectEffectData effect;
        effect.startPos = CollectFlight::ScreenPointOf(reciveBtn);
        effect.endPosType = CollectEffectEndPosType::Gold;
        effect.IconId = gold ? gold->IconId : 0;
        effect.durationFlyToEndPos = GoldFlightSeconds;
        effect.isRandomTrans = false;
        effect.moveEaseCurve = engine::Ease::Unset;
        // Granted when the icons land, long after this window went back to its pool.
        const int64_t amount = reward.item;
        // Captures the amount alone and looks the proxy up again on landing, so it touches nothing
        // of the window. The gold is added before the notification goes out, and the save comes
        // last so that it includes the gold.
        effect.onFinishCallBack = [amount](const std::any&) {
            auto& facade = engine::Facade::Instance();
            auto* character = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
            if (!character) return;
            character->PlayerAddGold(amount);
            facade.SendNotification(CharacterProxy::UPDATE_GOLD, amount);
            character->SavePlayerData(false);
        };
        SendNotification(OpenCollectEffectCommand::NAME, effect);
    }
    Close();
}

void FloatingBoxWindow::OnReciveBtnClick() {
    PlatformManager* platform = PlatformManager::instance();
    if (!platform) return;
    // With no video ready the player gets a tip and a load is started for a later press; the
    // window stays open and the reward is untouched.
    if (!platform->hasRewardVideoAD(VideoSlot)) {
        OpenTips(dataProxy ? dataProxy->GetLocalization(kNoVideoText) : std::string());
        platform->loadRewardVideoAD(VideoSlot);
        return;
    }
    // The answer comes frames later: by then this window may be closed or serve another box.
    engine::Handle<engine::Trackable> self(this);
    const int mine = generation;
    // The handle guards against a destroyed window, generation against one reused for another box,
    // and IsOpen against a closed one. Without the generation test, an old video could pay out the
    // new box's reward.
    auto still = [self, this, mine] { return self.Get() && generation == mine && IsOpen; };
    platform->showRewardVideoAD(
        VideoSlot,
        [still, this](const std::string& msg) {
            if (still()) OnVideoShowSuccessHandle(msg);
        },
        [still, this] {
            if (still()) OnVideoShowFailureHandle();
        });
}

void FloatingBoxWindow::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    // Closing clears the window: everything needed comes out first.
    DropItem granted = reward;
    CharacterProxy* character = charProxy;
    Close();
    // Only gold is multiplied: 500 becomes 1500, while 2 of another item stay 2. The tripled value
    // is also what the pack window shows.
    if (granted.type == GameConsts::ItemID::Gold) granted.item *= GoldMul;
    if (character) {
        // The grant goes through the pointer copied before Close, as charProxy is null once the
        // window has been cleared. The daily task counts gold and other items alike.
        character->PlayerAddEvertyItem(ItemData{granted.type, granted.item});
        character->OnDailyTaskCurrScoreChange(DailyTaskType::OpenTreasureBox);
    }
    OpenPackParam pack;
    pack.chest.id = ChestId;
    pack.chest.amount = 0;
    pack.chest.timestamp = 0;
    pack.items = {granted};
    pack.IsForBag = false;
    // Opened after this window has closed; from here on the method works with its locals alone.
    if (UIManager* ui = UIManager::Instance()) ui->OpenWindow(UIConfig::OpenPack, std::move(pack));
    const int stage = character ? character->Stage() : 0;
    if (PlatformManager* platform = PlatformManager::instance())
        platform->trackRichEvent(
            "af_ads", EventValues{{"af_ads_flyboxvideolid", std::to_string(stage)},
                                  {"af_ads_flyboxvideoiid", std::to_string(granted.type)}});
}

// Grants nothing and leaves the window open with its buttons still active, so the player can try
// again or go back.
void FloatingBoxWindow::OnVideoShowFailureHandle() {
    OpenTips(dataProxy ? dataProxy->GetLocalization(kNoVideoText) : std::string());
}

void FloatingBoxWindow::OpenTips(const std::string& content) {
    OpenTipsParam tip;
    tip.content = content;
    tip.distance = 200;
    tip.startPos = {0, 10};
    tip.col = {1, 1, 1, 1};
    SendNotification("OpenTipsCommand", tip);
}

// Clears the pooled window for its next box. Raising generation here already cuts off a video
// answer that arrives before the window is opened again.
void FloatingBoxWindow::OnDelete() {
    ++generation;
    for (engine::Button* b : {backBtn, reciveBtn})
        if (b) {
            b->SetInteractable(false);
            // InitPanel listens afresh on each opening with a reward, so listeners left here would
            // pile up and run the handlers more than once per press.
            b->onClick.RemoveAllListeners();
        }
    itemIcon = nullptr;
    itemCount = nullptr;
    reciveBtn = backBtn = nullptr;
    btnLabelGup = goldLabelGup = nullptr;
    btnLabel = goldNumTex = nullptr;
    reward = {};
    modelComponent = nullptr;
    dataProxy = nullptr;
    charProxy = nullptr;
    UIWindow::OnDelete();
}

}  // namespace game
