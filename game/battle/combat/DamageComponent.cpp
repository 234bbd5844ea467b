/*
 * Clears the hit settings on attach, so callback, mask and destroy flag must be set afterwards;
 * the attacker's record is borrowed, not owned.
 */
#include "game/battle/combat/DamageComponent.h"

#include "game/battle/combat/CombatRules.h"

namespace game {

void DamageComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    OnDamageableHit = nullptr;
    layer = 0;
    destroyAfterDamage = false;
    vo = CombatRules::RecordFrom(userdata);
}

void DamageComponent::OnDetach(Entity* e) {
    OnDamageableHit = nullptr;
    vo = nullptr;
    BaseComponent::OnDetach(e);
}

}  // namespace game
