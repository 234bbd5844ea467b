#pragma once

#include <glm/glm.hpp>

namespace app {

// The autopilot's thumb on the floating joystick. It touches the screen at a free point low on
// the left (the level shows the stick under the finger), drags towards the wanted tilt over a
// few frames and lifts once it has rested a while. Everything goes through the touchscreen, so
// the press reaches the input actions first and then the event system, as a finger does.
class JoystickFinger {
public:
    // Once per frame: `tilt` is the stick direction wanted (x right, y up on the screen), zero
    // to stand still.
    void Steer(const glm::vec2& tilt, float deltaSeconds);
    // Takes the thumb off the screen, if it is on it.
    void Lift();
    bool IsDown() const { return down; }

    static constexpr const char* Anchor = "Joystick/ControllerArea/LeftStickAnchor";
    static constexpr float Radius = 90;   // pixels from the press to the finger at full tilt
    static constexpr float Speed = 2400;  // pixels per second a thumb slides
    static constexpr float RestLift = 1;  // seconds at rest before the thumb lifts

private:
    bool PickHome();
    void MoveTo(const glm::vec2& point);

    bool down = false;
    bool pressedLastFrame = false;  // the stick shows under the finger the frame after a press
    glm::vec2 home{0.0f};           // where the touch began
    glm::vec2 at{0.0f};             // where the finger is
    float restTime = 0;             // seconds the finger has been back at home
    int homeChoice = 0;             // index of the free point to try next
};

}  // namespace app
