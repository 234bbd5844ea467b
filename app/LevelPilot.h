#pragma once

#include "engine/core/Handle.h"

#include <glm/vec3.hpp>

namespace engine {
class SceneObject;
}

namespace app {

// The runner's hands in a level, as a player's: once the player's figure stands in the scene,
// it holds the gamepad's left stick (what the on-screen stick writes) forward for 2 s, right for
// 2 s, lets go and reports how far the figure walked. It reads only the scene and acts only
// through input.
class LevelPilot {
public:
    // After each frame: looks, then queues the input of the next frame.
    void Tick(float deltaTime);

private:
    enum class Phase { Looking, Settling, Forward, Right, Coasting, Done };

    engine::SceneObject* FindPlayer() const;
    void Stick(float x, float y);

    Phase phase = Phase::Looking;
    float phaseTime = 0;  // seconds in the current phase
    engine::Handle<engine::SceneObject> player;
    glm::vec3 last{0.0f};
    float walked = 0;  // metres on the ground
};

}  // namespace app
