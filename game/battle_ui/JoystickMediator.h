/*
 * Declares the link between the press notifications and the joystick window; the name constants
 * serve both as the list of interests and as the values compared on arrival.
 */
#pragma once

#include "engine/mvc/Mediator.h"

#include <string>
#include <vector>

namespace game {

class JoystickWindow;

// Shows the joystick window's sticks on the level director's press notifications.
class JoystickMediator : public engine::Mediator {
public:
    static constexpr const char* NAME = "Game.JoystickMediator";
    static constexpr const char* SHOW_JOYSTICK_LEFT = "SHOW_JOYSTICK_LEFT";
    static constexpr const char* HIDE_JOYSTICK_LEFT = "HIDE_JOYSTICK_LEFT";
    static constexpr const char* SHOW_JOYSTICK_RIGHT = "SHOW_JOYSTICK_RIGHT";
    static constexpr const char* HIDE_JOYSTICK_RIGHT = "HIDE_JOYSTICK_RIGHT";

    explicit JoystickMediator(const std::any& view);

    // Set in OnRegister and cleared in OnRemove; null also when the view is not a JoystickWindow.
    JoystickWindow* window = nullptr;

    void OnRegister() override;
    void OnRemove() override;
    std::vector<std::string> ListNotificationInterests() const override;
    void HandleNotification(const engine::Notification& notification) override;
};

}  // namespace game
