#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Ends projectiles and effects after their lifetime. Initialised at start-up; the battle issue
// gives it its components.
class AutoDestroySystem : public ComponentSystem<AutoDestroySystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
