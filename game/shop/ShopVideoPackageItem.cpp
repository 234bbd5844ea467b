/*
 * Runs a cell whose goods are paid for by watching a rewarded video. InitVideoPackageItem draws
 * the cell, ties it to its limit record and fixes the amount to give; a tap plays the video, and
 * success grants the reward, saves, spends one use and draws the cell again. A locked cell is
 * masked and its button disabled until CountDown finds the lock over. shopLimitData and
 * buyGetItemFiexdNum carry the state from one set-up to the next reward.
 */
#include "game/shop/ShopVideoPackageItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/ui/UIUtils.h"
#include "game/shop/ShopProxy.h"

namespace game {

namespace {

constexpr int kTimesText = 43004;
constexpr int kNoVideoText = 49203;
constexpr int kLockedVideoText = 48888;

}  // namespace

void ShopVideoPackageItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    shopLimitData = nullptr;
    chest = {};
    buyGetItemFiexdNum = 0;
    WidgetLookup find(transform(), "ShopVideoPackageItem", "Shop");
    desText = find.Get<engine::Text>("CommonItemDesText");
    itemIconImg = find.Get<engine::Image>("ItemIconImg");
    itemVideoObj = find.Object("ItemVideo");
    itemTimesText = find.Get<engine::Text>("ItemVideo/TimesText");
    itemBtn = object ? object->GetComponent<engine::Button>() : nullptr;
    maskBtn = find.Get<engine::Button>("MaskBtn");
    maskText = find.Get<engine::Text>("MaskText");
    if (!Bind("ShopVideoPackageItem", data)) return;

    if (itemBtn) {
        ListenWithSound(itemBtn, [this] { OnShowVideoBtnClick(); });
        itemBtn->SetInteractable(true);
    }
    if (maskBtn) {
        ListenWithSound(maskBtn, [this] { OnMaskBtnClick(); });
    }
    Show(maskBtn, false);
    Show(maskText, false);
    InitVideoPackageItem();
}

void ShopVideoPackageItem::OnDelete() {
    shopLimitData = nullptr;
    desText = itemTimesText = maskText = nullptr;
    itemIconImg = nullptr;
    itemVideoObj = nullptr;
    itemBtn = maskBtn = nullptr;
    ShopCellBase::OnDelete();
}

// Does nothing without a limit record, so commodities with no limit or a Forever limit keep the
// text they had.
void ShopVideoPackageItem::SetTimesText() {
    if (!itemTimesText || !shopConfigDataVO || !shopLimitData) return;
    if (shopConfigDataVO->CurrencyType != ShopCurrencyType::Video) return;
    // Green while uses are left, red at 0; the closing tag below ends the coloured span.
    const char* colour = shopLimitData->limitTimes > 0 ? "<color=#68EE52>" : "<color=#FD2E1E>";
    itemTimesText->SetText(colour +
                           Text(kTimesText, shopLimitData->limitTimes, shopConfigDataVO->LimitNum) +
                           "</color>");
}

void ShopVideoPackageItem::InitVideoPackageItem() {
    if (!shopConfigDataVO) return;
    const ShopConfigDataVO& vo = *shopConfigDataVO;
    if (desText) desText->SetText(Text(vo.Name));
    LoadIcon(itemIconImg, vo.Icon);
    switch (vo.LimitType) {
        case ShopLimitType::NoLimit:
            Show(maskBtn, false);
            Show(maskText, false);
            break;
        case ShopLimitType::EveryDayLimit:
        case ShopLimitType::ThreeDayLimit:
            if ((shopLimitData = FindLimit()))
                StartCountdown([this] { return CountDown(); });
            else
                shopLimitData = LimitRecordOrNew();
            break;
        case ShopLimitType::Forever:
            break;
    }
    SetTimesText();
    // Worked out here and not at the reward, so it holds the stage's value from the last set-up; a
    // granted reward ends in a new set-up. An unset amount counts as 0.
    if (shopProxy) buyGetItemFiexdNum = shopProxy->CommodityAmount(vo, true).value_or(0);
}

