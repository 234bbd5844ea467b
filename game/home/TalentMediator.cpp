/*
 * Routes talent notifications to the open overlay window, and drops them while no such window is
 * bound or open.
 */
#include "game/home/TalentMediator.h"

#include "game/home/TalentFloatUI.h"

namespace game {

TalentMediator::TalentMediator(const std::any& view) : Mediator(NAME, view) {}

void TalentMediator::OnRegister() {
    // The any_cast matches only a view stored as exactly UIWindow*; the dynamic_cast then leaves
    // window null for another window class.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<TalentFloatUI*>(*w);
}

std::vector<std::string> TalentMediator::ListNotificationInterests() const {
    return {ENABLE_TALENT_DETAIL, DISABLE_TALENT_DETAIL};
}

void TalentMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    if (n.Name() == ENABLE_TALENT_DETAIL) {
        // A body that is not an int is ignored.
        if (const int* id = n.BodyAs<int>()) window->EnableTalentDetail(*id);
    } else if (n.Name() == DISABLE_TALENT_DETAIL) {
        window->DisableTalentDetail();
    }
}

}  // namespace game
