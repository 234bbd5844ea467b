/*
 * Keeps PhysicsWorld in step with the component: enabling adds the collider, disabling removes it,
 * and a new parent adds it afresh.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

#include <btBulletCollisionCommon.h>

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    return sceneObject() ? sceneObject()->GetComponentInParent<Rigidbody>() : nullptr;
}

Bounds Collider::bounds() const {
    return PhysicsWorld::Get().ColliderBounds(this);
}

void Collider::Refresh() {
    if (!isActiveAndEnabled()) return;
    // AddCollider ignores a collider it already holds, so without this removal neither new fields
    // nor a new carrying body would be picked up here.
    PhysicsWorld::Get().RemoveCollider(this);
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnEnable() {
    PhysicsWorld::Get().AddCollider(this);
}

void Collider::OnDisable() {
    PhysicsWorld::Get().RemoveCollider(this);
}

void Collider::OnTransformParentChanged() {
    Refresh();  // the carrying body may have changed
}

}  // namespace engine
