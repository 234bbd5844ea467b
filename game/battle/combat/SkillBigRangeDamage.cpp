/*
 * Carries out a slam in timed steps: the attacker stands still for the warning, then plays its
 * melee animation and may move again, and deals damage once the key frame is reached. Two timers,
 * warningTask and then atkTimer, carry control from step to step, and each checks first that the
 * attacker is not dead. The target's distance is judged only at the last step, so leaving the
 * range in time avoids the damage.
 */
#include "game/battle/combat/SkillBigRangeDamage.h"

#include "engine/anim/Animator.h"
#include "engine/scene/SceneObject.h"
#include "framework/kit/AutoReleaseManager.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/MeleeAttackComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/state/BattlePropertyVO.h"

#include <glm/geometric.hpp>

namespace game {

void SkillBigRangeDamage::Attack(Entity* target) {
    Entity* a = Attacker();
    if (!a || !vo) return;
    // A new Attack replaces a slam in progress; without these stops the old timers would strike as
    // well.
    Stop(atkTimer);
    Stop(warningTask);
    Target = target;
    if (auto* movement = a->GetComponent<MovementComponent>())
        if (auto* face = a->GetComponent<FaceComponent>())
            movement->moveDirection = face->faceDirection;
    if (auto* speed = a->GetComponent<SpeedComponent>()) speed->speed = 0;
    TraceSkill("slam", "start");
    const float warning = vo->skillVO.WarningTime;
    if (warning > 0)
        if (AutoReleaseManager* manager = AutoReleaseManager::Instance();
            manager && !vo->skillVO.StrGroundEffect.empty()) {
            const engine::Handle<SkillBigRangeDamage> self(this);
            // The warning time goes along as user data and comes back to the callback, which uses
            // it to time the recycling. No ground effect is asked for when the time is 0 or less.
            manager->LoadSceneObjectAsync(
                vo->skillVO.StrGroundEffect,
                [self](engine::SceneObject* copy, const std::any& data) {
                    if (SkillBigRangeDamage* live = self.Get())
                        live->OnStrGroundEffectLoaded(copy, data);
                    else
                        CombatEffects::Recycle(copy);
                },
                warning);
        }
    warningTask = After(warning, [](EnemySkill& s) {
        auto& slam = static_cast<SkillBigRangeDamage&>(s);
        if (slam.AttackerDead()) return;
        Entity* attacker = slam.Attacker();
        if (engine::Animator* animator = attacker->animator())
            animator->SetTrigger(MeleeAttackComponent::animeMeleeAttackHash);
        if (auto* speed = attacker->GetComponent<SpeedComponent>())
            speed->speed = slam.vo->moveSpeed.Value();
        // Counts from the end of the warning: with a warning of 1.5 s and a key frame of 0.4 s the
        // damage falls 1.9 s after Attack.
        slam.atkTimer = slam.After(slam.vo->attackKeyFrame, [](EnemySkill& inner) {
            static_cast<SkillBigRangeDamage&>(inner).TakeDamage();
        });
    });
}

void SkillBigRangeDamage::OnStrGroundEffectLoaded(engine::SceneObject* effect,
                                                  const std::any& userdata) {
    if (!effect) return;
    if (AttackerDead()) {
        CombatEffects::Recycle(effect);
        return;
    }
    Entity* a = Attacker();
    effect->transform().SetPosition(a->Position());
    if (engine::Animator* animator = a->animator()) {
        effect->transform().SetParent(animator->transform(), true);
        // Scale and angles are set after the parent, since they are relative to it.
        effect->transform().localScale = glm::vec3(0.7f);
        effect->transform().SetLocalEulerAngles(glm::vec3(0, -90, 0));
    }
    const auto* warning = std::any_cast<float>(&userdata);
    // The effect stays one second longer than the warning, counted from the moment it is loaded:
    // 1.5 gives 2.5.
    CombatEffects::RecycleAfterGameTime(effect, (warning ? *warning : 0.0f) + 1.0f);
}

void SkillBigRangeDamage::TakeDamage() {
    if (AttackerDead()) return;
    TraceSkill("slam", "end");
    Entity* target = CombatRules::Live(Target);
    if (!target || !TargetInAttackRange(target)) return;
    if (auto* damageable = target->GetComponent<DamageableComponent>())
        damageable->TakeDamage(vo, 1, glm::vec3(0.0f));
}

bool SkillBigRangeDamage::TargetInAttackRange(Entity* target) const {
    Entity* a = Attacker();
    // The distance includes height, and a target exactly at attack range is still hit.
    return a && vo && glm::distance(a->Position(), target->Position()) <= vo->atkRange.Value();
}

void SkillBigRangeDamage::Release() {
    Stop(warningTask);
    Stop(atkTimer);
}

}  // namespace game
