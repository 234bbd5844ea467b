#pragma once

#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/combat/AutoDestroyComponent.h"

namespace game {

// Ends entities whose lifetime has passed.
class AutoDestroySystem : public ComponentSystem<AutoDestroySystem, AutoDestroyComponent> {
public:
    void OnUpdate(int index, Entity* entity, AutoDestroyComponent* life) override;
};

}  // namespace game
