/*
 * Follows the flying-reward windows from opening to closing through two notifications whose body
 * is the window. Opening files the window under its UID; closing looks that UID up, drops the
 * entry and has the UI manager close the window.
 */
#include "game/data/ui/CollectEffectMediator.h"

#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"
#include "game/data/ui/CollectEffectWindow.h"

namespace game {

namespace {

CollectEffectWindow* EffectOf(const engine::Notification& n) {
    // Null for a body of another type, a null window or a window of another class.
    const auto* window = n.BodyAs<UIWindow*>();
    return window ? dynamic_cast<CollectEffectWindow*>(*window) : nullptr;
}

void Close(UIWindow* window) {
    if (!window) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(window);
}

}  // namespace

CollectEffectMediator::CollectEffectMediator(const std::any& view) : Mediator(NAME, view) {}

std::vector<std::string> CollectEffectMediator::ListNotificationInterests() const {
    return {CREATEWINDOW, CLOSEWINDOW};
}

void CollectEffectMediator::HandleNotification(const engine::Notification& notification) {
    CollectEffectWindow* effect = EffectOf(notification);
    if (!effect) return;  // tip windows use the same names
    auto it = m_Progress.find(effect->UID);
    if (notification.Name() == CREATEWINDOW) {
        if (it != m_Progress.end()) {
            UIWindow* recorded = it->second.Get();
            // Dropped before Close, so a notification sent during closing finds no entry.
            m_Progress.erase(it);
            if (recorded != effect) Close(recorded);
        }
        m_Progress[effect->UID] = engine::Handle<UIWindow>(effect);
    } else if (notification.Name() == CLOSEWINDOW) {
        // A second "CLOSEWINDOW" for the same window ends here.
        if (it == m_Progress.end()) return;
        UIWindow* recorded = it->second.Get();
        m_Progress.erase(it);
        Close(recorded);
    }
}

}  // namespace game
