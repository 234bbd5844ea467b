/*
 * Tracks open tip windows by UID. Windows handed over at registration and those announced by
 * "CREATETIPS" go into one map, and "CLOSEWINDOW" takes the entry out and closes its window
 * through the UI manager. Notifications about other window classes are ignored.
 */
#include "game/data/ui/CommonTipsMediator.h"

#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "game/data/ui/CommonTipsWindow.h"

namespace game {

namespace {

// The body must hold a UIWindow*; a null pointer in it gives null as well.
CommonTipsWindow* TipOf(const engine::Notification& n) {
    const auto* window = n.BodyAs<UIWindow*>();
    return window ? dynamic_cast<CommonTipsWindow*>(*window) : nullptr;
}

void Close(UIWindow* window) {
    if (!window) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(window);
}

}  // namespace

CommonTipsMediator::CommonTipsMediator(const std::any& view) : Mediator(NAME, view) {}

// A view component of another type leaves the map empty, since any_cast on a pointer returns null
// instead of throwing.
void CommonTipsMediator::OnRegister() {
    if (const auto* map = std::any_cast<UIWindowMap>(&ViewComponent()))
        for (const auto& [uid, window] : *map) m_Progress[uid] = engine::Handle<UIWindow>(window);
}

std::vector<std::string> CommonTipsMediator::ListNotificationInterests() const {
    return {CREATETIPS, CLOSEWINDOW};
}

void CommonTipsMediator::HandleNotification(const engine::Notification& notification) {
    CommonTipsWindow* tip = TipOf(notification);
    if (!tip) return;  // effect windows use the same names
    if (notification.Name() == CREATETIPS) {
        auto it = m_Progress.find(tip->UID);
        if (it != m_Progress.end() && it->second.Get()) Close(tip);
        m_Progress[tip->UID] = engine::Handle<UIWindow>(tip);
    } else if (notification.Name() == CLOSEWINDOW) {
        auto it = m_Progress.find(tip->UID);
        if (it == m_Progress.end()) return;
        UIWindow* recorded = it->second.Get();
        // Removed before closing, so a repeated "CLOSEWINDOW" for this UID does nothing.
        m_Progress.erase(it);
        Close(recorded);
    }
}

}  // namespace game
