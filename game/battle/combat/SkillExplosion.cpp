/*
 * Runs a one-shot blast in three timed steps: Attack shows the warning, SkillAction lights the
 * fuse, and Explosion deals the damage and then has BattleProxy end the attacker. The flags
 * started and exploded guard the two ends, so repeated calls do nothing. The effect preload runs
 * beside the fuse and hands its result over through explosionEffect.
 */
#include "game/battle/combat/SkillExplosion.h"

#include "engine/assets/Template.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/AutoReleaseManager.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/LockTargetComponent.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/state/BattleProxy.h"

#include <glm/geometric.hpp>

namespace game {
SkillExplosion::SkillExplosion(Entity* a, BattlePropertyVO* record) : EnemySkill(a, record) {
    battleProxy = engine::Facade::Instance().RetrieveProxy<BattleProxy>(BattleProxy::NAME);
}

void SkillExplosion::Attack(Entity* target) {
    (void)target;
    // Nothing in this class sets started back to false, so one instance runs the sequence at most
    // once.
    if (started || exploded || !vo) return;
    started = true;
    TraceSkill("blast", "start");
    WarnThen([](EnemySkill& s) { static_cast<SkillExplosion&>(s).SkillAction(); });
}

void SkillExplosion::SkillAction() {
    if (AttackerDead()) return;
    Entity* a = Attacker();
    // Stays empty until the preload reports success, so a fuse shorter than the load reaches
    // Explosion with no path.
    explosionEffect.clear();
    const std::string blast = vo->skillVO.StrEffect;
    if (AutoReleaseManager* manager = AutoReleaseManager::Instance(); manager && !blast.empty()) {
        const engine::Handle<SkillExplosion> self(this);
        manager->PreloadAsset(
            blast, engine::Template::kTypeName,
            [self, blast](bool loaded) {
                if (SkillExplosion* live = self.Get())
                    live->explosionEffect = loaded ? blast : std::string();
            },
            MemeryHold::Once);
    }
    const float fuse = Param(2);
    task = After(fuse, [](EnemySkill& s) { static_cast<SkillExplosion&>(s).Explosion(); });
    if (battleProxy) battleProxy->AddBuff(a, static_cast<int>(Param(1)), fuse, vo);
    // Closes in before the fuse ends.
    vo->atkRange = AttributeParam(2);
    if (auto* finder = a->GetComponent<PathFindComponent>()) finder->stopDistance = 2;
}

void SkillExplosion::Explosion() {
    Entity* a = Attacker();
    if (exploded || !a || !vo) return;
    // Set before any damage, so a call that comes back in through TakeDamage or TakeTrulyDeath
    // stops at the guard above.
    exploded = true;
    Stop(task);
    CombatEffects::PlaceTimed(explosionEffect, a->Position(), glm::quat(1, 0, 0, 0), 0.5f);
    // Only the locked target is tested, and the limit is strict: with Param(3) at 4, a target at
    // 3.9 is hit and one at 4.0 is not.
    if (auto* lock = a->GetComponent<LockTargetComponent>())
        if (Entity* target = CombatRules::Live(lock->target);
            target && glm::distance(a->Position(), target->Position()) < Param(3))
            if (auto* damageable = target->GetComponent<DamageableComponent>())
                damageable->TakeDamage(vo, 1, glm::vec3(0.0f));
    PlaySound();
    TraceSkill("blast", "end");
    if (battleProxy) battleProxy->TakeTrulyDeath(vo);
}

void SkillExplosion::Release() {
    RecycleShown(warningEffect);
    if (vo) vo->onSkill = false;
    Stop(task);
    Stop(warningTask);
}

}  // namespace game
