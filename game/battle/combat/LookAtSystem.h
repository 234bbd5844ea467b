#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Turns entities towards what they face. Initialised at start-up; the battle issue gives it its
// components.
class LookAtSystem : public ComponentSystem<LookAtSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
