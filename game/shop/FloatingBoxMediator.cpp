/*
 * Resolves the window from the view on registration and calls its OnBackBtnClick while it is open,
 * so a gold box still pays its untripled amount.
 */
#include "game/shop/FloatingBoxMediator.h"

#include "game/shop/FloatingBoxWindow.h"

namespace game {

FloatingBoxMediator::FloatingBoxMediator(const std::any& view) : Mediator(NAME, view) {}

void FloatingBoxMediator::OnRegister() {
    // A view holding anything but a UIWindow* leaves window null, and notifications are then
    // ignored.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<FloatingBoxWindow*>(*w);
}

std::vector<std::string> FloatingBoxMediator::ListNotificationInterests() const {
    return {"ON_BANNER_SHOPBTN_CLICK"};
}

void FloatingBoxMediator::HandleNotification(const engine::Notification& n) {
    (void)n;
    // The name needs no test, since a single notification is listed above.
    if (window && window->IsOpen) window->OnBackBtnClick();
}

}  // namespace game
