/*
 * Mirrors the scene's colliders and rigid bodies in a Bullet world and carries poses both ways. A
 * collider is either standalone, with its own static object, or a child of one body's compound
 * shape. Sync pushes scene changes into Bullet before a step or query; Step then simulates and
 * writes the dynamic bodies' poses back. Changes to a body's members follow one pattern: DropBody,
 * edit the list, BuildBody. Entries are heap objects whose addresses sit in lists, body members
 * and Bullet user pointers, so erasing one means unlisting it too.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/SceneObject.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <chrono>

namespace engine {
namespace {

// The tags are stored as the user index of a Bullet object and tell ResolveHit which entry type
// its untyped user pointer leads to.
constexpr int kColliderTag = 1;
constexpr int kBodyTag = 2;

btVector3 ToBt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
glm::quat ToGlm(const btQuaternion& q) {
    // The glm constructor takes w first while Bullet's takes it last; mixing them up compiles and
    // gives a wrong rotation.
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}
btTransform ToBt(const glm::vec3& p, const glm::quat& r) {
    return btTransform(ToBt(r), ToBt(p));
}

// Fixed colliders and kinematic bodies never push each other: their pairs stay out of the pair
// cache, so Bullet spends no contact work on a wall standing on the floor.
struct MovingPairFilter : btOverlapFilterCallback {
    // An installed callback replaces Bullet's own group and mask test, so that test is repeated
    // here first: each side's group must meet the other's mask.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
            !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
            return false;
        const auto* oa = static_cast<const btCollisionObject*>(a->m_clientObject);
        const auto* ob = static_cast<const btCollisionObject*>(b->m_clientObject);
        return !oa->isStaticOrKinematicObject() || !ob->isStaticOrKinematicObject();
    }
};

// The pair cache holds a bare pointer to this, and each world that MakeWorld builds uses the same
// one; it carries no state.
MovingPairFilter movingPairs;

}  // namespace

// A closest-hit cast that sees colliders by their own layer, also inside a body's compound.
struct LayerRayCallback : btCollisionWorld::ClosestRayResultCallback {
    LayerRayCallback(const PhysicsWorld& w, const btVector3& from, const btVector3& to, int mask)
        : ClosestRayResultCallback(from, to), world(w), layerMask(mask) {
        // One-way filter: the object's group against our mask only.
        m_collisionFilterGroup = -1;
        m_collisionFilterMask = mask;
    }
    // Returning the unchanged closest fraction rejects a hit without shortening the ray, so
    // colliders behind it can still be found. A body with colliders on layers 0 and 3 has group 9
    // and passes the outer filter for mask 8; here its child on layer 0 gives 8 & 1 = 0 and is
    // skipped, while the child on layer 3 gives 8 and counts.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorld) override {
        // For a compound, Bullet reports the child's index as the triangle index; a plain shape
        // can come without shape info, hence the -1.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world.ResolveHit(r.m_collisionObject, child);
        if (!c || !(layerMask & (1 << c->sceneObject()->layer()))) return m_closestHitFraction;
        hitCollider = c;
        return ClosestRayResultCallback::addSingleResult(r, normalInWorld);
    }
    const PhysicsWorld& world;
    int layerMask;
    Collider* hitCollider = nullptr;
};

// Records each transform from the first one up to, but not including, stop, together with its pose
// stamp; a null stop runs to the root. When both are the same transform the record is empty. Links
// beyond Inline spill into far.
void PhysicsWorld::PoseWatch::Capture(const Transform* from, const Transform* stop) {
    depth = 0;
    far.clear();
    for (const Transform* t = from; t && t != stop; t = t->parent(), ++depth) {
        const Link l{t, t->PoseStamp()};
        if (depth < Inline)
            near[depth] = l;
        else
            far.push_back(l);
    }
}

// This copy tells what the Bullet shape was built from. FieldsChanged compares against it exactly,
// so a build that did not retake it would be repeated by the next field check.
void PhysicsWorld::ColliderEntry::TakeFields() {
    size = collider->ShapeSize();
    center = collider->center;
    trigger = collider->isTrigger;
}

bool PhysicsWorld::ColliderEntry::FieldsChanged() const {
    return size != collider->ShapeSize() || center != collider->center ||
           trigger != collider->isTrigger;
}

void PhysicsWorld::BodyEntry::TakeFields() {
    mass = rb->mass;
    kinematic = rb->isKinematic;
    gravity = rb->useGravity;
    frozen = rb->freezeRotation;
}

bool PhysicsWorld::BodyEntry::FieldsChanged() const {
    return mass != rb->mass || kinematic != rb->isKinematic || gravity != rb->useGravity ||
           frozen != rb->freezeRotation;
}

PhysicsWorld& PhysicsWorld::Get() {
    // Never destroyed: components may still leave the world during static destruction.
    static PhysicsWorld* instance = new PhysicsWorld();
    return *instance;
}

PhysicsWorld::PhysicsWorld() {
    // All bits set: at the start every layer collides with every other and with itself.
    std::fill(std::begin(layerCollides), std::end(layerCollides), ~0u);
    MakeWorld();
    Runtime& rt = Runtime::Get();
    rt.AddHook(FramePass::Physics, "Physics", [this] { Step(Time::fixedDeltaTime()); });
    // Clear leaves gravityValue alone, so a reset sets the default afterwards, on the Bullet world
    // that Clear has just made.
    rt.AddResetListener([this] {
        Clear();
        SetGravity({0.0f, -9.81f, 0.0f});
    });
}

void PhysicsWorld::MakeWorld() {
    // The world points at the other four and the dispatcher at the config, so they are destroyed
    // in reverse order of creation before a new set is made. On the first call all are null.
    world.reset();
    solver.reset();
    broadphase.reset();
    dispatcher.reset();
    config.reset();
    config = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher = std::make_unique<btCollisionDispatcher>(config.get());
    broadphase = std::make_unique<btDbvtBroadphase>();
    solver = std::make_unique<btSequentialImpulseConstraintSolver>();
    world = std::make_unique<btDiscreteDynamicsWorld>(dispatcher.get(), broadphase.get(),
                                                      solver.get(), config.get());
    world->setGravity(ToBt(gravityValue));
    world->getPairCache()->setOverlapFilterCallback(&movingPairs);
    // Only awake objects get their bounds refreshed each step; fixed colliders sleep and are
    // refreshed when a sync moves them.
    world->setForceUpdateAllAabbs(false);
}

// Forgets every body and collider and starts over. They have to leave through the old Bullet
// world, so MakeWorld comes last. A component that outlives this can still be removed later: its
// entry is not found and nothing happens.
void PhysicsWorld::Clear() {
    std::fill(std::begin(layerCollides), std::end(layerCollides), ~0u);
    for (auto& [rb, b] : bodies) DropBody(*b);
    for (auto& [c, e] : colliders) DropStandalone(*e);
    bodies.clear();
    colliders.clear();
    colliderList.clear();
    bodyList.clear();
    anyFresh = false;
    // A new Bullet world: an emptied one keeps the traces of its past (pair order, the
    // broadphase's rolling passes), so the same scene would no longer move the same way.
    MakeWorld();
}

// Keeps the other entries in the order they were added, which is the order in which Sync walks
// them.
void PhysicsWorld::Unlist(ColliderEntry* e) {
    colliderList.erase(std::remove(colliderList.begin(), colliderList.end(), e),
                       colliderList.end());
}

void PhysicsWorld::Unlist(BodyEntry* b) {
    bodyList.erase(std::remove(bodyList.begin(), bodyList.end(), b), bodyList.end());
}

void PhysicsWorld::SetGravity(const glm::vec3& g) {
    gravityValue = g;
    world->setGravity(ToBt(g));
    // Bullet's own setGravity passes over sleeping bodies, so each live body that uses gravity
    // gets the value here as well.
    for (auto& [rb, b] : bodies)
        if (b->body && rb->useGravity) b->body->setGravity(ToBt(g));
}

// --- colliders -------------------------------------------------------------------------------

void PhysicsWorld::AddCollider(Collider* collider) {
    if (colliders.count(collider)) return;
    auto entry = std::make_unique<ColliderEntry>();
    entry->collider = collider;
    entry->owner = collider->sceneObject();
    entry->TakeFields();
    ColliderEntry& e = *entry;
    // Makes the next Sync look even if no pose, parent or layer has changed, so that fields set
    // right after adding are noticed.
    anyFresh = true;
    colliders.emplace(collider, std::move(entry));
    colliderList.push_back(&e);
    // Triggers never join a body, because contact response is switched per Bullet object and not
    // per child shape. A body that is not registered yet counts as none; AddBody fetches the
    // collider later.
    Rigidbody* rb = collider->isTrigger ? nullptr : collider->attachedRigidbody();
    auto it = rb ? bodies.find(rb) : bodies.end();
    if (it != bodies.end()) {
        BodyEntry& b = *it->second;
        // The old body has to go first: BuildBody replaces the compound that a live body would
        // still be using, and it restores the velocity that DropBody saves.
        DropBody(b);
        b.colliders.push_back(&e);
        BuildBody(b);
    } else {
        MakeStandalone(e);
    }
}

void PhysicsWorld::RemoveCollider(const Collider* collider) {
    auto it = colliders.find(collider);
    if (it == colliders.end()) return;
    ColliderEntry& e = *it->second;
    if (BodyEntry* b = e.body) {
        // Rebuilding without this collider renumbers the remaining children. When the last one
        // leaves, the body stays in the world with an empty shape.
        DropBody(*b);
        b->colliders.erase(std::remove(b->colliders.begin(), b->colliders.end(), &e),
                           b->colliders.end());
        e.body = nullptr;
        BuildBody(*b);
    } else {
        DropStandalone(e);
    }
    Unlist(&e);
    colliders.erase(it);
}

void PhysicsWorld::MakeStandalone(ColliderEntry& e) {
    const Transform& t = e.collider->sceneObject()->transform();
    e.body = nullptr;
    e.childIndex = -1;
    e.shapeScale = t.lossyScale();
    e.shape = e.collider->CreateShape(e.shapeScale);
    e.object = std::make_unique<btCollisionObject>();
    e.object->setCollisionShape(e.shape.get());
    e.object->setUserPointer(&e);
    e.object->setUserIndex(kColliderTag);
    // Colliders without a body only block; they never move by physics.
    int flags = e.object->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
    if (e.collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    e.object->setCollisionFlags(flags);
    const glm::quat r = t.rotation();
    // The centre is scaled, rotated and then moved: position (5, 0, 0), scale (2, 1, 1), no
    // rotation and centre (1, 0, 0) put the shape at (7, 0, 0).
    e.object->setWorldTransform(ToBt(t.position() + r * (e.collider->center * e.shapeScale), r));
    e.layer = e.collider->sceneObject()->layer();
    e.object->setActivationState(ISLAND_SLEEPING);
    // The layer becomes a single group bit, 8 for layer 3. The full mask accepts everything, so
    // refusing a layer is up to the bodies' masks.
    world->addCollisionObject(e.object.get(), 1 << e.layer, -1);
    // Watched up to the root, since a move of any ancestor moves the collider.
    e.watch.Capture(&t, nullptr);
}

void PhysicsWorld::DropStandalone(ColliderEntry& e) {
    // Clear calls this for each collider; one that is part of a body has no object of its own and
    // is left to DropBody.
    if (!e.object) return;
    world->removeCollisionObject(e.object.get());
    e.object.reset();
    e.shape.reset();
}

void PhysicsWorld::SyncStandalone(ColliderEntry& e, bool fields) {
    const SceneObject* o = e.owner;
    const Transform& t = o->transform();
    // Field edits count only when fields are asked for or while the entry is fresh; a pose sync
    // leaves them for later. A scale change is no field edit: it shows up as a move and is handled
    // below.
    const bool reshaped = (fields || e.fresh) &&
                          (e.size != e.collider->ShapeSize() || e.center != e.collider->center);
    const bool moved = reshaped || e.watch.Changed(&t, nullptr);
    if (!moved && e.layer == o->layer()) return;
    if (moved) {
        const glm::vec3 scale = t.lossyScale();
        if (scale != e.shapeScale || reshaped) {
            e.TakeFields();
            // The object leaves the world while its shape is swapped, so Bullet drops the pairs
            // made with the old shape before that shape is freed.
            world->removeCollisionObject(e.object.get());
            e.shapeScale = scale;
            e.shape = e.collider->CreateShape(scale);
            e.object->setCollisionShape(e.shape.get());
            world->addCollisionObject(e.object.get(), 1 << o->layer(), -1);
        }
        const glm::quat r = t.rotation();
        e.object->setWorldTransform(ToBt(t.position() + r * (e.collider->center * scale), r));
        // The step does not refresh the bounds of sleeping objects, so without this call casts and
        // bodies would look for the collider at its old place.
        world->updateSingleAabb(e.object.get());
        e.watch.Capture(&t, nullptr);
    }
    e.layer = o->layer();
    // The ray's first filter reads the group from the proxy; left alone, it would still test the
    // old layer's bit.
    if (btBroadphaseProxy* proxy = e.object->getBroadphaseHandle())
        proxy->m_collisionFilterGroup = 1 << e.layer;
}

// --- bodies ----------------------------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (bodies.count(rb)) return;
    auto entry = std::make_unique<BodyEntry>();
    entry->rb = rb;
    entry->owner = rb->sceneObject();
    BodyEntry& b = *entry;
    anyFresh = true;
    b.TakeFields();
    bodies.emplace(rb, std::move(entry));
    bodyList.push_back(&b);
    // Takes over the registered colliders whose nearest body is this one. Those under a nearer
    // body stay there, and those not registered yet join through AddCollider.
    for (Collider* c : rb->sceneObject()->GetComponentsInChildren<Collider>(true)) {
        auto it = colliders.find(c);
        if (it == colliders.end() || c->isTrigger || c->attachedRigidbody() != rb) continue;
        ColliderEntry& e = *it->second;
        if (e.body) {  // moves over from a body higher up
            BodyEntry* old = e.body;
            DropBody(*old);
            old->colliders.erase(std::remove(old->colliders.begin(), old->colliders.end(), &e),
                                 old->colliders.end());
            BuildBody(*old);
        } else {
            DropStandalone(e);
        }
        b.colliders.push_back(&e);
    }
    BuildBody(b);
}

void PhysicsWorld::RemoveBody(const Rigidbody* rb) {
    auto it = bodies.find(rb);
    if (it == bodies.end()) return;
    BodyEntry& b = *it->second;
    DropBody(b);
    // Copied because erasing the entry destroys its list. The erase comes before the colliders are
    // added again, so AddCollider can't find this body and attach them to it once more.
    auto members = b.colliders;
    // DropBody has just saved the velocity here; clearing it lets a body that is added again start
    // at rest.
    it->second->rb->pendingVelocity = {0, 0, 0};
    Unlist(&b);
    bodies.erase(it);
    // The colliders stay in the scene: a body higher up or the world takes them back.
    for (ColliderEntry* e : members) {
        e->body = nullptr;
        // Read before the erase below, which destroys the entry.
        Collider* c = e->collider;
        Unlist(e);
        colliders.erase(c);
        AddCollider(c);
    }
}

// Keeps only the layers that every member layer accepts. For group 9 (layers 0 and 3), if layer 3
// ignores layer 5, bit 5 is cleared and the whole body passes through a collider on layer 5.
int PhysicsWorld::BodyMask(int group) const {
    uint32_t mask = ~0u;
    for (int layer = 0; layer < 32; ++layer)
        if (group & (1 << layer)) mask &= layerCollides[layer];
    return static_cast<int>(mask);
}

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return;
    if (ignore) {
        // Both rows are written to keep the table symmetric, so GetIgnoreLayerCollision can read
        // just one. Ignoring 2 and 5 clears bit 5 in row 2 and bit 2 in row 5.
        layerCollides[a] &= ~(1u << b);
        layerCollides[b] &= ~(1u << a);
    } else {
        layerCollides[a] |= 1u << b;
        layerCollides[b] |= 1u << a;
    }
    for (BodyEntry* entry : bodyList) {
        if (!entry->body) continue;
        if (btBroadphaseProxy* proxy = entry->body->getBroadphaseHandle()) {
            proxy->m_collisionFilterMask = BodyMask(BodyGroup(*entry));
            world->getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(
                proxy, dispatcher.get());
        }
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return false;
    return !(layerCollides[a] & (1u << b));
}

// One bit for each layer among the members: layers 0 and 3 give 1 | 8 = 9. Without colliders the
// body's own layer is used, since a group of 0 would match no mask.
int PhysicsWorld::BodyGroup(const BodyEntry& b) const {
    int group = 0;
    for (const ColliderEntry* e : b.colliders) group |= 1 << e->collider->sceneObject()->layer();
    return group ? group : 1 << b.rb->sceneObject()->layer();
}

// Makes a new Bullet body from the member list and takes fields, scales, layers and poses afresh,
// so that the next sync finds nothing changed. An earlier body must have gone through DropBody
// first.
void PhysicsWorld::BuildBody(BodyEntry& b) {
    Rigidbody* rb = b.rb;
    b.TakeFields();
    const Transform& bt = rb->sceneObject()->transform();
    const glm::vec3 bodyPos = bt.position();
    const glm::quat bodyRot = bt.rotation();
    const glm::quat invRot = glm::inverse(bodyRot);
    b.scale = bt.lossyScale();
    b.compound = std::make_unique<btCompoundShape>();
    int index = 0;
    for (ColliderEntry* e : b.colliders) {
        const Transform& ct = e->collider->sceneObject()->transform();
        e->body = &b;
        e->object.reset();
        e->TakeFields();
        e->shapeScale = ct.lossyScale();
        e->shape = e->collider->CreateShape(e->shapeScale);
        const glm::quat rr = invRot * ct.rotation();
        // Child poses are relative to the body's position and rotation only; scale is already in
        // the numbers. An unrotated body at (10, 0, 0) and a collider at (12, 0, 0) with scale 2
        // and centre (0, 1, 0) give (2, 0, 0) + (0, 2, 0) = (2, 2, 0).
        const glm::vec3 rp =
            invRot * (ct.position() - bodyPos) + rr * (e->collider->center * e->shapeScale);
        b.compound->addChildShape(ToBt(rp, rr), e->shape.get());
        // The index matches the position in b.colliders; ResolveHit and SyncedColliderBounds
        // depend on that.
        e->childIndex = index++;
        e->layer = e->collider->sceneObject()->layer();
        // Watched only up to the body, because a move of the body carries its colliders along and
        // needs no rebuild.
        e->watch.Capture(&ct, &bt);
    }
    btCollisionShape* shape = b.compound.get();
    // A Bullet body needs a shape, so one without colliders gets an empty shape and keeps the unit
    // inertia set below.
    if (b.colliders.empty()) {
        b.empty = std::make_unique<btEmptyShape>();
        shape = b.empty.get();
    }
    // Bullet treats mass 0 as immovable, which is meant for kinematic bodies only; a dynamic body
    // with mass 0 or less gets 0.0001 instead.
    const float mass = rb->isKinematic ? 0.0f : std::max(rb->mass, 1e-4f);
    btVector3 inertia(1, 1, 1);
    if (mass > 0 && !b.colliders.empty()) b.compound->calculateLocalInertia(mass, inertia);
    // There is no motion state: Step and SyncBody use the body's world transform directly.
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape, inertia);
    info.m_startWorldTransform = ToBt(bodyPos, bodyRot);
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyTag);
    int flags = b.body->getCollisionFlags();
    if (rb->isKinematic) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        // Kept awake because the step refreshes the bounds of awake objects only.
        b.body->setActivationState(DISABLE_DEACTIVATION);
    }
    if (b.colliders.empty()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b.body->setCollisionFlags(flags);
    if (rb->freezeRotation) b.body->setAngularFactor(0);
    // Has to be set before addRigidBody, which otherwise gives the body the world's gravity.
    if (!rb->useGravity) b.body->setFlags(b.body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    const int group = BodyGroup(b);
    world->addRigidBody(b.body.get(), group, BodyMask(group));
    if (!rb->useGravity) b.body->setGravity(btVector3(0, 0, 0));
    // Rebuilds keep the body's motion.
    if (!rb->isKinematic) b.body->setLinearVelocity(ToBt(rb->pendingVelocity));
    b.watch.Capture(&bt, nullptr);
}

// Takes the body out of Bullet but keeps the entry and its member list, ready for BuildBody. The
// linear velocity is saved first, as it is lost with the body. The compound points at the members'
// shapes, so they are freed after it.
void PhysicsWorld::DropBody(BodyEntry& b) {
    if (!b.body) return;
    b.rb->pendingVelocity = ToGlm(b.body->getLinearVelocity());
    world->removeRigidBody(b.body.get());
    b.body.reset();
    b.compound.reset();
    b.empty.reset();
    for (ColliderEntry* e : b.colliders) e->shape.reset();
}

// Chooses the cheapest way to catch up: nothing, a new pose, or a full rebuild when fields,
// layers, scale or a collider's place within the body have changed. A rebuild also takes the
// current pose, so it returns early.
void PhysicsWorld::SyncBody(BodyEntry& b, bool fields) {
    const Transform& bt = b.owner->transform();
    bool rebuild = (fields || b.fresh) && b.FieldsChanged();
    for (ColliderEntry* e : b.colliders) {
        const SceneObject* o = e->owner;
        if (e->layer != o->layer() ||
            (&o->transform() != &bt && e->watch.Changed(&o->transform(), &bt)) ||
            ((fields || e->fresh) && e->FieldsChanged()))
            rebuild = true;
    }
    const bool moved = b.watch.Changed(&bt, nullptr);
    // The scale is baked into the child shapes and offsets, so a new pose alone can't express it.
    if (moved && bt.lossyScale() != b.scale) rebuild = true;
    if (rebuild) {
        DropBody(b);
        BuildBody(b);
        return;
    }
    if (!moved) return;
    // Game code placed the object: the body jumps there.
    const btTransform tr = ToBt(bt.position(), bt.rotation());
    b.body->setWorldTransform(tr);
    // Bullet keeps a second pose for interpolation; it has to jump too, or it would still hold the
    // old place. The velocity is left as it was.
    b.body->setInterpolationWorldTransform(tr);
    // A sleeping body would otherwise hang at the new place, even with nothing beneath it.
    b.body->activate(true);
    world->updateSingleAabb(b.body.get());
    b.watch.Capture(&bt, nullptr);
}

// --- frame work ------------------------------------------------------------------------------

void PhysicsWorld::Sync(bool fields) {
    // The three versions are read once at the start and stored at the end, so the next call can
    // tell whether anything has changed since this look.
    const unsigned long long poses = PoseClock::Now();
    const unsigned long long hierarchy = Transform::HierarchyVersion();
    const unsigned long long layers = SceneObject::LayerVersion();
    // Nothing new, moved, re-parented or re-layered since the last look: nothing to push.
    if (!fields && !anyFresh && poses == seenPoses && hierarchy == seenHierarchy &&
        layers == seenLayers)
        return;
    if (countersOn) ++counters.poseLooks;
    // A trigger switch moves a collider in or out of its body.
    flipped.clear();
    // Collected first and switched in a second loop, because removing and adding change
    // colliderList while it would be walked.
    for (ColliderEntry* e : colliderList)
        if ((fields || e->fresh) && e->trigger != e->collider->isTrigger)
            flipped.push_back(e->collider);
    for (Collider* c : flipped) {
        // Adding makes a new entry, so the old entry's fresh state is carried over by hand.
        const bool wasFresh = colliders.at(c)->fresh;
        RemoveCollider(c);
        AddCollider(c);
        colliders.at(c)->fresh = wasFresh;
    }
    // Runs after the trigger switches, when each collider is where it belongs. Entries inside a
    // body have no object and are skipped by the second loop.
    for (BodyEntry* b : bodyList) SyncBody(*b, fields);
    for (ColliderEntry* e : colliderList)
        if (e->object) SyncStandalone(*e, fields);
    // Syncing reads transforms and never writes them, so these still hold.
    seenPoses = poses;
    seenHierarchy = hierarchy;
    seenLayers = layers;
    // A pose sync ends here with the fresh marks still set, so each query keeps looking until a
    // sync that includes fields clears them.
    if (!fields) return;
    for (BodyEntry* b : bodyList) b->fresh = false;
    for (ColliderEntry* e : colliderList) e->fresh = false;
    anyFresh = false;
}

namespace {

// Adds the time of its scope to `seconds` when counting is on.
class CostTimer {
public:
    // With counting off the pointer stays null, and neither end of the scope reads the clock.
    CostTimer(bool on, double& seconds) : seconds(on ? &seconds : nullptr) {
        if (on) start = std::chrono::steady_clock::now();
    }
    ~CostTimer() {
        if (seconds)
            *seconds +=
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    CostTimer(const CostTimer&) = delete;
    CostTimer& operator=(const CostTimer&) = delete;

private:
    double* seconds;
    std::chrono::steady_clock::time_point start;
};

}  // namespace

// Syncs first so that the simulation starts from what game code has set, then copies the results
// to the scene. Kinematic bodies are left out of the copy, since their objects lead and the bodies
// follow.
void PhysicsWorld::Step(float dt) {
    const CostTimer cost(countersOn, counters.stepSeconds);
    if (countersOn) ++counters.steps;
    Sync();
    // One step of exactly dt: the engine's fixed step is the physics step.
    world->stepSimulation(dt, 0);
    for (BodyEntry* b : bodyList) {
        Rigidbody* rb = b->rb;
        if (rb->isKinematic || !b->body) continue;
        Transform& t = rb->sceneObject()->transform();
        const btTransform& tr = b->body->getWorldTransform();
        t.SetPositionAndRotation(ToGlm(tr.getOrigin()), ToGlm(tr.getRotation()));
        // Captured after the write; otherwise the next sync would take the simulation's own result
        // for a move by game code.
        b->watch.Capture(&t, nullptr);
    }
}

// Finds the collider behind a Bullet hit: directly for a standalone object, through the child
// index for a body. An object without a known tag or an index out of range gives null, which the
// ray callback skips.
Collider* PhysicsWorld::ResolveHit(const btCollisionObject* object, int childIndex) const {
    if (object->getUserIndex() == kColliderTag)
        return static_cast<const ColliderEntry*>(object->getUserPointer())->collider;
    if (object->getUserIndex() == kBodyTag) {
        const auto* b = static_cast<const BodyEntry*>(object->getUserPointer());
        if (childIndex >= 0 && childIndex < static_cast<int>(b->colliders.size()))
            return b->colliders[childIndex]->collider;
    }
    return nullptr;
}

bool PhysicsWorld::Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask,
                            RaycastHit* hit) {
    // An empty segment or mask can hit nothing, so it returns before the sync and is not counted.
    if (start == end || layerMask == 0) return false;
    const CostTimer cost(countersOn, counters.linecastSeconds);
    if (countersOn) ++counters.linecasts;
    // Poses only: shape fields changed by game code count from the next step (or Refresh).
    Sync(false);
    const btVector3 from = ToBt(start), to = ToBt(end);
    LayerRayCallback cb(*this, from, to, layerMask);
    world->rayTest(from, to, cb);
    if (!cb.hasHit() || !cb.hitCollider) return false;
    if (hit) {
        hit->collider = cb.hitCollider;
        // Searched through the parents and not through the entry, so a trigger, which no body
        // carries, can still report the body above it.
        hit->rigidbody = cb.hitCollider->attachedRigidbody();
        hit->point = ToGlm(cb.m_hitPointWorld);
        hit->normal = ToGlm(cb.m_hitNormalWorld);
        // The fraction runs from 0 at start to 1 at end: 0.25 on a segment of length 8 is a
        // distance of 2.
        hit->distance = glm::length(end - start) * cb.m_closestHitFraction;
    }
    return true;
}

// An unknown collider gets empty bounds without the cost of a sync.
Bounds PhysicsWorld::ColliderBounds(const Collider* collider) {
    if (!colliders.count(collider)) return {};
    Sync();
    return SyncedColliderBounds(collider);
}

Bounds PhysicsWorld::SyncedColliderBounds(const Collider* collider) const {
    auto it = colliders.find(collider);
    if (it == colliders.end()) return {};
    const ColliderEntry& e = *it->second;
    btTransform tr;
    // A standalone collider has its own world pose; a member's is the body's pose times its child
    // pose. With neither in the world, the bounds are empty.
    if (e.object)
        tr = e.object->getWorldTransform();
    else if (e.body && e.body->body)
        tr = e.body->body->getWorldTransform() * e.body->compound->getChildTransform(e.childIndex);
    else
        return {};
    btVector3 lo, hi;
    e.shape->getAabb(tr, lo, hi);
    // Turns corners into centre and half size: 1 and 3 on an axis give centre 2 and extent 1.
    return {ToGlm((lo + hi) * 0.5f), ToGlm((hi - lo) * 0.5f)};
}

// --- body state ------------------------------------------------------------------------------

PhysicsWorld::BodyEntry* PhysicsWorld::SyncedBody(const Rigidbody* rb) {
    auto it = bodies.find(rb);
    if (it == bodies.end()) return nullptr;
    // Only this body is synced, not the whole world. The sync may replace the Bullet body, so
    // b->body is fetched after it.
    SyncBody(*it->second, true);  // fields set since the last step (mass, kinematic) count now
    return it->second->body ? it->second.get() : nullptr;
}

// While the body is out of Bullet, the saved velocity answers; it is also the one the next build
// starts with.
glm::vec3 PhysicsWorld::Velocity(const Rigidbody* rb) const {
    auto it = bodies.find(rb);
    if (it == bodies.end() || !it->second->body) return rb->pendingVelocity;
    return ToGlm(it->second->body->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(const Rigidbody* rb, const glm::vec3& v) {
    BodyEntry* b = SyncedBody(rb);
    if (!b || rb->isKinematic) return;  // kinematic bodies move only with their object
    b->body->activate(true);            // a sleeping body would drop the new velocity
    b->body->setLinearVelocity(ToBt(v));
}

void PhysicsWorld::AddForce(const Rigidbody* rb, const glm::vec3& force, ForceMode mode) {
    BodyEntry* b = SyncedBody(rb);
    if (!b || rb->isKinematic) return;
    btRigidBody& body = *b->body;
    body.activate(true);
    // An impulse changes the velocity at once, by 3 for impulse 6 on mass 2. A force is gathered
    // and acts over the next step: 6 on mass 2 for 0.02 s adds 0.06.
    if (mode == ForceMode::Impulse)
        body.applyCentralImpulse(ToBt(force));
    else
        body.applyCentralForce(ToBt(force));
}

}  // namespace engine
