#pragma once

namespace engine {

// Makes "BoxCollider", "SphereCollider", "CapsuleCollider" and "Rigidbody" available to
// template and scene files.
void RegisterPhysicsComponents();

}  // namespace engine
