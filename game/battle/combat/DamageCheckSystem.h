#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Damage intake. Initialised at start-up; the battle issue gives it its components.
class DamageCheckSystem : public ComponentSystem<DamageCheckSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
