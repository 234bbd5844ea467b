/*
 * Declares the link between notifications and the docker window, together with the names other
 * screens use to ask for a tab. The window is found on registration and is not owned here.
 */
#pragma once

#include "engine/mvc/Mediator.h"

namespace game {

class MainDockerWindow;

// Switches the docker's tabs on the jumps other screens ask for and plays its unlocks.
class MainDockerMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.MainDockerMediator";
    // This name and the next two carry a bool: true switches the tab on, false switches it off.
    static constexpr const char* OPENWEAPONWINDOW = "OPENWEAPONWINDOW";
    static constexpr const char* OPENCHALLENGEWINDOW = "OPENCHALLENGEWINDOW";
    static constexpr const char* OPENSTANDBYWINDOW = "OPENSTANDBYWINDOW";
    static constexpr const char* QUICKJUMP_RESPONSETODOCKER = "QUICKJUMP_RESPONSETODOCKER";
    // Not among this mediator's interests; the docker window sends this name itself when its shop
    // tab is already on.
    static constexpr const char* QUICKJUMP = "QUICKJUMP";

    explicit MainDockerMediator(const std::any& view);

    void OnRegister() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;

    // Stays null when the view is not a MainDockerWindow, and notifications are then ignored.
    MainDockerWindow* window = nullptr;
};

}  // namespace game
