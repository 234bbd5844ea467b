/*
 * Runs one chest cell, from its price display to the opening of the chest. OnCreate ends in
 * InitTreasureChestItem, which fetches the records, chooses the chest to give, applies the limit
 * and then draws the price. Diamond and voucher chests go through a pop-up that calls back into
 * OnTreasureChestBuySuccess, while video chests open here after the video and then take the same
 * path. That method spends the use or sets the guide flag, and reruns the set-up when the cell has
 * to look different. The price display depends on shopLimitData, which must be set before
 * InitShopCurrencyType runs.
 */
#include "game/shop/ShopTreasureChestItem.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/battle_ui/WidgetLookup.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/profile/ShopLimitData.h"
#include "game/data/profile/ShopSpecialLimitData.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/ui/PopWindowParam.h"
#include "game/data/ui/UIConfig.h"
#include "game/data/ui/UIUtils.h"
#include "game/shop/ShopProxy.h"

#include <algorithm>

namespace game {

namespace {

constexpr int kTimesText = 43004;
constexpr int kPopContent = 43005;
constexpr int kTakenText = 46666;
constexpr int kFreeText = 49200;
constexpr int kNoVideoText = 49203;
constexpr int kFreeCountdown = 49206;
constexpr int kLockedVideoText = 48888;
constexpr int kLockedText = 43007;
constexpr int kChestVideoSlot = 0;

}  // namespace

void ShopTreasureChestItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    // Clears what an earlier use of the cell left behind: a limit kind without records does not
    // set shopLimitData, and a stale one would make the price area show free uses.
    shopLimitData = nullptr;
    shopSpecialLimitData = nullptr;
    chest = {};
    itemId = 0;
    WidgetLookup find(transform(), "ShopTreasureChestItem", "Shop");
    desText = find.Get<engine::Text>("CommonItemDesText");
    itemIconImg = find.Get<engine::Image>("ItemIconImg");
    itemVideoObj = find.Object("ItemVideo");
    timesText = find.Get<engine::Text>("ItemVideo/TimesText");
    itemCostVoucherOrDiamontObj = find.Object("ItemCostVoucherOrDiamont");
    diamontBg = find.Object("ItemCostVoucherOrDiamont/DiamontBg");
    costBg = find.Get<engine::Image>("ItemCostVoucherOrDiamont/CostBg");
    costText = find.Get<engine::Text>("ItemCostVoucherOrDiamont/CostText");
    freeText = find.Get<engine::Text>("ItemCostVoucherOrDiamont/FreeText");
    maskBtn = find.Get<engine::Button>("MaskBtn");
    maskText = find.Get<engine::Text>("MaskText");
    tipsText = find.Get<engine::Text>("TipsText");
    itemBtn = object ? object->GetComponent<engine::Button>() : nullptr;
    if (!Bind("ShopTreasureChestItem", data)) return;

    auto mine = StillMine();
    if (itemBtn) {
        ListenWithSound(itemBtn, [this] { ShowShopPackagePopWindow(); });
    }
    if (maskBtn) {
        ListenWithSound(maskBtn, [this] { OnMaskBtnClick(); });
    }
    // The cover starts off; the set-up below turns it on only for a guided box already taken.
    ShowCover(false);
    Show(tipsText, false);
    InitTreasureChestItem();
}

void ShopTreasureChestItem::OnDelete() {
    shopLimitData = nullptr;
    shopSpecialLimitData = nullptr;
    itemIconImg = nullptr;
    costBg = nullptr;
    itemVideoObj = itemCostVoucherOrDiamontObj = diamontBg = nullptr;
    desText = costText = freeText = timesText = maskText = tipsText = nullptr;
    itemBtn = maskBtn = nullptr;
    ShopCellBase::OnDelete();
}

void ShopTreasureChestItem::ShowCover(bool on) {
    Show(maskBtn, on);
    Show(maskText, on);
}

