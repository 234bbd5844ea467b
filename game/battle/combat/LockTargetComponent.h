#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"
#include "framework/app/entity/Entity.h"

namespace game {

// The entity an entity aims at. Locking or losing a target switches the entity's ranged weapon
// (its own, or the one mounted in its hand) between shooting and ready.
class LockTargetComponent : public BaseComponent {
public:
    engine::Handle<Entity> target;
    bool alwaysLock = false;  // a living target is kept even when another comes nearer

    void OnDetach(Entity* e) override;

    void SetLockTarget(Entity* candidate);
};

}  // namespace game
