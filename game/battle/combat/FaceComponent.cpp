/*
 * Takes the facing from the attach data and zeroes it at detach; data of another type gives zero,
 * which LookAtSystem treats as no facing yet.
 */
#include "game/battle/combat/FaceComponent.h"

namespace game {

void FaceComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    const auto* direction = std::any_cast<glm::vec3>(&userdata);
    faceDirection = direction ? *direction : glm::vec3(0.0f);
}

void FaceComponent::OnDetach(Entity* e) {
    faceDirection = glm::vec3(0.0f);
    BaseComponent::OnDetach(e);
}

}  // namespace game
