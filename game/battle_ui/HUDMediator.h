/*
 * Declares the mediator between battle notifications and the HUD, with the notification names that
 * senders and the handler share. The three pointers are filled in OnRegister and are null before
 * it; OnRemove clears the window alone, which is enough to stop handling.
 */
#pragma once

#include "engine/mvc/Mediator.h"

#include <string>
#include <vector>

namespace game {

class BattleProxy;
class HUDWindow;
class TaskProxy;

// Routes the level's battle notifications to the HUD window and its components. A body of the
// wrong kind is ignored.
class HUDMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.HUDMediator";
    static constexpr const char* ONPLAYERCREATE = "ONPLAYERCREATE";
    static constexpr const char* TIMECOUNTDOWN = "TIMECOUNTDOWN";
    static constexpr const char* TIMEPROMPT = "TIMEPROMPT";
    static constexpr const char* REMAININGTIMEPROMPT = "REMAININGTIMEPROMPT";
    static constexpr const char* MIDDLEADDSCORE = "MIDDLEADDSCORE";
    static constexpr const char* DELETEALLPOINTER = "DELETEALLPOINTER";
    static constexpr const char* TREASURECHESTEFFECT = "TREASURECHESTEFFECT";
    static constexpr const char* MIDDLE_HINT = "MIDDLE_HINT";
    // The text has no underscores although the constant's name does, so a sender that writes the
    // literal must use "ONRESUREDIE".
    static constexpr const char* ON_RESURE_DIE = "ONRESUREDIE";

    explicit HUDMediator(const std::any& view);

    HUDWindow* window = nullptr;
    BattleProxy* battleProxy = nullptr;
    TaskProxy* taskProxy = nullptr;

    void OnRegister() override;
    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
};

}  // namespace game
