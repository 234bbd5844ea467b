#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Hostages. Initialised at start-up; the battle issue gives it its components.
class HostageSystem : public ComponentSystem<HostageSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
