#pragma once

#include "app/JoystickFinger.h"

#include <glm/glm.hpp>

#include <string>

namespace app {

// Plays a level the way a person would: it looks at the scene (the hero and the bodies on the
// "Enemy" layer) and walks with its thumb on the floating joystick, nothing more. Each time the
// hero has cleared what it saw it reports how far it walked. The hero aims and fires by itself;
// the pilot walks towards the nearest enemy until it is in reach and backs off when one comes too
// close, and taps the HUD's fury button with another finger (through the event system, at its
// screen position) whenever it is live. "idle" never touches the screen in a level.
class Autopilot {
public:
    enum class Mode { Play, Idle };

    explicit Autopilot(Mode mode) : mode(mode) {}
    static bool Parse(const std::string& text, Mode& mode);

    // Once per frame, before the frame runs.
    void Tick(float deltaSeconds);

    static constexpr const char* FuryButton = "CommonHUD/Panel/FuryButton/Button";

private:
    void PressFuryWhenLive();

    Mode mode;
    JoystickFinger finger;
    glm::vec3 lastPosition{0.0f};
    float stuckTime = 0;   // seconds the hero has not moved while steered
    float detourTime = 0;  // seconds left of a sideways detour
    float detourSign = 1;
    std::string lastPlan;
    float walked = 0;  // metres on the ground since the hero appeared
    bool seenHero = false;
};

}  // namespace app
