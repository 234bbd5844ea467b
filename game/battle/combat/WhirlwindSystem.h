#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// The fury whirlwind. Initialised at start-up; the battle issue gives it its components.
class WhirlwindSystem : public ComponentSystem<WhirlwindSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
