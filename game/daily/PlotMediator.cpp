/*
 * Passes three notifications on to the plot window it was created with: start the dialogue, close
 * the window, or finish a guide's dialogue. The window is kept as a handle and resolved anew for
 * each notification.
 */
#include "game/daily/PlotMediator.h"

#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "game/daily/GuidanceManager.h"
#include "game/daily/PlotWindow.h"

namespace game {

PlotMediator::PlotMediator(const std::any& view) : Mediator(NAME, view) {}

void PlotMediator::OnRegister() {
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    // A view that is not a UIWindow pointer gives a null handle, and the show and close requests
    // then do nothing.
    window = engine::Handle<UIWindow>(view ? *view : nullptr);
}

std::vector<std::string> PlotMediator::ListNotificationInterests() const {
    return {SHOWPLOTDIALOG, CLOSEPLOTWINDOW, PlotWindow::PLOT_COMPLETE};
}

void PlotMediator::HandleNotification(const engine::Notification& notification) {
    auto* plot = dynamic_cast<PlotWindow*>(window.Get());
    const std::string& name = notification.Name();
    if (name == SHOWPLOTDIALOG) {
        if (plot) plot->ShowPlotDialog(true);
    } else if (name == CLOSEPLOTWINDOW) {
        if (plot)
            if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(plot);
    } else if (name == PlotWindow::PLOT_COMPLETE) {
        // Needs no window; a body of another type is ignored.
        const auto* type = notification.BodyAs<PlotDialogType>();
        if (type && *type == PlotDialogType::Guide) GuidanceManager::FinishDialogIfRunning();
    }
}

}  // namespace game
