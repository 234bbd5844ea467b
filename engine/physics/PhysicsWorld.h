#pragma once

#include "engine/physics/Bounds.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <memory>
#include <unordered_map>
#include <vector>

class btCollisionShape;
class btCollisionObject;
class btCompoundShape;
class btRigidBody;
class btDefaultCollisionConfiguration;
class btCollisionDispatcher;
class btBroadphaseInterface;
class btSequentialImpulseConstraintSolver;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class SceneObject;
class Transform;
struct RaycastHit;

// The Bullet world behind colliders and bodies. It owns every Bullet object; components only
// announce themselves. Scene poses are pushed into Bullet lazily, before each query and step:
// when no transform, parent or layer changed anywhere since the last look (the pose clock and
// the hierarchy and layer counts stand still), a query pushes nothing; otherwise each
// collider's transform chain is compared by change counts with what was pushed last.
class PhysicsWorld {
public:
    static PhysicsWorld& Get();

    void AddCollider(Collider* collider);
    void RemoveCollider(const Collider* collider);
    void AddBody(Rigidbody* body);
    void RemoveBody(const Rigidbody* body);

    bool Linecast(const glm::vec3& start, const glm::vec3& end, int layerMask, RaycastHit* hit);
    // Pushes moved poses and changed layers. Shape and body fields are read for colliders and
    // bodies added since the last step, and for all with `fields` (every step, and the calls
    // that read a body or a collider).
    void Sync(bool fields = true);
    void Step(float dt);

    Bounds ColliderBounds(const Collider* collider);
    // The same without the sync first: for a look over many colliders after one Sync().
    Bounds SyncedColliderBounds(const Collider* collider) const;
    bool HasBody(const Rigidbody* body) const { return bodies.count(body) > 0; }
    glm::vec3 Velocity(const Rigidbody* body) const;
    void SetVelocity(const Rigidbody* body, const glm::vec3& v);
    void AddForce(const Rigidbody* body, const glm::vec3& force, ForceMode mode);

    // Bodies on layers a and b pass through each other (both ways); line casts are not affected.
    void IgnoreLayerCollision(int a, int b, bool ignore);
    bool GetIgnoreLayerCollision(int a, int b) const;

    glm::vec3 gravity() const { return gravityValue; }
    void SetGravity(const glm::vec3& g);

    size_t ColliderCount() const { return colliders.size(); }
    // Calls f(Collider*) for every collider in the world (enabled, on an active object), in the
    // order they came in: a look over the scene's colliders without walking the scene.
    template <typename F>
    void ForEachCollider(F&& f) const {
        for (const ColliderEntry* e : colliderList) f(e->collider);
    }

    // The Bullet world itself, for benchmarks that weigh the engine against bare Bullet.
    btDiscreteDynamicsWorld& BulletWorld() { return *world; }

    bool countersOn = false;
    PhysicsCounters counters;
    void Clear();

private:
    struct Link {
        const Transform* t;
        unsigned long long stamp;  // the transform's pose count when pushed
    };
    // What was pushed for a transform chain, from the object up to (not including) `stop`.
    struct PoseWatch {
        // Most objects sit one or two levels deep: those links live inline.
        static constexpr int Inline = 3;
        Link near[Inline];
        int depth = 0;
        std::vector<Link> far;  // links beyond the inline ones
        bool Changed(const Transform* from, const Transform* stop) const {
            int i = 0;
            for (const Transform* t = from; t && t != stop; t = t->parent(), ++i) {
                if (i >= depth) return true;
                const Link& l = i < Inline ? near[i] : far[i - Inline];
                if (l.t != t || l.stamp != t->PoseStamp()) return true;
            }
            return i != depth;
        }
        void Capture(const Transform* from, const Transform* stop);
    };
    struct BodyEntry;
    struct ColliderEntry {
        Collider* collider = nullptr;
        const SceneObject* owner = nullptr;  // the collider's object, read on every query
        // Added since the last step: its fields are still being set by its creator.
        bool fresh = true;
        std::unique_ptr<btCollisionShape> shape;
        glm::vec3 shapeScale{1.0f};
        std::unique_ptr<btCollisionObject> object;  // null while part of a body
        BodyEntry* body = nullptr;
        int childIndex = -1;
        int layer = 0;
        glm::vec4 size{0.0f};
        glm::vec3 center{0.0f};
        bool trigger = false;
        PoseWatch watch;
        void TakeFields();
        bool FieldsChanged() const;
    };
    struct BodyEntry {
        Rigidbody* rb = nullptr;
        const SceneObject* owner = nullptr;
        bool fresh = true;
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btCollisionShape> empty;
        std::unique_ptr<btRigidBody> body;
        std::vector<ColliderEntry*> colliders;
        glm::vec3 scale{1.0f};
        float mass = 1;
        bool kinematic = false, gravity = true, frozen = false;
        PoseWatch watch;
        void TakeFields();
        bool FieldsChanged() const;
    };

    PhysicsWorld();
    void MakeWorld();
    void MakeStandalone(ColliderEntry& e);
    void DropStandalone(ColliderEntry& e);
    void SyncStandalone(ColliderEntry& e, bool fields);
    void BuildBody(BodyEntry& b);
    void DropBody(BodyEntry& b);
    void SyncBody(BodyEntry& b, bool fields);
    void Unlist(ColliderEntry* e);
    void Unlist(BodyEntry* b);
    BodyEntry* SyncedBody(const Rigidbody* rb);
    int BodyGroup(const BodyEntry& b) const;
    int BodyMask(int group) const;
    Collider* ResolveHit(const btCollisionObject* object, int childIndex) const;

    std::unique_ptr<btDefaultCollisionConfiguration> config;
    std::unique_ptr<btCollisionDispatcher> dispatcher;
    std::unique_ptr<btBroadphaseInterface> broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver;
    std::unique_ptr<btDiscreteDynamicsWorld> world;
    std::unordered_map<const Collider*, std::unique_ptr<ColliderEntry>> colliders;
    std::unordered_map<const Rigidbody*, std::unique_ptr<BodyEntry>> bodies;
    // The same entries in flat lists: every query walks them.
    std::vector<ColliderEntry*> colliderList;
    std::vector<BodyEntry*> bodyList;
    std::vector<Collider*> flipped;
    bool anyFresh = false;  // entries were added since the last step
    // What the last full look saw: while all three stand still, nothing moved.
    unsigned long long seenPoses = 0, seenHierarchy = 0, seenLayers = 0;
    glm::vec3 gravityValue{0.0f, -9.81f, 0.0f};
    uint32_t layerCollides[32];  // bit n of entry m: layers m and n collide

    friend struct LayerRayCallback;
};

}  // namespace engine
