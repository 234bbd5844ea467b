#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Melee attacks. Initialised at start-up; the battle issue gives it its components.
class MeleeAttackSystem : public ComponentSystem<MeleeAttackSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
