#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MeleeAttackComponent.h"

namespace game {

// Attacks the locked target once the attack timer has run out and the target is within reach.
class MeleeAttackSystem
    : public ComponentSystem<MeleeAttackSystem, MeleeAttackComponent, LockTargetComponent> {
public:
    void OnInitialized() override;
    void OnUpdate(int index, Entity* entity, MeleeAttackComponent* melee,
                  LockTargetComponent* lock) override;
};

}  // namespace game
