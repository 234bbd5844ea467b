/*
 * Turns the capsule fields and the object's world scale into Bullet's capsule for the chosen axis.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 s = glm::abs(scale);
    const int axis = std::clamp(direction, 0, 2);
    const float along = s[axis];
    // The larger cross scale wins, which keeps the section round: radius 0.5, height 2, direction
    // 1 and scale (1, 3, 2) give r = 1 and cylinder = 6 - 2 = 4.
    const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    const float r = radius * across;
    // Bullet's height is the cylinder part only.
    const float cylinder = std::max(0.0f, height * along - 2.0f * r);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace engine
