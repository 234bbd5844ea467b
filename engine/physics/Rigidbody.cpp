/*
 * Forwards body calls to the PhysicsWorld singleton, which finds the body by this component's
 * address, and enters or leaves that world with the enable hooks.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

glm::vec3 Rigidbody::velocity() const {
    return PhysicsWorld::Get().Velocity(this);
}

void Rigidbody::SetVelocity(const glm::vec3& v) {
    if (!PhysicsWorld::Get().HasBody(this)) {
        pendingVelocity = v;
        return;
    }
    PhysicsWorld::Get().SetVelocity(this, v);
}

void Rigidbody::AddForce(const glm::vec3& force, ForceMode mode) {
    PhysicsWorld::Get().AddForce(this, force, mode);
}

void Rigidbody::Refresh() {
    // Without this test a mere parent change would enter a disabled body into the world.
    if (!isActiveAndEnabled()) return;
    PhysicsWorld::Get().RemoveBody(this);
    PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().AddBody(this);
}

void Rigidbody::OnDisable() {
    PhysicsWorld::Get().RemoveBody(this);
}

void Rigidbody::OnTransformParentChanged() {
    Refresh();
}

}  // namespace engine
