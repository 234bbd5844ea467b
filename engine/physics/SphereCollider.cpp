/*
 * Builds a Bullet sphere from the largest absolute scale axis: radius 0.5 at scale (1, -3, 2)
 * gives 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    return std::make_unique<btSphereShape>(radius * std::max({s.x, s.y, s.z}));
}

}  // namespace engine
