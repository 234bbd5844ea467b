#pragma once

#include "framework/app/ComponentSystem.h"

namespace game {

// Occupy points. Initialised at start-up; the battle issue gives it its components.
class OccupyPointSystem : public ComponentSystem<OccupyPointSystem> {
public:
    // Runs on the fixed physics step.
    void OnInitialized() override {
        ComponentSystem::OnInitialized();
        updateMode = UpdateMode::FIXED_UPDATE;
    }
    void InjectEntity(Entity* entity) override { (void)entity; }
};

}  // namespace game
