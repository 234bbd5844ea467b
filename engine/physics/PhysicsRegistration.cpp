/*
 * Registers the three collider kinds and Rigidbody by name, each with a function that copies named
 * fields from a FieldSet into the component. The colliders share one reader for their common
 * fields and then read their own shape. The strings are the names the data has to use, so changing
 * one changes the data format.
 */
#include "engine/physics/PhysicsRegistration.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentTypes.h"

namespace engine {
namespace {

// A field added here is read for all three collider kinds.
void ReadCollider(Collider& c, const FieldSet& f) {
    f.Read("isTrigger", c.isTrigger);
    f.Read("center", c.center);
}

}  // namespace

void RegisterPhysicsComponents() {
    ComponentTypes::Register<BoxCollider>("BoxCollider", [](BoxCollider& c, const FieldSet& f) {
        ReadCollider(c, f);
        f.Read("size", c.size);
    });
    ComponentTypes::Register<SphereCollider>("SphereCollider",
                                             [](SphereCollider& c, const FieldSet& f) {
                                                 ReadCollider(c, f);
                                                 f.Read("radius", c.radius);
                                             });
    ComponentTypes::Register<CapsuleCollider>("CapsuleCollider",
                                              [](CapsuleCollider& c, const FieldSet& f) {
                                                  ReadCollider(c, f);
                                                  f.Read("radius", c.radius);
                                                  f.Read("height", c.height);
                                                  f.Read("direction", c.direction);
                                              });
    // Only these four settings come from data; velocity is not among them.
    ComponentTypes::Register<Rigidbody>("Rigidbody", [](Rigidbody& b, const FieldSet& f) {
        f.Read("mass", b.mass);
        f.Read("isKinematic", b.isKinematic);
        f.Read("useGravity", b.useGravity);
        f.Read("freezeRotation", b.freezeRotation);
    });
}

}  // namespace engine
