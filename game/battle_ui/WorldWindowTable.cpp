/*
 * Tracks one window per uid through handles and closes windows through UIManager. Adopt replaces
 * the entries without closing the old windows, whereas Keep closes the one it displaces.
 */
#include "game/battle_ui/WorldWindowTable.h"

#include "framework/app/ui/UIManager.h"
#include "framework/app/ui/UIWindow.h"

namespace game {

namespace {

void CloseWindow(UIWindow* window) {
    if (!window) return;
    if (UIManager* ui = UIManager::Instance()) ui->CloseWindow(window);
}

}  // namespace

void WorldWindowTable::Adopt(const std::any& view) {
    windows.clear();
    if (const auto* map = std::any_cast<UIWindowMap>(&view))
        for (const auto& [uid, window] : *map) windows[uid] = engine::Handle<UIWindow>(window);
}

void WorldWindowTable::Keep(const std::string& uid, UIWindow* window) {
    // Keeping the same window again must not close it, hence the comparison.
    if (UIWindow* older = Find(uid); older && older != window) CloseWindow(older);
    windows[uid] = engine::Handle<UIWindow>(window);
}

UIWindow* WorldWindowTable::Find(const std::string& uid) const {
    auto it = windows.find(uid);
    return it == windows.end() ? nullptr : it->second.Get();
}

void WorldWindowTable::Close(const std::string& uid) {
    auto it = windows.find(uid);
    if (it == windows.end()) return;
    UIWindow* window = it->second.Get();
    // The entry goes before the window is closed, so code that closing sets off no longer finds
    // this uid.
    windows.erase(it);
    CloseWindow(window);
}

void WorldWindowTable::CloseAll() {
    // Closing may send notifications that reach us again: empty the table first.
    auto closing = std::move(windows);
    windows.clear();
    for (auto& [uid, h] : closing) CloseWindow(h.Get());
}

}  // namespace game
