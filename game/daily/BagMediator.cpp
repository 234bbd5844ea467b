/*
 * Passes the selection notifications of the BagItem rows on to BagWindow::RefreshDetails, with the
 * row's entry when one is enabled and null when one is disabled. OnRegister has to find the window
 * first; while it is null or closed, notifications are dropped.
 */
#include "game/daily/BagMediator.h"

#include "game/daily/BagItem.h"
#include "game/daily/BagWindow.h"
#include "game/data/tables/ItemData.h"

namespace game {

BagMediator::BagMediator(const std::any& view) : Mediator(NAME, view) {}

void BagMediator::OnRegister() {
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<BagWindow*>(*w);
}

std::vector<std::string> BagMediator::ListNotificationInterests() const {
    return {BagItem::ENABLE_ITEM_DETAIL, BagItem::DISABLE_ITEM_DETAIL};
}

void BagMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    if (n.Name() == BagItem::ENABLE_ITEM_DETAIL) {
        if (ItemData* const* item = n.BodyAs<ItemData*>()) window->RefreshDetails(*item);
    } else if (n.Name() == BagItem::DISABLE_ITEM_DETAIL) {
        window->RefreshDetails(nullptr);
    }
}

}  // namespace game
