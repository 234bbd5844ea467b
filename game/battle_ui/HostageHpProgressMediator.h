/*
 * Declares the notification names that open, close and update hostage bars, and the mediator that
 * answers them through a table of windows.
 */
#pragma once

#include "engine/mvc/Mediator.h"
#include "game/battle_ui/WorldWindowTable.h"

#include <string>
#include <vector>

namespace game {

// Keeps the hostages' floating health bars by hostage uid, one each.
class HostageHpProgressMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.HostageHpProgressMediator";
    static constexpr const char* CREATEWINDOW = "CREATEWINDOW";
    // Sent by the bar itself with its hostage's uid when the hostage dies.
    static constexpr const char* DESTROYWINODW = "DESTROYWINODW";
    static constexpr const char* DESTROYALLWINDOW = "DESTROYALLWINDOW";
    static constexpr const char* ONINTERACTION = "ONINTERACTION";

    explicit HostageHpProgressMediator(const std::any& view);

    // Has to stay declared before m_Windows, which is bound to this table's map as the members are
    // initialised in order.
    WorldWindowTable table;
    // Its windows by uid.
    std::map<std::string, engine::Handle<UIWindow>>& m_Windows = table.windows;

    void OnRegister() override;
    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
    void CloseAllWindow();
};

}  // namespace game
