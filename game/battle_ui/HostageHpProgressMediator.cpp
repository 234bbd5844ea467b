/*
 * Routes four notifications to the table of open hostage bars. A created window arrives as a
 * pointer and is filed under its uid; closing and interaction arrive later with just that uid,
 * which is looked up in the table. Removing the mediator closes whatever bars remain.
 */
#include "game/battle_ui/HostageHpProgressMediator.h"

#include "game/battle_ui/HostageHpProgressWindow.h"

namespace game {

HostageHpProgressMediator::HostageHpProgressMediator(const std::any& view) : Mediator(NAME, view) {}

void HostageHpProgressMediator::OnRegister() {
    table.Adopt(ViewComponent());
}

void HostageHpProgressMediator::OnRemove() {
    CloseAllWindow();
}

std::vector<std::string> HostageHpProgressMediator::ListNotificationInterests() const {
    return {CREATEWINDOW, DESTROYWINODW, ONINTERACTION, DESTROYALLWINDOW};
}

void HostageHpProgressMediator::CloseAllWindow() {
    table.CloseAll();
}

void HostageHpProgressMediator::HandleNotification(const engine::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == CREATEWINDOW) {
        // The flying icons use the same name; only a hostage bar is ours.
        const auto* body = notification.BodyAs<UIWindow*>();
        auto* bar = body ? dynamic_cast<HostageHpProgressWindow*>(*body) : nullptr;
        if (bar) table.Keep(bar->UID(), bar);
        return;
    }
    // Handled before the body is read, since this name needs none; the names below are ignored
    // unless they carry a uid string.
    if (name == DESTROYALLWINDOW) {
        CloseAllWindow();
        return;
    }
    const auto* uid = notification.BodyAs<std::string>();
    if (!uid) return;
    if (name == DESTROYWINODW) {
        table.Close(*uid);
    } else if (name == ONINTERACTION) {
        if (auto* bar = dynamic_cast<HostageHpProgressWindow*>(table.Find(*uid)))
            bar->OnHostageInteractive();
    }
}

}  // namespace game
