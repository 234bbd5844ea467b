/*
 * Forwards one notification to the revive window, which it holds by handle so that a window
 * already gone is ignored.
 */
#include "game/battle_ui/ReviveMediator.h"

#include "framework/app/ui/UIWindow.h"
#include "game/battle_ui/ReviveWindow.h"

namespace game {

ReviveMediator::ReviveMediator(const std::any& view) : Mediator(NAME, view) {}

void ReviveMediator::OnRegister() {
    // The view must be stored as a UIWindow*; another type, even a ReviveWindow*, leaves the
    // handle empty and the notification without effect.
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    window = engine::Handle<UIWindow>(view ? *view : nullptr);
}

std::vector<std::string> ReviveMediator::ListNotificationInterests() const {
    return {ON_AD_FORCEDLAUNCH};
}

void ReviveMediator::HandleNotification(const engine::Notification& notification) {
    if (notification.Name() != ON_AD_FORCEDLAUNCH) return;
    if (auto* revive = dynamic_cast<ReviveWindow*>(window.Get())) revive->OnADForcedLaunch();
}

}  // namespace game
