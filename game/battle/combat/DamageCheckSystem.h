#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/BulletPathCheck.h"
#include "game/battle/combat/DamageComponent.h"

namespace game {

// Tests each projectile's stretch of this frame with one line cast: the first thing met is hit.
class DamageCheckSystem
    : public ComponentSystem<DamageCheckSystem, DamageComponent, BulletPathCheck> {
public:
    void OnUpdate(int index, Entity* entity, DamageComponent* damage,
                  BulletPathCheck* path) override;
};

}  // namespace game
