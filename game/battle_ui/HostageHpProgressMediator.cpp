#include "game/battle_ui/HostageHpProgressMediator.h"

#include "framework/app/UIManager.h"
#include "framework/app/UIWindow.h"
#include "game/battle_ui/HostageHpProgressWindow.h"

namespace game {

namespace {

void Close(UIWindow* window) {
    if (!window) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(window);
}

}  // namespace

HostageHpProgressMediator::HostageHpProgressMediator(const std::any& view) : Mediator(NAME, view) {}

void HostageHpProgressMediator::OnRegister() {
    m_Windows.clear();
    if (const auto* map = std::any_cast<UIWindowMap>(&ViewComponent()))
        for (const auto& [uid, window] : *map) m_Windows[uid] = engine::Handle<UIWindow>(window);
}

void HostageHpProgressMediator::OnRemove() {
    CloseAllWindow();
}

std::vector<std::string> HostageHpProgressMediator::ListNotificationInterests() const {
    return {CREATEWINDOW, DESTROYWINODW, ONINTERACTION, DESTROYALLWINDOW};
}

void HostageHpProgressMediator::CloseAllWindow() {
    auto windows = std::move(m_Windows);
    m_Windows.clear();
    for (auto& [uid, h] : windows) Close(h.Get());
}

void HostageHpProgressMediator::HandleNotification(const engine::Notification& notification) {
    const std::string& name = notification.Name();
    if (name == CREATEWINDOW) {
        // The flying icons use the same name; only a hostage bar is ours.
        const auto* body = notification.BodyAs<UIWindow*>();
        auto* bar = body ? dynamic_cast<HostageHpProgressWindow*>(*body) : nullptr;
        if (!bar) return;
        auto it = m_Windows.find(bar->UID());
        if (it != m_Windows.end() && it->second.Get() != bar) Close(it->second.Get());
        m_Windows[bar->UID()] = engine::Handle<UIWindow>(bar);
    } else if (name == DESTROYWINODW) {
        const auto* uid = notification.BodyAs<std::string>();
        auto it = uid ? m_Windows.find(*uid) : m_Windows.end();
        if (it == m_Windows.end()) return;
        UIWindow* window = it->second.Get();
        m_Windows.erase(it);
        Close(window);
    } else if (name == ONINTERACTION) {
        const auto* uid = notification.BodyAs<std::string>();
        auto it = uid ? m_Windows.find(*uid) : m_Windows.end();
        if (it == m_Windows.end()) return;
        if (auto* bar = dynamic_cast<HostageHpProgressWindow*>(it->second.Get()))
            bar->OnHostageInteractive();
    } else if (name == DESTROYALLWINDOW) {
        CloseAllWindow();
    }
}

}  // namespace game
