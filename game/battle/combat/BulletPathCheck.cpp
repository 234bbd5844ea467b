/*
 * Starts the first hit line at the entity's unraised position; DamageCheckSystem then stores later
 * starts 0.1 higher.
 */
#include "game/battle/combat/BulletPathCheck.h"

#include "framework/app/entity/Entity.h"

namespace game {

void BulletPathCheck::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    lastPosition = e ? e->Position() : glm::vec3(0.0f);
}

void BulletPathCheck::OnDetach(Entity* e) {
    lastPosition = glm::vec3(0.0f);
    BaseComponent::OnDetach(e);
}

}  // namespace game
