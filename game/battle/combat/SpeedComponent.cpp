/*
 * Keeps an entity's speed while attached; the any_cast needs an exact float, so a boxed int or
 * double gives 0.
 */
#include "game/battle/combat/SpeedComponent.h"

namespace game {

void SpeedComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    const auto* value = std::any_cast<float>(&userdata);
    speed = value ? *value : 0.0f;
}

void SpeedComponent::OnDetach(Entity* e) {
    speed = 0;
    BaseComponent::OnDetach(e);
}

}  // namespace game
