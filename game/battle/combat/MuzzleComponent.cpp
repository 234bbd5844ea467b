/*
 * Hands out the raw muzzle pointer only while the handle shows that its scene object still exists.
 */
#include "game/battle/combat/MuzzleComponent.h"

#include "engine/scene/SceneObject.h"

namespace game {

void MuzzleComponent::OnDetach(Entity* e) {
    point = nullptr;
    pointObject.Reset();
    BaseComponent::OnDetach(e);
}

engine::Transform* MuzzleComponent::Point() const {
    return pointObject.Get() ? point : nullptr;
}

}  // namespace game
