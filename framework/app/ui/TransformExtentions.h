#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string>

namespace engine {
class Transform;
}

namespace game {

// Finds or makes a descendant by a "/"-separated path.
class TransformExtentions {
public:
    // Missing segments become new empty objects, each under the previous one at its default
    // local pose, named by the segment.
    static engine::Transform* GetOrAddTransform(engine::Transform* parent,
                                                const std::string& childName);
    // Then sets the world position and the world rotation from Euler degrees.
    static engine::Transform* GetOrAddTransform(engine::Transform* parent,
                                                const std::string& childName,
                                                const glm::vec3& position, const glm::vec3& roll);
    static engine::Transform* GetOrAddTransform(engine::Transform* parent,
                                                const std::string& childName,
                                                const glm::vec3& position,
                                                const glm::quat& rotation);
};

}  // namespace game
