#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Moves entities' bodies. Initialised at start-up; the battle issue gives it its components.
class MoveSystem : public ComponentSystem<MoveSystem> {
public:
    // Runs on the fixed physics step.
    void OnInitialized() override {
        ComponentSystem::OnInitialized();
        updateMode = UpdateMode::FIXED_UPDATE;
    }
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