// Returns false while the lock runs, with the button off and the time left on the mask, and true
// once the cell is open again or has no record.
bool ShopVideoPackageItem::CountDown() {
    if (!shopConfigDataVO || !shopLimitData) return true;
    if (TimestampInFuture(*shopLimitData)) {
        if (itemBtn) itemBtn->SetInteractable(false);
        Show(maskBtn, true);
        Show(maskText, true);
        if (maskText) maskText->SetText(TimeLeft(TicksLeft(shopLimitData->timestamp), true));
        return false;
    }
    if (itemBtn) itemBtn->SetInteractable(true);
    Show(maskBtn, false);
    Show(maskText, false);
    // Only a used-up count refills here; uses left from before the lock stay as they are.
    if (shopLimitData->limitTimes == 0) shopLimitData->limitTimes = shopConfigDataVO->LimitNum;
    SetTimesText();
    return true;
}

void ShopVideoPackageItem::OnShowVideoBtnClick() {
    if (!shopConfigDataVO || shopConfigDataVO->CurrencyType != ShopCurrencyType::Video) return;
    // The row's VideoIDLevel is passed as the video slot; a failed video grants nothing and only
    // shows a tip.
    PlayRewardedVideo(
        shopConfigDataVO->VideoIDLevel, [this] { OnVideoShowSuccessHandle("android success"); },
        [this] { OnVideoShowFailureHandle(); });
}

void ShopVideoPackageItem::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    if (!shopConfigDataVO || !charProxy) return;
    charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::LookAD);
    switch (shopConfigDataVO->RewardType) {
        case ShopRewardType::Gold:
            charProxy->PlayerAddGold(buyGetItemFiexdNum);
            OnBuyCallBack();
            break;
        case ShopRewardType::Stamina:
            charProxy->PlayerAddStaminaFromItem(buyGetItemFiexdNum);
            // Stamina from a video also counts towards the buy-stamina task.
            charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
            OnBuyCallBack();
            break;
        case ShopRewardType::TreasureChest: {
            // Keeps the last id the loop visits, so of several entries one chest is opened; an
            // empty map leaves 0.
            int last = 0;
            for (const auto& [key, id] : shopConfigDataVO->ItemID) last = id;
            chest = {};
            chest.id = last;
            chest.amount = 1;
            OpenChest(last);
            break;
        }
        default:
            break;
    }
    // The goods are saved before the use is spent; OnVideoPackageBuySuccess saves once more so
    // that the lowered count is stored too.
    charProxy->SavePlayerData(false);
    OnVideoPackageBuySuccess();
    TrackShopEvent();
}

void ShopVideoPackageItem::OnVideoShowFailureHandle() {
    OpenTips(Text(kNoVideoText));
}

void ShopVideoPackageItem::OnVideoPackageBuySuccess() {
    if (!shopConfigDataVO) return;
    const ShopLimitType limit = shopConfigDataVO->LimitType;
    // Other limit kinds have no use to spend. The result is not read, as the profile is saved and
    // the cell redrawn either way.
    if (shopProxy &&
        (limit == ShopLimitType::EveryDayLimit || limit == ShopLimitType::ThreeDayLimit))
        shopProxy->TakeLimitUse(commodityId, limit);
    if (charProxy) charProxy->SavePlayerData(false);
    // Finds the record again, so a use that was the last one starts the countdown and masks the
    // cell.
    InitVideoPackageItem();
}

void ShopVideoPackageItem::OnBuyCallBack() {
    if (!shopConfigDataVO) return;
    // The flying icon comes from the row's first item, not from the row's Icon that the cell
    // displays; the reward type picks where it lands.
    const int icon = ItemIcon(shopConfigDataVO->ItemID.Get(1));
    switch (shopConfigDataVO->RewardType) {
        case ShopRewardType::Diamond:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Diamond, icon);
            break;
        case ShopRewardType::Gold:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Gold, icon);
            break;
        case ShopRewardType::Stamina:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Stamina, icon);
            break;
        default:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Bag, icon);
            break;
    }
}

void ShopVideoPackageItem::OnMaskBtnClick() {
    // The mask is shown only during a lock, so the tip tells why the cell is closed; Forever rows
    // get none.
    if (shopConfigDataVO && shopConfigDataVO->LimitType != ShopLimitType::Forever &&
        shopConfigDataVO->CurrencyType == ShopCurrencyType::Video)
        OpenTips(Text(kLockedVideoText));
}

}  // namespace game
