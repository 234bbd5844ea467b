#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Pickups flying to the player. Initialised at start-up; the battle issue gives it its components.
class PursuitSystem : public ComponentSystem<PursuitSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
