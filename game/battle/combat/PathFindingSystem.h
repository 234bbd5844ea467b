#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Walks entities along navigation paths. Initialised at start-up; the battle issue gives it its
// components.
class PathFindingSystem : public ComponentSystem<PathFindingSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
