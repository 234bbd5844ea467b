#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Places objective pointers on screen. Initialised at start-up; the battle issue gives it its
// components.
class CreateScreenPointerSystem : public ComponentSystem<CreateScreenPointerSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
