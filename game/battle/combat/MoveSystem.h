#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/SpeedComponent.h"

namespace game {

// Turns direction and speed into motion on each fixed physics step: through the rigid body when
// there is one (keeping its vertical speed), else by moving the entity. Feeds the model's
// animator the direction seen from the model.
class MoveSystem : public ComponentSystem<MoveSystem, MovementComponent, SpeedComponent> {
public:
    static int velocityXHash;
    static int velocityYHash;

    void OnInitialized() override;
    void OnUpdate(int index, Entity* entity, MovementComponent* movement,
                  SpeedComponent* speed) override;
};

}  // namespace game
