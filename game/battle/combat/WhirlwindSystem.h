#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/RangeCheckComponent.h"
#include "game/battle/combat/WhirlwindComponent.h"

#include <vector>

namespace game {

class SceneProxy;

// The fury whirlwind: on its range check's clock it hits everything the check finds, nearest
// first. The candidates are gathered once per frame and shared by every entity.
class WhirlwindSystem
    : public ComponentSystem<WhirlwindSystem, WhirlwindComponent, RangeCheckComponent> {
public:
    std::vector<Entity*> allEntities;
    SceneProxy* sceneProxy = nullptr;

    void PreUpdate(float delta) override;
    void OnUpdate(int index, Entity* entity, WhirlwindComponent* whirlwind,
                  RangeCheckComponent* range) override;
    void PostUpdate(float delta) override;

private:
    std::vector<engine::Handle<Entity>> struck;  // reused between checks
};

}  // namespace game
