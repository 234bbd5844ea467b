#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/state/HostageComponent.h"

#include <vector>

namespace game {

class SceneProxy;

// Hostages wait on their range check for the player's first contact. The candidates are
// gathered once per frame, as for lock-on.
class HostageSystem : public ComponentSystem<HostageSystem, HostageComponent, RangeCheckComponent> {
public:
    std::vector<Entity*> allEntities;
    SceneProxy* sceneProxy = nullptr;

    void PreUpdate(float delta) override;
    void OnUpdate(int index, Entity* entity, HostageComponent* hostage,
                  RangeCheckComponent* range) override;
    void PostUpdate(float delta) override;
};

}  // namespace game