// Runs again after a purchase, so it reads the records anew instead of relying on the pointers
// from last time.
void ShopTreasureChestItem::InitTreasureChestItem() {
    if (!shopConfigDataVO || !charProxy) return;
    const ShopConfigDataVO& vo = *shopConfigDataVO;
    if (desText) desText->SetText(Text(vo.Name));
    LoadIcon(itemIconImg, vo.Icon);
    shopSpecialLimitData = FindSpecial();
    // Fixed until the next set-up: a video chest opens exactly this item.
    itemId = NextChestItem();
    switch (vo.LimitType) {
        case ShopLimitType::EveryDayLimit:
        case ShopLimitType::ThreeDayLimit:
            if ((shopLimitData = FindLimit()))
                StartCountdown([this] { return CountDown(); });
            else
                shopLimitData = LimitRecordOrNew();
            break;
        case ShopLimitType::Forever:
            // Of the Forever chests only the two guided boxes have a taken flag; others pass
            // through unchanged.
            if (commodityId == GuideSecondBox) {
                ShowCover(charProxy->IsGuideShopSecondBox());
                if (maskText) maskText->SetText(Text(kTakenText));
            } else if (commodityId == GuideFirstBox) {
                const bool taken = charProxy->IsGuideShopFirstBox();
                ShowCover(taken);
                if (maskText) maskText->SetText(Text(kTakenText));
                // With a LimitNum of 1 this reads 1 of 1 before the box is taken and 0 of 1 after.
                if (timesText) timesText->SetText(Text(kTimesText, taken ? 0 : 1, vo.LimitNum));
            }
            break;
        case ShopLimitType::NoLimit:
            ShowCover(false);
            break;
    }
    InitShopCurrencyType();
    if (engine::SceneObject* root = sceneObject()) root->SetActive(IsShowItem());
}

// For diamond and voucher chests, picks one of three price looks in a fixed order: free uses
// first, then vouchers, then diamonds. Each branch sets both backgrounds and both texts, on or
// off, because the method runs again when the free uses return and must undo the look before it.
void ShopTreasureChestItem::InitShopCurrencyType() {
    if (!shopConfigDataVO || !charProxy) return;
    const ShopConfigDataVO& vo = *shopConfigDataVO;
    switch (vo.CurrencyType) {
        case ShopCurrencyType::Video:
            if (itemVideoObj) itemVideoObj->SetActive(true);
            if (itemCostVoucherOrDiamontObj) itemCostVoucherOrDiamontObj->SetActive(false);
            if (shopLimitData && timesText)
                timesText->SetText(Text(kTimesText, shopLimitData->limitTimes, vo.LimitNum));
            break;
        case ShopCurrencyType::Diamond:
        case ShopCurrencyType::VoucherOrDiamont: {
            if (itemVideoObj) itemVideoObj->SetActive(false);
            if (itemCostVoucherOrDiamontObj) itemCostVoucherOrDiamontObj->SetActive(true);
            const auto& items = charProxy->Items();
            auto voucher = std::find_if(items.begin(), items.end(),
                                        [&](const ItemData& i) { return i.id == vo.ExchangeItem; });
            if (shopLimitData && shopLimitData->limitTimes > 0) {
                if (diamontBg) diamontBg->SetActive(false);
                Show(costBg, false);
                Show(costText, false);
                Show(tipsText, false);
                Show(freeText, true);
                if (freeText) freeText->SetText(Text(kFreeText));
            } else if (vo.ExchangeItem != 0 && voucher != items.end() &&
                       voucher->amount >= vo.ExchangeNum) {
                // Owning exactly ExchangeNum is enough: a price of 2 with 2 vouchers shows the
                // voucher, with 1 the diamond price.
                if (diamontBg) diamontBg->SetActive(false);
                Show(freeText, false);
                Show(costBg, true);
                LoadIcon(costBg, ItemIcon(vo.ExchangeItem));
                Show(costText, true);
                if (costText) costText->SetText(std::to_string(vo.ExchangeNum));
            } else {
                Show(costBg, false);
                Show(freeText, false);
                if (diamontBg) diamontBg->SetActive(true);
                Show(costText, true);
                // A diamond price of 0 is written as the free text instead of the figure 0.
                if (costText)
                    costText->SetText(vo.CurrencyNum == 0 ? Text(kFreeText)
                                                          : std::to_string(vo.CurrencyNum));
            }
            break;
        }
        case ShopCurrencyType::Money:
            break;
    }
}

// The window is inclusive at both ends, and the stage matters only in its first and last chapter.
// For a window from chapter 2, stage index 3 to chapter 4, index 5: chapter 2 index 2 is hidden
// and index 3 shown, chapter 3 is shown at every index, and chapter 4 index 6 is hidden.
bool ShopTreasureChestItem::IsShowItem() {
    if (!shopConfigDataVO || !charProxy) return false;
    const ShopConfigDataVO& vo = *shopConfigDataVO;
    const int c = charProxy->Chapter();
    const int i = chapterProxy ? chapterProxy->GetStageIndex(c, charProxy->Stage()) : 0;
    if (c < vo.ChpaterId || c > vo.ChapterLimit) return false;
    if (c == vo.ChpaterId && i < vo.StageIndex) return false;
    if (c == vo.ChapterLimit && i > vo.StageLimit) return false;
    return true;
}

