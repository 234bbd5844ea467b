/*
 * Passes the end of an illustration page's animation on to the window, which it holds through a
 * handle taken from the view component at registration.
 */
#include "game/daily/PlotStoryllustrationMediator.h"

#include "framework/app/ui/UIWindow.h"
#include "game/daily/PlotStoryllustrationWindow.h"

namespace game {

PlotStoryllustrationMediator::PlotStoryllustrationMediator(const std::any& view)
    : Mediator(NAME, view) {}

void PlotStoryllustrationMediator::OnRegister() {
    // The cast matches only an any that holds exactly UIWindow*; a pointer stored as a derived
    // type gives an empty handle.
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    window = engine::Handle<UIWindow>(view ? *view : nullptr);
}

std::vector<std::string> PlotStoryllustrationMediator::ListNotificationInterests() const {
    return {SHOWPLOTSTORYCOMPLETE};
}

void PlotStoryllustrationMediator::HandleNotification(const engine::Notification& notification) {
    if (notification.Name() != SHOWPLOTSTORYCOMPLETE) return;
    if (auto* w = dynamic_cast<PlotStoryllustrationWindow*>(window.Get()))
        w->ShowPlotMultipleComplete();
}

}  // namespace game
