/*
 * Confirms a diamond purchase, takes the payment and grants the goods. OnCreate unpacks the
 * commodity and the opener's callback from the window parameter, then InitCommonItem fills in the
 * icon, the cost and the amount. A press on the buy button runs ItemBuyBtnClick, which makes all
 * its checks before paying, then grants, saves, calls back and closes the window.
 */
#include "game/shop/ShopCommonItemWindow.h"

#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/app/ui/UIManager.h"
#include "game/data/profile/CharacterProxy.h"
#include "game/data/tables/ChapterProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/ui/OpenTipsParam.h"
#include "game/data/ui/UIUtils.h"
#include "game/shop/ShopProxy.h"

namespace game {

namespace {

constexpr int kNotEnoughDiamonds = 49999;

}  // namespace

void ShopCommonItemWindow::OnCreate(engine::SceneObject* object, std::any data) {
    PopWindow::OnCreate(object, data);
    auto& facade = engine::Facade::Instance();
    charProxy = facade.RetrieveProxy<CharacterProxy>(CharacterProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    stageProxy = facade.RetrieveProxy<ChapterProxy>(ChapterProxy::NAME);
    auto* shopProxy = facade.RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    // Cost, amount and row are reset before the parameter is read, so a missing or mistyped
    // parameter leaves nothing from an earlier opening.
    costCurrencyNum = 0;
    buyGetItemFiexdNum = 0;
    hasAmount = false;
    shopConfigDataVO = nullptr;
    const auto* param = std::any_cast<PopWindowParam>(&data);
    customCallback = param ? param->customCallback : nullptr;
    if (const auto* record = param ? std::any_cast<ShopConfigDataVO>(&param->userdata) : nullptr) {
        // Just the ID is used from the boxed copy. That copy lives inside the data parameter,
        // which ends with this call, so a pointer to it would dangle; the row is fetched from the
        // proxy instead.
        shopConfigDataVO = shopProxy ? shopProxy->GetProperty(record->ID) : nullptr;
        if (!shopConfigDataVO)
            engine::Log::Error("ShopCommonItemWindow: no Shop_C row for commodity {}", record->ID);
    }
    itemIconImg = container ? container->FindComponent<engine::Image>("IconImg") : nullptr;
    buyBtn = container ? container->FindComponent<engine::Button>("BuyBtn") : nullptr;
    if (buyBtn) {
        engine::Handle<engine::Trackable> self(this);
        subscriptions.Listen(buyBtn->onClick, [self, this] {
            // A press is dropped once the window is gone or no longer open, which keeps a late
            // second press from paying again.
            if (!self.Get() || !IsOpen) return;
            ItemBuyBtnClick();
            UIUtils::OnButtonSound();
        });
        buyBtn->sceneObject()->SetActive(shopConfigDataVO != nullptr);
    }
    InitCommonItem();
}

void ShopCommonItemWindow::InitCommonItem() {
    if (!shopConfigDataVO) return;
    if (itemIconImg) UIUtils::LoadIcon(*itemIconImg, shopConfigDataVO->Icon);
    if (shopConfigDataVO->CurrencyType == ShopCurrencyType::Diamond) {
        costCurrencyNum = shopConfigDataVO->CurrencyNum;
        if (buyBtn) UIUtils::SetText(*buyBtn, "CostText", std::to_string(costCurrencyNum));
    }
    InitShopNumType();
}

// hasAmount keeps "no amount known" apart from a real amount of 0, since both leave 0 in
// buyGetItemFiexdNum. CanGrant refuses the first case.
void ShopCommonItemWindow::InitShopNumType() {
    auto* shopProxy = engine::Facade::Instance().RetrieveProxy<ShopProxy>(ShopProxy::NAME);
    std::optional<int64_t> amount = shopConfigDataVO && shopProxy
                                        ? shopProxy->CommodityAmount(*shopConfigDataVO, false)
                                        : std::nullopt;
    hasAmount = amount.has_value();
    buyGetItemFiexdNum = amount.value_or(0);
}

// Reads the row without testing it, so the caller must have checked shopConfigDataVO. The accepted
// types must match the cases of the switch in ItemBuyBtnClick: a type allowed here without a case
// there would be paid for and grant nothing.
bool ShopCommonItemWindow::CanGrant() const {
    const ShopType type = shopConfigDataVO->Type;
    if (type != ShopType::Stuff && type != ShopType::Gold && type != ShopType::Stamina) {
        engine::Log::Error("ShopCommonItemWindow: commodity {} of type {} grants nothing here",
                           shopConfigDataVO->ID, static_cast<int>(type));
        return false;
    }
    if (!hasAmount) {
        engine::Log::Error("ShopCommonItemWindow: commodity {} has no amount to grant",
                           shopConfigDataVO->ID);
        return false;
    }
    return true;
}

// The order matters: balance, then CanGrant, then payment, then the grant. With a cost of 100, a
// balance of 80 gets the tip and loses nothing, while a balance of exactly 100 passes and ends at
// 0.
void ShopCommonItemWindow::ItemBuyBtnClick() {
    if (!shopConfigDataVO || !charProxy) return;
    if (charProxy->Diamond() < costCurrencyNum) {
        OpenTips(dataProxy ? dataProxy->GetLocalization(kNotEnoughDiamonds) : std::string());
        return;
    }
    if (!CanGrant()) return;
    charProxy->PlayerAddDiamond(-costCurrencyNum, false);
    charProxy->SavePlayerData(false);
    switch (shopConfigDataVO->Type) {
        case ShopType::Stuff:
            // Each listed item gets the full amount, not a share: two ids and an amount of 5 add 5
            // of both.
            for (const auto& [key, id] : shopConfigDataVO->ItemID)
                charProxy->AddItem(id, buyGetItemFiexdNum);
            break;
        case ShopType::Gold:
            charProxy->PlayerAddGold(buyGetItemFiexdNum);
            break;
        case ShopType::Stamina:
            charProxy->PlayerAddStaminaFromItem(buyGetItemFiexdNum);
            charProxy->OnDailyTaskCurrScoreChange(DailyTaskType::BuyStamina);
            break;
        default:
            break;
    }
    charProxy->SavePlayerData(false);
    // Called before the window closes, because OnDelete empties customCallback.
    if (customCallback) customCallback();
    // The flying icons' window arrives in a later pass, so the top of the stack is still us.
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindowFromStack();
}

void ShopCommonItemWindow::OpenTips(const std::string& content) {
    SendNotification("OpenTipsCommand", OpenTipsParam::HomeTip(content));
}

void ShopCommonItemWindow::OnDelete() {
    customCallback = nullptr;
    shopConfigDataVO = nullptr;
    itemIconImg = nullptr;
    buyBtn = nullptr;
    charProxy = nullptr;
    dataProxy = nullptr;
    stageProxy = nullptr;
    PopWindow::OnDelete();
}

}  // namespace game
