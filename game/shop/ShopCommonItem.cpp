/*
 * Shows one commodity with its amount, price and remaining uses, and starts the purchase that fits
 * its currency. OnCreate finds the widgets, binds the row and fills the cell through
 * InitCommonItem, RefreshCommonItem and InitShopNumType. A press goes to ShowPopWindow, which
 * opens the confirmation pop-up, calls the store or plays a video. A finished video grants its
 * reward here, takes a use and refreshes the cell, while a diamond purchase reports back through
 * the pop-up's callback. The shared limit record decides whether the mask and its countdown cover
 * the cell.
 */
#include "game/shop/ShopCommonItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/data/utils/NumberExtend.h"
#include "game/platform/PlatformManager.h"
#include "game/shop/ShopProxy.h"

namespace game {

namespace {

constexpr int kTimesText = 43004;
constexpr int kPopTitle = 47777;
constexpr int kNoVideoText = 49203;
constexpr int kLockedVideoText = 48888;
constexpr int kCellBg = 5001;
constexpr int kStaminaCellBg = 5002;
constexpr int kCommonVideoSlot = 1;

}  // namespace

void ShopCommonItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    // The cell is pooled, so the record and amount of its previous commodity are cleared before
    // anything can read them.
    shopLimitData = nullptr;
    buyGetItemFiexdNum = 0;
    WidgetLookup find(transform(), "ShopCommonItem", "Shop");
    itemIconImg = find.Get<engine::Image>("CommonItemIconImg");
    desText = find.Get<engine::Text>("CommonItemDesText");
    numText = find.Get<engine::Text>("CommonItemNumText");
    itemCostVideo = find.Object("ItemCostVideo");
    timesNum = find.Get<engine::Text>("ItemCostVideo/TimesNum");
    itemCostDiamond = find.Object("ItemCostDiamond");
    costNum = find.Get<engine::Text>("ItemCostDiamond/CostNum");
    itemCostMoney = find.Get<engine::Text>("ItemCostMoney");
    itemBtn = object ? object->GetComponent<engine::Button>() : nullptr;
    maskBtn = find.Get<engine::Button>("MaskBtn");
    maskText = find.Get<engine::Text>("MaskText");
    // Without a row the cell is already hidden, and it leaves here with no listeners attached.
    if (!Bind("ShopCommonItem", data)) return;

    auto mine = StillMine();
    if (itemBtn) {
        ListenWithSound(itemBtn, [this] { ShowPopWindow(); });
        itemBtn->SetInteractable(true);
    }
    if (maskBtn) {
        ListenWithSound(maskBtn, [this] { OnMaskBtnClick(); });
    }
    Show(maskBtn, false);
    Show(maskText, false);
    InitCommonItem();
}

// The widget and record pointers are dropped before the base class stops the countdown and clears
// the row. CountDown and the other handlers test these pointers or the row before using them.
void ShopCommonItem::OnDelete() {
    tempObjList.clear();
    shopLimitData = nullptr;
    itemIconImg = nullptr;
    desText = numText = itemCostMoney = maskText = timesNum = costNum = nullptr;
    itemCostVideo = itemCostDiamond = nullptr;
    itemBtn = maskBtn = nullptr;
    ShopCellBase::OnDelete();
}

void ShopCommonItem::InitCommonItem() {
    if (!shopConfigDataVO) return;
    const bool stamina = shopConfigDataVO->Type == ShopType::Stamina;
    LoadIcon(itemIconImg, shopConfigDataVO->Icon);
    // The name is set even on stamina cells, where desText is hidden below, because ShowPopWindow
    // reads it back for the pop-up's title.
    if (desText) desText->SetText(Text(shopConfigDataVO->Name));
    if (itemCostMoney && shopProxy)
        itemCostMoney->SetText(shopProxy->PriceLabel(*shopConfigDataVO));
    if (engine::SceneObject* root = sceneObject())
        LoadIcon(root->GetComponent<engine::Image>(), stamina ? kStaminaCellBg : kCellBg);
    Show(desText, !stamina);
    RefreshCommonItem();
}

