#pragma once

#include <glm/glm.hpp>

#include <string>

namespace engine {

class InputAction;

// The devices (keyboard, mouse, touchscreen, gamepad) as control values by path, and the input
// update that feeds enabled actions. Tests, the runner and on-screen controls inject events;
// they apply at the next input phase of the frame, in the order queued. Touches and the left
// mouse button also reach the UI's event system, after the actions have seen them.
class InputSystem {
public:
    enum class TouchPhase { Began, Moved, Ended };

    static void Install();  // hooks the input update into the frame; also done on first use

    static void QueueKey(const std::string& key, bool down);             // "w", "escape"
    static void QueueMouseMove(const glm::vec2& position);               // screen pixels
    static void QueueMouseButton(const std::string& button, bool down);  // "leftButton"
    static void QueueMouseScroll(const glm::vec2& delta);
    static void QueueTouch(TouchPhase phase, const glm::vec2& position);        // the primary touch
    static void QueueControl(const std::string& path, const glm::vec2& value);  // any control

    static glm::vec2 ReadControl(const std::string& path);
    // The control's value slot, valid for the whole run (it rests at zero until the control
    // moves): bindings resolve their path once and read the slot every frame.
    static const glm::vec2* ResolveControl(const std::string& path);
    // Device and control names are matched without regard to case.
    static std::string NormalizePath(const std::string& path);

    // One input update: per-frame deltas back to zero, then the queued events.
    static void Update();

private:
    friend class InputAction;
    static void Register(InputAction* action);
    static void Unregister(InputAction* action);
};

}  // namespace engine
