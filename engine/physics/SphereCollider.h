#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;  // metres, scaled by the largest axis of the object's scale

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeSize() const override { return {radius, 0.0f, 0.0f, 0.0f}; }
};

}  // namespace engine
