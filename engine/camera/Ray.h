#pragma once

#include <glm/glm.hpp>

#include <cmath>

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length

    Ray() = default;
    Ray(const glm::vec3& origin, const glm::vec3& direction)
        : origin(origin), direction(glm::normalize(direction)) {}
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// A plane through a point with a normal; Raycast finds where a ray crosses it.
struct Plane {
    glm::vec3 normal{0.0f, 0.0f, -1.0f};
    float distance = 0;  // signed distance of the plane from the origin along -normal

    Plane() = default;
    Plane(const glm::vec3& inNormal, const glm::vec3& inPoint)
        : normal(glm::normalize(inNormal)), distance(-glm::dot(normal, inPoint)) {}

    // False when the ray runs parallel to the plane or the crossing lies behind its origin.
    bool Raycast(const Ray& ray, float& enter) const {
        const float vdot = glm::dot(ray.direction, normal);
        const float ndot = -glm::dot(ray.origin, normal) - distance;
        if (std::fabs(vdot) < 1e-7f) {
            enter = 0;
            return false;
        }
        enter = ndot / vdot;
        return enter > 0;
    }
};

}  // namespace engine
