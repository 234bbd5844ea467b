#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Zombie-craze waves. Initialised at start-up; the battle issue gives it its components.
class ZombieCrazeSystem : public ComponentSystem<ZombieCrazeSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
