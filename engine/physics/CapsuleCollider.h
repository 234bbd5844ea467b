#pragma once

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // total, caps included
    int direction = 1;    // axis: 0 x, 1 y, 2 z

    std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;
    glm::vec4 ShapeSize() const override {
        return {radius, height, static_cast<float>(direction), 0.0f};
    }
};

}  // namespace engine
