#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/input/InputComponent.h"

namespace game {

// Steers the player from its move input, every frame.
class MoveControllerSystem
    : public ComponentSystem<MoveControllerSystem, InputComponent, MovementComponent> {
public:
    void OnUpdate(int index, Entity* entity, InputComponent* input,
                  MovementComponent* movement) override {
        (void)index;
        (void)entity;
        movement->moveDirection = input->wantedDirection;
    }
};

}  // namespace game
