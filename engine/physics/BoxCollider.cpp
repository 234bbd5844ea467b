#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
    const glm::vec3 half = glm::abs(size * scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet keeps the margin inside the box; thin walls need a margin below their half size.
    shape->setMargin(std::min(0.04f, std::min(half.x, std::min(half.y, half.z)) * 0.5f));
    return shape;
}

}  // namespace engine
