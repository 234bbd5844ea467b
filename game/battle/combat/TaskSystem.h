#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Level tasks. Initialised at start-up; the battle issue gives it its components.
class TaskSystem : public ComponentSystem<TaskSystem> {
public:
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
