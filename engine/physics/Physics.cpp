/*
 * Forwards each static call to the one PhysicsWorld, which is created by the first call that needs
 * it; no state is kept here.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask) {
    return PhysicsWorld::Get().Linecast(start, end, layerMask, nullptr);
}

bool Physics::Linecast(const glm::vec3& start, const glm::vec3& end, RaycastHit& hit,
                       int layerMask) {
    // Cleared up front because the world writes the hit only on success: after a miss the caller
    // finds a default RaycastHit, not the previous one.
    hit = RaycastHit{};
    return PhysicsWorld::Get().Linecast(start, end, layerMask, &hit);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    PhysicsWorld::Get().IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return PhysicsWorld::Get().GetIgnoreLayerCollision(layer1, layer2);
}

glm::vec3 Physics::gravity() {
    return PhysicsWorld::Get().gravity();
}

void Physics::SetGravity(const glm::vec3& g) {
    PhysicsWorld::Get().SetGravity(g);
}

// Switching off only stops the counting; the totals stay until ResetCounters.
void Physics::EnableCounters(bool on) {
    PhysicsWorld::Get().countersOn = on;
}

const PhysicsCounters& Physics::Counters() {
    return PhysicsWorld::Get().counters;
}

void Physics::ResetCounters() {
    PhysicsWorld::Get().counters = {};
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}

}  // namespace engine
