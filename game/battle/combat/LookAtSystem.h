#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/MovementComponent.h"

namespace game {

// Keeps each entity's facing (towards its locked target, else along its motion) and turns its
// model to it, upright.
class LookAtSystem
    : public ComponentSystem<LookAtSystem, FaceComponent, LockTargetComponent, MovementComponent> {
public:
    void OnUpdate(int index, Entity* entity, FaceComponent* face, LockTargetComponent* lock,
                  MovementComponent* movement) override;
};

}  // namespace game
