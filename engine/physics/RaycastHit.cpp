/*
 * Resolves a hit to one scene object; a hit with both pointers null gives null.
 */
#include "engine/physics/RaycastHit.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

SceneObject* RaycastHit::sceneObject() const {
    if (rigidbody) return rigidbody->sceneObject();
    return collider ? collider->sceneObject() : nullptr;
}

}  // namespace engine
