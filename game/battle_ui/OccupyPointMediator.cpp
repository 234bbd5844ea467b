/*
 * Routes notifications to a table of progress panels keyed by point uid. Creation passes the panel
 * itself, destruction passes the uid as the body, and a progress change passes the uid as the
 * notification type with the values in the body.
 */
#include "game/battle_ui/OccupyPointMediator.h"

#include "game/battle/state/OccupyDataVO.h"
#include "game/battle_ui/OccupyPointWindow.h"

namespace game {

OccupyPointMediator::OccupyPointMediator(const std::any& view) : Mediator(NAME, view) {}

void OccupyPointMediator::OnRegister() {
    table.Adopt(ViewComponent());
}

std::vector<std::string> OccupyPointMediator::ListNotificationInterests() const {
    return {CREATE_OCCUPYPROGRESS, DESTROY_OCCUPYPROGRESS, CHANGE_OCCUPYPROGRESS, CLOSEALLWINDOW};
}

void OccupyPointMediator::CloseAllWindow() {
    table.CloseAll();
}

void OccupyPointMediator::HandleNotification(const engine::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == CREATE_OCCUPYPROGRESS) {
        const auto* body = notification.BodyAs<UIWindow*>();
        // The panel's UID is the key, so OnCreate must already have set it when this notification
        // is sent.
        if (auto* panel = body ? dynamic_cast<OccupyPointWindow*>(*body) : nullptr)
            table.Keep(panel->UID, panel);
    } else if (name == DESTROY_OCCUPYPROGRESS) {
        if (const auto* uid = notification.BodyAs<std::string>()) table.Close(*uid);
    } else if (name == CHANGE_OCCUPYPROGRESS) {
        const auto* fill = notification.BodyAs<FillAmountData>();
        // A window of another class gives null here, and the change is dropped, as it is when the
        // body is not FillAmountData.
        auto* panel = dynamic_cast<OccupyPointWindow*>(table.Find(notification.Type()));
        if (fill && panel) panel->SetFillBarValue(fill->value, fill->maxValue);
    } else if (name == CLOSEALLWINDOW) {
        CloseAllWindow();
    }
}

}  // namespace game
