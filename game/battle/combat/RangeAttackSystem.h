#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/MuzzleComponent.h"
#include "game/battle/combat/RangeAttackComponent.h"

namespace game {

// Fires every shooter that has a target, on its attack interval; drives the holder's "attack"
// animation.
class RangeAttackSystem
    : public ComponentSystem<RangeAttackSystem, RangeAttackComponent, MuzzleComponent> {
public:
    static int attackHash;  // the animator bool "attack"

    void OnInitialized() override;
    void OnUpdate(int index, Entity* entity, RangeAttackComponent* attack,
                  MuzzleComponent* muzzle) override;
};

}  // namespace game
