#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Steers entities from their move input. Initialised at start-up; the battle issue gives it its
// components.
class MoveControllerSystem : public ComponentSystem<MoveControllerSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
