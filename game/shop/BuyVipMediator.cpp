/*
 * Passes purchase results from the shop to the open VIP window; the window is found once, at
 * registration.
 */
#include "game/shop/BuyVipMediator.h"

#include "game/shop/BuyVipWindow.h"
#include "game/shop/ShopProxy.h"

namespace game {

BuyVipMediator::BuyVipMediator(const std::any& view) : Mediator(NAME, view) {}

void BuyVipMediator::OnRegister() {
    // any_cast matches the exact stored type, so the view has to be held as a UIWindow*. Otherwise
    // window is not set here.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<BuyVipWindow*>(*w);
}

std::vector<std::string> BuyVipMediator::ListNotificationInterests() const {
    return {ShopProxy::SHOP_BUY_VIP};
}

void BuyVipMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    if (const auto* keys = n.BodyAs<std::vector<ItemData>>()) window->OnShopBuyEffect(*keys);
}

}  // namespace game
