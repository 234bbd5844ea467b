/*
 * Passes equip and property notifications on to the weapon list window, each to its own refresh
 * method, as long as that window is bound and open.
 */
#include "game/home/WeaponDetailsMediator.h"

#include "game/home/WeaponDetailsComponent.h"
#include "game/home/WeaponDetailsWindow.h"

namespace game {

WeaponDetailsMediator::WeaponDetailsMediator(const std::any& view) : Mediator(NAME, view) {}

void WeaponDetailsMediator::OnRegister() {
    // The view has to be stored as UIWindow*, since any_cast does not convert from a derived
    // pointer type; another window class leaves window null.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<WeaponDetailsWindow*>(*w);
}

std::vector<std::string> WeaponDetailsMediator::ListNotificationInterests() const {
    return {WeaponDetailsComponent::ONWEAPONEQIOPMENT,
            WeaponDetailsWindow::REFRESH_WEAPON_PROPERTY};
}

void WeaponDetailsMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    if (n.Name() == WeaponDetailsComponent::ONWEAPONEQIOPMENT)
        window->RefreshEquipment();
    else if (n.Name() == WeaponDetailsWindow::REFRESH_WEAPON_PROPERTY)
        window->RefreshWeaponProperty();
}

}  // namespace game
