/*
 * Routes shop notifications to the open shop window: section jumps, cell refreshes and the diamond
 * purchase effect. OnRegister resolves the window that HandleNotification then relies on, and
 * messages are dropped while that window is missing or closed.
 */
#include "game/shop/ShopMediator.h"

#include "game/shop/ShopProxy.h"
#include "game/shop/ShopWindow.h"

namespace game {

ShopMediator::ShopMediator(const std::any& view) : Mediator(NAME, view) {}

void ShopMediator::OnRegister() {
    // any_cast needs the exact boxed type, so the view must be boxed as UIWindow*; a boxed
    // ShopWindow* would not match and window would stay null.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<ShopWindow*>(*w);
}

std::vector<std::string> ShopMediator::ListNotificationInterests() const {
    return {"QUICKJUMP", "REFRESHVIPPACKAGE", "REFRESHTREASURECHEST", "REFRESHSPECIALPACKAGE",
            ShopProxy::SHOP_BUY_DIAMOND};
}

void ShopMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    const std::string& name = n.Name();
    if (name == "QUICKJUMP") {
        if (const auto* type = n.BodyAs<ShopType>()) window->OnQuickJump(*type);
    } else if (name == "REFRESHVIPPACKAGE") {
        window->OnRefreshVipPackage();
    } else if (name == "REFRESHTREASURECHEST") {
        window->OnRefreshTreasureChest();
    } else if (name == "REFRESHSPECIALPACKAGE") {
        window->OnRefreshSpecialPackage();
    } else if (name == ShopProxy::SHOP_BUY_DIAMOND) {
        if (const auto* record = n.BodyAs<ShopConfigDataVO>())
            window->OnRefreshCommonDiamond(*record);
    }
}

}  // namespace game
