/*
 * Takes the starting direction from the attach data, or zero when that holds no glm::vec3, and
 * zeroes it again on detach.
 */
#include "game/battle/combat/MovementComponent.h"

namespace game {

void MovementComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    const auto* direction = std::any_cast<glm::vec3>(&userdata);
    moveDirection = direction ? *direction : glm::vec3(0.0f);
}

void MovementComponent::OnDetach(Entity* e) {
    moveDirection = glm::vec3(0.0f);
    BaseComponent::OnDetach(e);
}

}  // namespace game
