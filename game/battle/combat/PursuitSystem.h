#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/PursuitComponent.h"
#include "game/battle/combat/SpeedComponent.h"

#include <vector>

namespace game {

// Drops flying to the player that locked them; the pickups of a frame happen after the walk.
class PursuitSystem
    : public ComponentSystem<PursuitSystem, PursuitComponent, SpeedComponent, LockTargetComponent> {
public:
    void OnUpdate(int index, Entity* entity, PursuitComponent* pursuit, SpeedComponent* speed,
                  LockTargetComponent* lock) override;
    void PostUpdate(float delta) override;

private:
    struct Hit {
        engine::Handle<Entity> drop;
        std::string dropGuid;
        engine::Handle<Entity> target;
    };
    std::vector<Hit> hits;
};

}  // namespace game
