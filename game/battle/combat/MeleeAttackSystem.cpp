/*
 * Counts an attacker's delay down while it has a live lock target, then calls Attack in an update
 * where that target is within AtkRange.
 */
#include "game/battle/combat/MeleeAttackSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/battle/combat/CombatRules.h"

#include <glm/geometric.hpp>

namespace game {

void MeleeAttackSystem::OnInitialized() {
    ComponentSystem::OnInitialized();
    MeleeAttackComponent::animeMeleeAttackHash = engine::Animator::StringToHash("meleeAtk");
}

void MeleeAttackSystem::OnUpdate(int index, Entity* entity, MeleeAttackComponent* melee,
                                 LockTargetComponent* lock) {
    (void)index;
    Entity* target = CombatRules::Live(lock->target);
    if (!target) return;
    // The update that takes the timer to zero or below still returns, so an attack starts in the
    // next one at the earliest.
    if (melee->timer > 0) {
        melee->timer -= engine::Time::deltaTime();
        return;
    }
    // Out of reach with the timer run out: wait, and test again next frame.
    if (glm::distance(entity->Position(), target->Position()) <= melee->AtkRange())
        melee->Attack(target);
}

}  // namespace game
