#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Auras. Initialised at start-up; the battle issue gives it its components.
class HaloSystem : public ComponentSystem<HaloSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
