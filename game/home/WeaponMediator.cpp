/*
 * Translates notifications into method calls on the weapon window. OnRegister takes the window out
 * of the view component, and HandleNotification drops what arrives while there is no open window.
 * A new notification needs both an entry in the interest list and a branch in the handler.
 */
#include "game/home/WeaponMediator.h"

#include "game/data/profile/WeaponDataParam.h"
#include "game/home/WeaponModelComponent.h"
#include "game/home/WeaponPropertyComponent.h"
#include "game/home/WeaponWindow.h"

namespace game {

WeaponMediator::WeaponMediator(const std::any& view) : Mediator(NAME, view) {}

void WeaponMediator::OnRegister() {
    // The view must be stored as exactly UIWindow*, because any_cast does not convert between
    // pointer types. Any other content, or a window of another class, leaves window null, and the
    // handler then ignores everything.
    if (const auto* w = std::any_cast<UIWindow*>(&ViewComponent()))
        window = dynamic_cast<WeaponWindow*>(*w);
}

std::vector<std::string> WeaponMediator::ListNotificationInterests() const {
    return {WeaponPropertyComponent::ON_PROPERTYPANEL_DELETE,
            WeaponPropertyComponent::ON_MOVESTOP,
            WeaponModelComponent::WEAPON_LOADED,
            WeaponWindow::WEAPONUPGRADESTAREFF,
            WeaponWindow::TURN_LEFT_WEAPON,
            WeaponWindow::TURN_RIGHT_WEAPON,
            WeaponWindow::UPSTAR_EFFECT,
            WeaponWindow::STARTUPWEAPON_UPSTAR,
            WeaponWindow::ENDWITHWEAPON_UPSTAR};
}

void WeaponMediator::HandleNotification(const engine::Notification& n) {
    if (!window || !window->IsOpen) return;
    const std::string& name = n.Name();
    if (name == WeaponPropertyComponent::ON_PROPERTYPANEL_DELETE) {
        // The body is the weapon id sent by the panel's OnDelete; a body that is not an int is
        // ignored.
        if (const int* id = n.BodyAs<int>()) window->OnPropertyPanelDelete(*id);
    } else if (name == WeaponPropertyComponent::ON_MOVESTOP) {
        window->ShowWeapon(0.0f);
    } else if (name == WeaponModelComponent::WEAPON_LOADED) {
        window->OnModelLoaded();
    } else if (name == WeaponWindow::WEAPONUPGRADESTAREFF) {
        window->UpgradeEffect();
    } else if (name == WeaponWindow::TURN_LEFT_WEAPON) {
        window->CutToRight();
    } else if (name == WeaponWindow::TURN_RIGHT_WEAPON) {
        window->CutToLeft();
    } else if (name == WeaponWindow::UPSTAR_EFFECT) {
        // The effect compares the record before the star-up with the one after it, so a body
        // lacking either is skipped.
        if (const auto* p = n.BodyAs<WeaponDataParam>();
            p && p->lastWeapaonData && p->personWeaponData)
            window->WeaponUpStarEff(*p->lastWeapaonData, *p->personWeaponData);
    } else if (name == WeaponWindow::STARTUPWEAPON_UPSTAR) {
        window->OnWeaponUpStarBegin();
    } else if (name == WeaponWindow::ENDWITHWEAPON_UPSTAR) {
        window->OnWeaponUpStarEnd();
    }
}

}  // namespace game
