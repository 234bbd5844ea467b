#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

// Effects of shots, hits and skills: pooled copies taken from the asset cache at once (a
// template not cached gives nothing, and the effect is skipped).
class CombatEffects {
public:
    // A copy at the pose, or null when the template is not cached (or the path is empty).
    static engine::SceneObject* Place(const std::string& path, const glm::vec3& position,
                                      const glm::quat& rotation);
    // The same, back to its pool after `delay` seconds of real time.
    static void PlaceTimed(const std::string& path, const glm::vec3& position,
                           const glm::quat& rotation, float delay);
    // Back to its pool after `delay` seconds of real time.
    static void RecycleAfter(engine::SceneObject* copy, float delay);
    // Back to its pool after `delay` seconds of game time, unless it went back already.
    static void RecycleAfterGameTime(engine::SceneObject* copy, float delay);
    // Back to its pool now; nothing for null.
    static void Recycle(engine::SceneObject* copy);
};

}  // namespace game
