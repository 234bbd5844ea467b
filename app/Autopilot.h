#pragma once

#include "app/JoystickFinger.h"
#include "app/PilotSight.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace app {

// Plays a level the way a person would: it looks at the scene and the HUD (PilotSight) and
// walks with its thumb on the floating joystick, nothing more. In order: an enemy too close is
// backed away from and one near is fought where the hero stands; else the objective of the task
// the mission panel shows is walked to (a hostage touched, an occupy flag stood on until its bar
// is done, loot walked over, an arrow of the HUD followed); else the nearest enemy or crystal is
// approached until it is in reach. A gun that covers only what is ahead takes nothing behind
// the hero: when the body (which turns to what the gun is on) looks at no enemy, the thumb tilts
// the stick towards the one to fight for a moment and rests. Each time the hero has cleared what it
// saw it reports how far it walked. The hero aims and fires by itself; the pilot taps the HUD's
// fury button with another finger (through the event system, at its screen position) whenever it is
// live. "idle" never touches the screen in a level.
class Autopilot {
public:
    enum class Mode { Play, Idle };

    explicit Autopilot(Mode mode) : mode(mode) {}
    static bool Parse(const std::string& text, Mode& mode);

    // Once per frame, before the frame runs.
    void Tick(float deltaSeconds);

    static constexpr const char* FuryButton = "CommonHUD/Panel/FuryButton/Button";

private:
    struct Plan {
        std::string name = "wait";
        glm::vec2 want{0.0f};  // flat direction in the world (x, z), unit or zero
        const PilotSight::Thing* about = nullptr;
    };

    void PressFuryWhenLive();
    const PilotSight::Thing* ChooseObjective(const PilotSight& sight) const;
    Plan Decide(const PilotSight& sight, float deltaSeconds);
    void HoldAt(const PilotSight& sight, const PilotSight::Thing& objective, float deltaSeconds);
    void FaceTheTarget(const PilotSight& sight, Plan& plan, float deltaSeconds);
    glm::vec2 AroundWalls(const PilotSight& sight, const glm::vec2& want);
    void Forget();

    Mode mode;
    JoystickFinger finger;
    glm::vec3 lastPosition{0.0f};
    float stuckTime = 0;   // seconds the hero has not moved while steered
    float detourTime = 0;  // seconds left of a sideways detour
    float detourSign = 1;
    float aroundSign = 1;   // the side last taken round an obstacle
    float crystalFire = 0;  // seconds spent firing at a crystal from where the hero stands
    float aimHold = 0;      // seconds left standing still after turning to a target
    float turnRest = 0;     // seconds before the next turn to a target
    std::string lastPlan;
    float walked = 0;  // metres on the ground since the hero appeared
    bool seenHero = false;

    // What this level's player remembers of its objectives.
    std::vector<const engine::SceneObject*> reached;  // hostages touched
    std::vector<const engine::SceneObject*> taken;    // flags whose bar filled
    const engine::SceneObject* holding = nullptr;     // the objective stood at
    float holdTime = 0;                               // seconds at it
    bool barSeen = false;                             // its occupy bar showed meanwhile
    std::string panelAtHold;                          // the mission panel when the hold began
};

}  // namespace app
