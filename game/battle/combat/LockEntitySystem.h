#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Locks entities onto their targets. Initialised at start-up; the battle issue gives it its
// components.
class LockEntitySystem : public ComponentSystem<LockEntitySystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
