#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

enum class ForceMode {
    Force,    // newtons, applied over the next physics step
    Impulse,  // newton-seconds, applied at once (velocity change = impulse / mass)
};

// A body simulated on the fixed step. It carries the colliders of its object and of children
// that have no body of their own. Dynamic bodies write their pose back to the object after
// each step; kinematic ones follow the object.
class Rigidbody : public Component {
public:
    float mass = 1.0f;  // kg
    bool isKinematic = false;
    bool useGravity = true;
    bool freezeRotation = false;

    glm::vec3 velocity() const;
    void SetVelocity(const glm::vec3& v);
    void AddForce(const glm::vec3& force, ForceMode mode = ForceMode::Force);
    // Rebuilds at once; changed fields are also picked up by the next step or velocity call.
    void Refresh();

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;

private:
    friend class PhysicsWorld;
    glm::vec3 pendingVelocity{0.0f};  // held while the body is not in the world
};

}  // namespace engine
