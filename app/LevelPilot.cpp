/*
 * Walks the player's figure through a fixed script by writing the left stick, and traces the
 * distance covered. Tick is a state machine that moves on by at most one phase per call. The stick
 * is queued only on a change of phase, not on every frame. The figure is held by a handle that is
 * resolved again each tick, so a figure that is gone sends the script back to its search.
 */
#include "app/LevelPilot.h"

#include "engine/core/Trace.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"

#include <glm/geometric.hpp>

namespace app {
namespace {

constexpr const char* kLeftStick = "<Gamepad>/leftStick";
constexpr float kSettle = 0.5f;  // seconds of standing before the walk
constexpr float kLeg = 2.0f;     // seconds per direction

}  // namespace

engine::SceneObject* LevelPilot::FindPlayer() const {
    // The figure a player sees: the active body on the player's layer.
    const int layer = engine::Layers::NameToLayer("Player");
    if (layer < 0) return nullptr;
    for (engine::Rigidbody* body : engine::SceneWorld::Get().FindObjectsOfType<engine::Rigidbody>())
        if (body->sceneObject()->layer() == layer) return body->sceneObject();
    return nullptr;
}

void LevelPilot::Stick(float x, float y) {
    engine::InputSystem::QueueControl(kLeftStick, {x, y});
}

void LevelPilot::Tick(float deltaTime) {
    if (phase == Phase::Done) return;
    if (phase == Phase::Looking) {
        if (engine::SceneObject* found = FindPlayer()) {
            player = found;
            phase = Phase::Settling;
            phaseTime = 0;
        }
        return;
    }
    engine::SceneObject* figure = player.Get();
    if (!figure) {
        phase = Phase::Looking;  // the level went away: look again
        return;
    }
    const glm::vec3 now = figure->transform().position();
    // Settling only fills last, which may still hold the origin or an earlier figure's place;
    // counting that jump would spoil the total. Height is left out, so a fall adds nothing.
    if (phase != Phase::Settling)
        walked += glm::length(glm::vec3(now.x - last.x, 0, now.z - last.z));
    last = now;
    phaseTime += deltaTime;
    switch (phase) {
        case Phase::Settling:
            if (phaseTime >= kSettle) {
                phase = Phase::Forward;
                phaseTime = 0;
                Stick(0, 1);
            }
            break;
        case Phase::Forward:
            // Time past the limit is dropped, not carried over: with ticks of 0.3 s this leg ends
            // on the seventh, at 2.1 s, and the next starts from 0.
            if (phaseTime >= kLeg) {
                phase = Phase::Right;
                phaseTime = 0;
                Stick(1, 0);
            }
            break;
        case Phase::Right:
            if (phaseTime >= kLeg) {
                phase = Phase::Coasting;
                phaseTime = 0;
                Stick(0, 0);
            }
            break;
        case Phase::Coasting:
            // The stick is already back at zero, but the slide to a stop still counts towards
            // walked.
            if (phaseTime >= kSettle) {
                phase = Phase::Done;
                engine::Trace::Event("pilot", "walked {:.1f} m", walked);
            }
            break;
        default:
            break;
    }
}

}  // namespace app
