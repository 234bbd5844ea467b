#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Ranged fire. Initialised at start-up; the battle issue gives it its components.
class RangeAttackSystem : public ComponentSystem<RangeAttackSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
