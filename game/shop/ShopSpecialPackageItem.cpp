/*
 * Fills and runs one gift-pack cell, with a mask and a countdown while the pack is locked.
 * OnCreate finds the widgets, binds the commodity and calls InitSpecialPackageItem, which picks
 * the limit handling and may start CountDown. A tap only sends a notification with the commodity
 * id, so the purchase itself is handled elsewhere. shopLimitData is shared by the set-up and the
 * countdown, and stays null for packs without a one-day or three-day limit.
 */
#include "game/shop/ShopSpecialPackageItem.h"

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

constexpr int kTimesText = 44007;
constexpr int kLockedText = 43007;

}  // namespace

void ShopSpecialPackageItem::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    // Drops a record left from an earlier use of this cell, since the other limit kinds do not set
    // it.
    shopLimitData = nullptr;
    WidgetLookup find(transform(), "ShopSpecialPackageItem", "Shop");
    itemIconImg = find.Get<engine::Image>("SpecialIconImg");
    desText = find.Get<engine::Text>("DesText");
    costText = find.Get<engine::Text>("CostText");
    specialTimesText = find.Get<engine::Text>("SpecialTimesText");
    maskBtn = find.Get<engine::Button>("MaskBtn");
    maskText = find.Get<engine::Text>("MaskText");
    itemBtn = object ? object->GetComponent<engine::Button>() : nullptr;
    // Without a bound commodity the buttons get no listeners and the cell is not filled.
    if (!Bind("ShopSpecialPackageItem", data)) return;

    if (itemBtn) {
        ListenWithSound(itemBtn, [this] { OnSpecialPackageItemClick(); });
        itemBtn->SetInteractable(true);
    }
    if (maskBtn) {
        ListenWithSound(maskBtn, [this] { OnMaskBtnClick(); });
    }
    Show(maskBtn, false);
    Show(maskText, false);
    InitSpecialPackageItem();
}

void ShopSpecialPackageItem::OnDelete() {
    // With this null, a countdown tick that still arrives ends at its first check and touches no
    // widget.
    shopLimitData = nullptr;
    itemIconImg = nullptr;
    desText = costText = specialTimesText = maskText = nullptr;
    itemBtn = maskBtn = nullptr;
    ShopCellBase::OnDelete();
}

void ShopSpecialPackageItem::InitSpecialPackageItem() {
    if (!shopConfigDataVO || !charProxy) return;
    const ShopConfigDataVO& vo = *shopConfigDataVO;
    if (desText) desText->SetText(Text(vo.Name));
    if (costText && shopProxy) costText->SetText(shopProxy->PriceLabel(vo));
    LoadIcon(itemIconImg, vo.Icon);
    switch (vo.LimitType) {
        case ShopLimitType::EveryDayLimit:
        case ShopLimitType::ThreeDayLimit:
            // Assigns and tests in one step: a record that exists may still be locked, so only
            // then does the countdown start; otherwise LimitRecordOrNew supplies the record.
            if ((shopLimitData = FindLimit()))
                StartCountdown([this] { return CountDown(); });
            else
                shopLimitData = LimitRecordOrNew();
            break;
        case ShopLimitType::Forever:
            // The one-time gift is tracked by the first-pay flag rather than by a record, and the
            // whole cell is hidden once it is set.
            if (charProxy->IsReceivedFirstPay())
                if (engine::SceneObject* root = sceneObject()) root->SetActive(false);
            break;
        case ShopLimitType::NoLimit:
            Show(maskBtn, false);
            Show(maskText, false);
            break;
    }
    if (vo.CurrencyType == ShopCurrencyType::Money && specialTimesText) {
        // With a record the text shows its count, such as 2 of 3; without one it shows 1 of 1
        // before the first-pay gift is received and 0 of 1 after.
        if (shopLimitData)
            specialTimesText->SetText(Text(kTimesText, shopLimitData->limitTimes, vo.LimitNum));
        else
            specialTimesText->SetText(Text(kTimesText, charProxy->IsReceivedFirstPay() ? 0 : 1, 1));
    }
}

// Returns false while the lock still runs and true when there is nothing more to count, including
// when the record is gone.
bool ShopSpecialPackageItem::CountDown() {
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
    if (shopConfigDataVO->CurrencyType == ShopCurrencyType::Money && specialTimesText)
        specialTimesText->SetText(
            Text(kTimesText, shopLimitData->limitTimes, shopConfigDataVO->LimitNum));
    return true;
}

void ShopSpecialPackageItem::OnSpecialPackageItemClick() {
    if (shopConfigDataVO && shopConfigDataVO->CurrencyType == ShopCurrencyType::Money)
        SendNotification("OpenMainGiftWindowCommand", commodityId);
}

void ShopSpecialPackageItem::OnMaskBtnClick() {
    // Money and Diamond packs have a text that explains the lock; for other currencies the tap
    // stays silent.
    if (shopConfigDataVO && (shopConfigDataVO->CurrencyType == ShopCurrencyType::Money ||
                             shopConfigDataVO->CurrencyType == ShopCurrencyType::Diamond))
        OpenTips(Text(kLockedText));
}

}  // namespace game