// For diamond and voucher chests the lock withholds only the free uses: the button stays active
// and no mask appears, so the chest can still be bought while the time runs.
bool ShopTreasureChestItem::CountDown() {
    if (!shopConfigDataVO || !shopLimitData) return true;
    if (TimestampInFuture(*shopLimitData)) {
        Show(tipsText, true);
        if (tipsText)
            tipsText->SetText(Text(kFreeCountdown) +
                              TimeLeft(TicksLeft(shopLimitData->timestamp), true));
        return false;
    }
    Show(tipsText, false);
    shopLimitData->limitTimes = shopConfigDataVO->LimitNum;
    if (shopConfigDataVO->CurrencyType == ShopCurrencyType::Video && timesText)
        timesText->SetText(Text(kTimesText, shopLimitData->limitTimes, shopConfigDataVO->LimitNum));
    // The refilled count turns the price area from vouchers or diamonds back to free.
    InitShopCurrencyType();
    return true;
}

void ShopTreasureChestItem::ShowShopPackagePopWindow() {
    if (!shopConfigDataVO) return;
    switch (shopConfigDataVO->CurrencyType) {
        case ShopCurrencyType::Diamond:
        case ShopCurrencyType::VoucherOrDiamont: {
            PopWindowParam param;
            param.title = desText ? desText->text : std::string();
            param.content = Text(kPopContent);
            auto mine = StillMine();
            // The pop-up can call back later, so the copied check is asked before any member is
            // used.
            param.customCallback = [mine, this] {
                if (mine()) OnTreasureChestBuySuccess();
            };
            param.userdata = commodityId;
            if (UIManager* ui = UIManager::Instance())
                ui->OpenWindow(UIConfig::ShopPackageItem, param);
            break;
        }
        case ShopCurrencyType::Video:
            PlayRewardedVideo(
                kChestVideoSlot, [this] { OnVideoShowSuccessHandle("android success"); },
                [this] { OnVideoShowFailureHandle(); });
            break;
        case ShopCurrencyType::Money:
            break;
    }
}

// Reached after a rewarded video; the pop-up path skips this and goes straight to
// OnTreasureChestBuySuccess.
void ShopTreasureChestItem::OnVideoShowSuccessHandle(const std::string& successMsg) {
    (void)successMsg;
    if (!charProxy) return;
    charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::LookAD);
    chest = {};
    chest.id = itemId;
    chest.amount = 1;
    // Opened before the use is taken, because the call below can rerun the set-up and choose
    // another itemId.
    OpenChest(itemId);
    OnTreasureChestBuySuccess();
}

void ShopTreasureChestItem::OnVideoShowFailureHandle() {
    OpenTips(Text(kNoVideoText));
}

void ShopTreasureChestItem::OnTreasureChestBuySuccess() {
    if (!shopConfigDataVO || !charProxy) return;
    switch (shopConfigDataVO->LimitType) {
        case ShopLimitType::Forever:
            // Setting the flag first lets the set-up below draw the cover over the box.
            if (commodityId == GuideSecondBox)
                charProxy->SetGuideShopSecondBox();
            else if (commodityId == GuideFirstBox)
                charProxy->SetGuideShopFirstBox();
            InitTreasureChestItem();
            break;
        case ShopLimitType::EveryDayLimit:
        case ShopLimitType::ThreeDayLimit:
            // The lock and its save come with the last use; the cell changes only then.
            if (!shopProxy || !shopProxy->TakeLimitUse(commodityId, shopConfigDataVO->LimitType))
                return;
            // A count going from 2 to 1 leaves the cell alone; from 1 to 0 the set-up reruns and
            // starts the countdown on the new lock. The record is looked up anew rather than taken
            // from shopLimitData.
            if (const ShopLimitData* limit = FindLimit(); limit && limit->limitTimes == 0)
                InitTreasureChestItem();
            break;
        case ShopLimitType::NoLimit:
            break;
    }
}

void ShopTreasureChestItem::OnMaskBtnClick() {
    // A covered guided box already says that it is taken, so a tap on it gives no tip.
    if (!shopConfigDataVO || shopConfigDataVO->LimitType == ShopLimitType::Forever) return;
    if (shopConfigDataVO->CurrencyType == ShopCurrencyType::Video)
        OpenTips(Text(kLockedVideoText));
    else if (shopConfigDataVO->CurrencyType == ShopCurrencyType::Money ||
             shopConfigDataVO->CurrencyType == ShopCurrencyType::Diamond)
        OpenTips(Text(kLockedText));
}

}  // namespace game