// Safe to call repeatedly: it rereads the limit record and sets the price widgets again from the
// row. Both OnCreate and a finished video purchase come through here.
void ShopCommonItem::RefreshCommonItem() {
    if (!shopConfigDataVO) return;
    const ShopConfigDataVO& vo = *shopConfigDataVO;
    switch (vo.LimitType) {
        case ShopLimitType::NoLimit:
            Show(maskBtn, false);
            Show(maskText, false);
            break;
        case ShopLimitType::EveryDayLimit:
        case ShopLimitType::ThreeDayLimit:
            // The assignment is intended: the record is kept for CountDown and the uses label. Any
            // old countdown is stopped even when uses remain, and a new one starts at 0 uses. A
            // commodity without a record gets one made and needs no countdown yet.
            if ((shopLimitData = FindLimit())) {
                StopCountdown();
                if (shopLimitData->limitTimes == 0) StartCountdown([this] { return CountDown(); });
            } else {
                shopLimitData = LimitRecordOrNew();
            }
            break;
        case ShopLimitType::Forever:
            break;
    }
    // Of the three price widgets, the one matching the currency is shown. VoucherOrDiamont matches
    // none of them, so their state is left as it is.
    if (vo.CurrencyType != ShopCurrencyType::VoucherOrDiamont) {
        if (itemCostDiamond)
            itemCostDiamond->SetActive(vo.CurrencyType == ShopCurrencyType::Diamond);
        Show(itemCostMoney, vo.CurrencyType == ShopCurrencyType::Money);
        if (itemCostVideo) itemCostVideo->SetActive(vo.CurrencyType == ShopCurrencyType::Video);
    }
    if (vo.CurrencyType == ShopCurrencyType::Diamond && costNum)
        costNum->SetText(std::to_string(vo.CurrencyNum));
    if (vo.CurrencyType == ShopCurrencyType::Video && timesNum && shopLimitData)
        timesNum->SetText(Text(kTimesText, shopLimitData->limitTimes, vo.LimitNum));
    InitShopNumType();
}

// The amount is kept as a number as well as shown, because the video reward grants
// buyGetItemFiexdNum. A commodity without an amount counts as 0. Mainline amounts go through
// NumberADDUnit, the others are written as plain digits.
void ShopCommonItem::InitShopNumType() {
    if (!shopConfigDataVO || !shopProxy) return;
    buyGetItemFiexdNum = shopProxy->CommodityAmount(*shopConfigDataVO, true).value_or(0);
    if (!numText) return;
    if (shopConfigDataVO->NumType == ShopNumType::Mainline)
        NumberExtend::NumberADDUnit(*numText, buyGetItemFiexdNum);
    else
        numText->SetText(std::to_string(buyGetItemFiexdNum));
}

// A countdown step: false keeps it running, true ends it. While the timestamp lies ahead, the
// button is disabled and the mask shows the time left. Once it has passed, the cell is opened and
// the uses are refilled, so with a LimitNum of 3 the record goes from 0 to 3 and a video cell
// shows 3 for both numbers.
bool ShopCommonItem::CountDown() {
    if (!shopConfigDataVO || !shopLimitData) return true;
    if (TimestampInFuture(*shopLimitData)) {
        if (itemBtn) itemBtn->SetInteractable(false);
        Show(maskBtn, true);
        Show(maskText, true);
        if (maskText) maskText->SetText(TimeLeft(TicksLeft(shopLimitData->timestamp), false));
        return false;
    }
    if (itemBtn) itemBtn->SetInteractable(true);
    Show(maskBtn, false);
    Show(maskText, false);
    shopLimitData->limitTimes = shopConfigDataVO->LimitNum;
    if (shopConfigDataVO->CurrencyType == ShopCurrencyType::Video && timesNum)
        timesNum->SetText(Text(kTimesText, shopLimitData->limitTimes, shopConfigDataVO->LimitNum));
    return true;
}

