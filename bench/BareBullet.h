#pragma once

// The physics limit of a scene: the same bodies as the engine's Bullet world (its shapes,
// masses, poses, velocities, flags and filters) copied into a bare Bullet world with Bullet's
// defaults, stepped as the engine steps. A frame's cost over this figure is its cost over
// what Bullet alone would take.

#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <memory>
#include <vector>

namespace bench {

// Seconds per step of the bare copy, over `steps` steps of `dt` after one untimed step. Keep
// `steps` short (well under Bullet's two seconds to sleep): the copy's bodies are not driven,
// and resting ones would fall asleep and cost less than the game's.
inline double BareBulletStepSeconds(btDiscreteDynamicsWorld& from, float dt, int steps) {
    btDefaultCollisionConfiguration config;
    btCollisionDispatcher dispatcher(&config);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &config);
    world.setGravity(from.getGravity());
    std::vector<std::unique_ptr<btCollisionObject>> copies;
    for (int i = 0; i < from.getNumCollisionObjects(); ++i) {
        btCollisionObject* o = from.getCollisionObjectArray()[i];
        const btBroadphaseProxy* proxy = o->getBroadphaseHandle();
        const int group = proxy ? proxy->m_collisionFilterGroup : -1;
        const int mask = proxy ? proxy->m_collisionFilterMask : -1;
        if (btRigidBody* rb = btRigidBody::upcast(o)) {
            const btScalar inverseMass = rb->getInvMass();
            const btVector3 inv = rb->getInvInertiaDiagLocal();
            const btVector3 inertia(inv.x() ? 1 / inv.x() : 0, inv.y() ? 1 / inv.y() : 0,
                                    inv.z() ? 1 / inv.z() : 0);
            btRigidBody::btRigidBodyConstructionInfo info(
                inverseMass ? 1 / inverseMass : 0, nullptr, rb->getCollisionShape(), inertia);
            info.m_startWorldTransform = rb->getWorldTransform();
            auto copy = std::make_unique<btRigidBody>(info);
            copy->setCollisionFlags(rb->getCollisionFlags());
            copy->setFlags(rb->getFlags());
            copy->setAngularFactor(rb->getAngularFactor());
            copy->setLinearFactor(rb->getLinearFactor());
            copy->setLinearVelocity(rb->getLinearVelocity());
            copy->setAngularVelocity(rb->getAngularVelocity());
            copy->forceActivationState(rb->getActivationState());
            world.addRigidBody(copy.get(), group, mask);
            copy->setGravity(rb->getGravity());
            copies.push_back(std::move(copy));
        } else {
            auto copy = std::make_unique<btCollisionObject>();
            copy->setCollisionShape(o->getCollisionShape());
            copy->setWorldTransform(o->getWorldTransform());
            copy->setCollisionFlags(o->getCollisionFlags());
            world.addCollisionObject(copy.get(), group, mask);
            copies.push_back(std::move(copy));
        }
    }
    world.stepSimulation(dt, 0);
    const auto began = std::chrono::steady_clock::now();
    for (int i = 0; i < steps; ++i) world.stepSimulation(dt, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    for (auto& c : copies) world.removeCollisionObject(c.get());
    return seconds / steps;
}

inline double BareBulletStepSeconds(float dt, int steps) {
    return BareBulletStepSeconds(engine::PhysicsWorld::Get().BulletWorld(), dt, steps);
}

}  // namespace bench
