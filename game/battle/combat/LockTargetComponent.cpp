/*
 * Keeps the locked target and turns each change of lock into a fire state for the weapons that
 * serve this entity. SetLockTarget does both, and detaching goes through it as well, so weapons
 * stop shooting when the lock ends.
 */
#include "game/battle/combat/LockTargetComponent.h"

#include "engine/core/Trace.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/RangeAttackComponent.h"
#include "game/battle/combat/RangeAttackSystem.h"

namespace game {
namespace {

void SwitchFire(RangeAttackComponent* attack, bool locked) {
    // An Empty weapon keeps its state whether or not there is a target.
    if (!attack || attack->state() == FireState::Empty) return;
    attack->state(locked ? FireState::Shooting : FireState::Ready);
}

}  // namespace

void LockTargetComponent::OnDetach(Entity* e) {
    // Cleared first, or a living target would be kept and the null below ignored. The base detach
    // comes last because the switch needs the entity.
    alwaysLock = false;
    SetLockTarget(nullptr);
    BaseComponent::OnDetach(e);
}

void LockTargetComponent::SetLockTarget(Entity* candidate) {
    Entity* current = CombatRules::Live(target);
    const Entity* before = target.Get();
    if (!alwaysLock || !current) target = candidate;
    Entity* locked = target.Get();
    if (entity && locked != before && engine::Trace::IsOn("combat"))
        engine::Trace::Write(
            "combat", "lock " + entity->GUID + " " + (locked ? locked->GUID : std::string("none")));
    // Runs on every call, even with the target unchanged, so a weapon mounted after the lock was
    // made is switched at the next check.
    if (!entity) return;
    // A weapon carried by this entity (the player's mounted one) and its own (ranged enemies).
    if (auto* system = RangeAttackSystem::Instance())
        for (RangeAttackComponent* attack : system->Components1())
            if (attack->holder.Get() == entity) SwitchFire(attack, locked != nullptr);
    SwitchFire(entity->GetComponent<RangeAttackComponent>(), locked != nullptr);
}

}  // namespace game
