/*
 * Runs the firing clock of each ranged shooter: outside Shooting it only clears the holder's
 * attack bool, and in Shooting it sets the bool, then either fires or counts the timer down.
 */
#include "game/battle/combat/RangeAttackSystem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "game/battle/combat/CombatRules.h"

namespace game {

int RangeAttackSystem::attackHash = 0;

void RangeAttackSystem::OnInitialized() {
    ComponentSystem::OnInitialized();
    attackHash = engine::Animator::StringToHash("attack");
}

void RangeAttackSystem::OnUpdate(int index, Entity* entity, RangeAttackComponent* attack,
                                 MuzzleComponent* muzzle) {
    (void)index;
    (void)entity;
    Entity* holder = CombatRules::Live(attack->holder);
    engine::Animator* animator = holder ? holder->animator() : nullptr;
    if (attack->state() != FireState::Shooting) {
        if (animator && animator->GetBool(attackHash)) animator->SetBool(attackHash, false);
        return;
    }
    if (animator && !animator->GetBool(attackHash)) animator->SetBool(attackHash, true);
    // Firing and counting down never share an update, so a shot falls due on the update after the
    // timer reaches 0.
    if (attack->timer <= 0)
        attack->Fire(muzzle->Point());
    else
        attack->timer -= engine::Time::deltaTime();
}

}  // namespace game