// The currency picks the route. Nothing is granted in this method itself: diamonds are paid in the
// pop-up, and a video pays out in its success handler.
void ShopCommonItem::ShowPopWindow() {
    if (!shopConfigDataVO) return;
    switch (shopConfigDataVO->CurrencyType) {
        case ShopCurrencyType::Diamond: {
            PopWindowParam param;
            param.title = Text(kPopTitle, desText ? desText->text : std::string());
            param.content = numText ? numText->text : std::string();
            param.showCloseBtn = true;
            auto mine = StillMine();
            // The pop-up can outlive this use of the cell, so its callback carries the generation
            // check before it flies any icons.
            param.customCallback = [mine, this] {
                if (mine()) OnBuyCallBack();
            };
            // The whole row is boxed as userdata; ShopCommonItemWindow unboxes exactly this type
            // and takes the ID from it.
            param.userdata = *shopConfigDataVO;
            if (UIManager* ui = UIManager::Instance())
                ui->OpenWindow(UIConfig::ShopCommonItem, param);
            break;
        }
        case ShopCurrencyType::Money:
            if (PlatformManager* platform = PlatformManager::instance())
                platform->GooglePlay(shopConfigDataVO->CurrencyMoneyId);
            break;
        case ShopCurrencyType::Video:
            PlayRewardedVideo(
                kCommonVideoSlot, [this] { OnVideoShowSuccessHandle("android success"); },
                [this] { OnVideoShowFailureHandle(); });
            break;
        case ShopCurrencyType::VoucherOrDiamont:
            break;
    }
}

// Watching the video counts for the LookAD task whatever the reward is. RewardType decides what is
// granted, while OnBuyCallBack picks the icons by the commodity's Type. The reward is saved before
// OnCommonItemBuySuccess takes a use, which has its own save.
void ShopCommonItem::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    if (!shopConfigDataVO || !charProxy) return;
    charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::LookAD);
    if (shopConfigDataVO->RewardType == ShopRewardType::Stamina) {
        charProxy->PlayerAddStaminaFromItem(buyGetItemFiexdNum);
        charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
        OnBuyCallBack();
    } else if (shopConfigDataVO->RewardType == ShopRewardType::Gold) {
        charProxy->PlayerAddGold(buyGetItemFiexdNum);
        OnBuyCallBack();
    }
    charProxy->SavePlayerData(false);
    OnCommonItemBuySuccess();
}

void ShopCommonItem::OnVideoShowFailureHandle() {
    OpenTips(Text(kNoVideoText));
}

// Only EveryDayLimit commodities go on from here; the other limit types return before a use is
// taken. The refresh comes after TakeLimitUse so that it sees the new count: if that is 0, it
// starts the countdown that masks the cell.
void ShopCommonItem::OnCommonItemBuySuccess() {
    if (!shopConfigDataVO || !shopProxy) return;
    if (shopConfigDataVO->LimitType != ShopLimitType::EveryDayLimit) return;
    shopProxy->TakeLimitUse(commodityId, shopConfigDataVO->LimitType);
    if (charProxy) charProxy->SavePlayerData(false);
    RefreshCommonItem();
}

// Plays the flying icons and grants nothing, so it belongs after the grant. Types without a case
// of their own fly to the bag with the icon of the item under key 1 of ItemID, or icon id 0 when
// that item has no row.
void ShopCommonItem::OnBuyCallBack() {
    if (!shopConfigDataVO) return;
    switch (shopConfigDataVO->Type) {
        case ShopType::Diamond:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Diamond, 1116);
            break;
        case ShopType::Stamina:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Stamina, 1133);
            break;
        case ShopType::Gold:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Gold, 11003);
            break;
        default:
            FlyIcons(itemIconImg, CollectEffectEndPosType::Bag,
                     ItemIcon(shopConfigDataVO->ItemID.Get(1)));
            break;
    }
}

// The record passed in is ignored; the icons follow the cell's own commodity, so the caller has to
// pick the right cell.
void ShopCommonItem::OnShopBuyEffect(const ShopConfigDataVO& curShopConfigDataVO) {
    (void)curShopConfigDataVO;
    OnBuyCallBack();
}

// The mask is up while the countdown runs, when itemBtn takes no presses. Video commodities
// explain the lock with a tip; for the other currencies the press has just its sound.
void ShopCommonItem::OnMaskBtnClick() {
    if (shopConfigDataVO && shopConfigDataVO->CurrencyType == ShopCurrencyType::Video)
        OpenTips(Text(kLockedVideoText));
}

}  // namespace game
