/*
 * Turns four show and hide notifications into ShowJoystick calls on the window found at
 * registration. While there is no such window, notifications are ignored.
 */
#include "game/battle_ui/JoystickMediator.h"

#include "game/battle_ui/JoystickWindow.h"

#include <glm/glm.hpp>

namespace game {

JoystickMediator::JoystickMediator(const std::any& view) : Mediator(NAME, view) {}

void JoystickMediator::OnRegister() {
    // The cast matches only a view stored as exactly UIWindow*; the dynamic_cast then checks the
    // real class, and either failure leaves the window null.
    const auto* view = std::any_cast<UIWindow*>(&ViewComponent());
    window = view ? dynamic_cast<JoystickWindow*>(*view) : nullptr;
}

void JoystickMediator::OnRemove() {
    window = nullptr;
}

std::vector<std::string> JoystickMediator::ListNotificationInterests() const {
    return {SHOW_JOYSTICK_LEFT, HIDE_JOYSTICK_LEFT, SHOW_JOYSTICK_RIGHT, HIDE_JOYSTICK_RIGHT};
}

void JoystickMediator::HandleNotification(const engine::Notification& notification) {
    if (!window) return;
    const std::string& name = notification.Name();
    const bool show = name == SHOW_JOYSTICK_LEFT || name == SHOW_JOYSTICK_RIGHT;
    const auto id = name == SHOW_JOYSTICK_LEFT || name == HIDE_JOYSTICK_LEFT
                        ? JoystickWindow::LEFT
                        : JoystickWindow::RIGHT;
    // Hiding needs no position, so it is handled before the body is read; a show without a vec2
    // body is dropped.
    if (!show) {
        window->ShowJoystick(false, id, glm::vec2(0.0f));
        return;
    }
    const auto* at = notification.BodyAs<glm::vec2>();
    if (!at) return;
    window->ShowJoystick(true, id, *at);
}

}  // namespace game
