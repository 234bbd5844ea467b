#pragma once

#include "engine/physics/Bounds.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <memory>

class btCollisionShape;

namespace engine {

class Rigidbody;

// A collision shape on a scene object, on the object's layer. It follows its object: moving the
// object moves the collider before the next query or physics step.
class Collider : public Component {
public:
    bool isTrigger = false;  // hit by line casts, but bodies pass through
    glm::vec3 center{0.0f};  // in the object's local frame

    // The body that carries this collider: on the object itself or the nearest parent.
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider; empty while it is not in the world.
    Bounds bounds() const;

    // Makes the Bullet shape for the object's world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
    // The shape's own fields, compared with what was built.
    virtual glm::vec4 ShapeSize() const = 0;
    // Fields set right after adding count at once; later changes count from the next physics
    // step, or at once after Refresh (queries compare poses and layers only, to stay cheap).
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
};

}  // namespace engine
