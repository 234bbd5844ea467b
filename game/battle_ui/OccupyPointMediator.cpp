#include "game/battle_ui/OccupyPointMediator.h"

#include "framework/app/UIManager.h"
#include "framework/app/UIWindow.h"
#include "game/battle/level/OccupyDataVO.h"
#include "game/battle_ui/OccupyPointWindow.h"

namespace game {

namespace {

void Close(UIWindow* window) {
    if (!window) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(window);
}

}  // namespace

OccupyPointMediator::OccupyPointMediator(const std::any& view) : Mediator(NAME, view) {}

void OccupyPointMediator::OnRegister() {
    m_Progress.clear();
    if (const auto* map = std::any_cast<UIWindowMap>(&ViewComponent()))
        for (const auto& [uid, window] : *map) m_Progress[uid] = engine::Handle<UIWindow>(window);
}

std::vector<std::string> OccupyPointMediator::ListNotificationInterests() const {
    return {CREATE_OCCUPYPROGRESS, DESTROY_OCCUPYPROGRESS, CHANGE_OCCUPYPROGRESS, CLOSEALLWINDOW};
}

void OccupyPointMediator::CloseAllWindow() {
    auto windows = std::move(m_Progress);
    m_Progress.clear();
    for (auto& [uid, h] : windows) Close(h.Get());
}

void OccupyPointMediator::HandleNotification(const engine::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == CREATE_OCCUPYPROGRESS) {
        const auto* body = notification.BodyAs<UIWindow*>();
        auto* panel = body ? dynamic_cast<OccupyPointWindow*>(*body) : nullptr;
        if (!panel) return;
        auto it = m_Progress.find(panel->UID);
        if (it != m_Progress.end() && it->second.Get() != panel) Close(it->second.Get());
        m_Progress[panel->UID] = engine::Handle<UIWindow>(panel);
    } else if (name == DESTROY_OCCUPYPROGRESS) {
        const auto* uid = notification.BodyAs<std::string>();
        auto it = uid ? m_Progress.find(*uid) : m_Progress.end();
        if (it == m_Progress.end()) return;
        UIWindow* window = it->second.Get();
        m_Progress.erase(it);
        Close(window);
    } else if (name == CHANGE_OCCUPYPROGRESS) {
        const auto* fill = notification.BodyAs<FillAmountData>();
        auto it = fill ? m_Progress.find(notification.Type()) : m_Progress.end();
        if (it == m_Progress.end()) return;
        if (auto* panel = dynamic_cast<OccupyPointWindow*>(it->second.Get()))
            panel->SetFillBarValue(fill->value, fill->maxValue);
    } else if (name == CLOSEALLWINDOW) {
        CloseAllWindow();
    }
}

}  // namespace game
