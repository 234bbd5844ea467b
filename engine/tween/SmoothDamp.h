#pragma once

#include <glm/glm.hpp>

namespace engine {

// Critically damped smoothing toward a target that may move: call once per frame with the
// frame's step; `velocity` is the caller's state between calls (start it at 0). The value
// follows the exact critically damped spring, so many small steps land where one long step
// would. smoothTime: seconds to about reach the target (floored at 0.0001); a step of 0 or less
// changes nothing. Vectors move per component, each with its own velocity.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity,
                     float smoothTime, float deltaTime);
glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime);

}  // namespace engine
