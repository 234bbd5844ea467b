#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/ComponentSystem.h"
#include "game/battle/objectives/CreateScreenPointerComponent.h"

#include <vector>

namespace game {

class PointerDataProxy;

// Removes the arrows that must not stay: their target (or, but for hostages, any candidate)
// is in view where arrows may not be, or the entity is no longer a candidate.
class CreateScreenPointerSystem
    : public ComponentSystem<CreateScreenPointerSystem, CreateScreenPointerComponent> {
public:
    // Arrows to remove after the pass, by their entity.
    std::vector<engine::Handle<Entity>> stayDestroyComponent;
    PointerDataProxy* pointerProxy = nullptr;

    void OnUpdate(int index, Entity* entity, CreateScreenPointerComponent* component) override;
    void PostUpdate(float delta) override;
};

}  // namespace game
