#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"

#include <vector>

namespace game {

class SceneProxy;

// Locks each entity onto the nearest candidate its range check finds, on the check's clock.
// The candidates are gathered once per frame and shared by every entity.
class LockEntitySystem
    : public ComponentSystem<LockEntitySystem, LockTargetComponent, RangeCheckComponent> {
public:
    std::vector<Entity*> allEntities;
    SceneProxy* sceneProxy = nullptr;

    void PreUpdate(float delta) override;
    void OnUpdate(int index, Entity* entity, LockTargetComponent* lock,
                  RangeCheckComponent* range) override;
    void PostUpdate(float delta) override;
};

}  // namespace game
