#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/HaloComponent.h"
#include "game/battle/combat/RangeCheckComponent.h"

#include <string>
#include <vector>

namespace game {

class SceneProxy;

// Auras: on their range check's clock, those who left lose the buffs before those who came in
// gain them. The candidates are gathered once per frame and shared by every aura.
class HaloSystem : public ComponentSystem<HaloSystem, HaloComponent, RangeCheckComponent> {
public:
    std::vector<Entity*> allEntities;
    std::vector<std::string> willRemove;
    std::vector<Entity*> willAdd;
    SceneProxy* sceneProxy = nullptr;

    void PreUpdate(float delta) override;
    void OnUpdate(int index, Entity* entity, HaloComponent* halo,
                  RangeCheckComponent* range) override;
    void PostUpdate(float delta) override;
};

}  // namespace game
