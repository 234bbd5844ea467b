#include "game/battle/combat/DamageableComponent.h"

namespace game {

void DamageableComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
}

void DamageableComponent::OnDetach(Entity* e) {
    battleProxy = nullptr;
    dataProxy = nullptr;
    BaseComponent::OnDetach(e);
}

void DamageableComponent::TakeDamage(BattlePropertyVO* src, float damageScale, glm::vec3 push) {
    (void)src;
    (void)damageScale;
    (void)push;
}

}  // namespace game
