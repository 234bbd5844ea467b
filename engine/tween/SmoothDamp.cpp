/*
 * Solves the spring's motion in closed form for one step of a scalar, and the vector forms run
 * that step on each component.
 */
#include "engine/tween/SmoothDamp.h"

#include <algorithm>
#include <cmath>

namespace engine {

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Written as a negated comparison so that a NaN step returns here as well.
    if (!(deltaTime > 0)) return current;
    const double omega = 2.0 / std::max(static_cast<double>(smoothTime), 0.0001);
    const double decay = std::exp(-omega * deltaTime);
    const double offset = static_cast<double>(current) - target;
    // Needs the velocity from before the step, so it comes ahead of the update below. From 0
    // toward 10 at rest, with smoothTime 1 and a step of 1, omega is 2, offset -10 and drift -20,
    // giving 10 - 30 * 0.135, about 5.9.
    const double drift = (velocity + omega * offset) * deltaTime;
    velocity = static_cast<float>((velocity - omega * drift) * decay);
    return static_cast<float>(target + (offset + drift) * decay);
}

glm::vec2 SmoothDamp(const glm::vec2& current, const glm::vec2& target, glm::vec2& velocity,
                     float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime)};
}

glm::vec3 SmoothDamp(const glm::vec3& current, const glm::vec3& target, glm::vec3& velocity,
                     float smoothTime, float deltaTime) {
    return {SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
            SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
            SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
}

}  // namespace engine
