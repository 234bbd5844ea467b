#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Finds the targets of objective pointers. Initialised at start-up; the battle issue gives it its
// components.
class GetCreatePointerTargetsSystem : public ComponentSystem<GetCreatePointerTargetsSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
