/*
 * Runs a charge as a chain of steps on the attacker's own components. Attack strips path finding
 * and facing and stops the attacker for the warning, SkillAction then gives it speed, a path check
 * and a damage component, and EndSkill undoes this. The dash ends through a hit or through the
 * task timer, whichever comes first. The charging flag keeps a second Attack out until EndSkill or
 * Release clears it, and Release cleans up a charge that never reached its end.
 */
#include "game/battle/combat/SkillAssault.h"

#include "engine/assets/Template.h"
#include "engine/scene/SceneObject.h"
#include "framework/app/entity/EntityManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "game/battle/combat/BulletPathCheck.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageComponent.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/FaceComponent.h"
#include "game/battle/combat/MovementComponent.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/SpeedComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/utils/CommonUtils.h"

namespace game {
void SkillAssault::Attack(Entity* t) {
    Entity* a = Attacker();
    if (charging || !a || !vo) return;
    charging = true;
    target = t;
    // Path finding would go on steering the attacker, so it goes first. The facing is copied into
    // the movement before its component is removed, which fixes the dash direction at the start of
    // the warning: a target that moves during it is not followed.
    if (auto* finder = a->GetComponent<PathFindComponent>()) finder->Destroy();
    auto* movement = a->GetComponent<MovementComponent>();
    if (auto* face = a->GetComponent<FaceComponent>()) {
        if (movement) movement->moveDirection = face->faceDirection;
        face->Destroy();
    }
    if (auto* speed = a->GetComponent<SpeedComponent>()) speed->speed = 0;
    TraceSkill("charge", "start");
    WarnThen([](EnemySkill& s) { static_cast<SkillAssault&>(s).SkillAction(); });
}

void SkillAssault::SkillAction() {
    if (AttackerDead()) return;
    Entity* a = Attacker();
    const engine::Handle<SkillAssault> self(this);
    AutoReleaseManager* manager = AutoReleaseManager::Instance();
    const std::string dash = vo->skillVO.StrEffect;
    if (manager && !dash.empty()) {
        engine::Transform* point = a->transform() ? a->transform()->Find("EffectPoint") : nullptr;
        if (!point) point = a->transform();
        manager->LoadSceneObjectAsync(dash, point,
                                      [self](engine::SceneObject* copy, const std::any&) {
                                          if (!copy) return;
                                          SkillAssault* live = self.Get();
                                          // The load may finish after the dash is over. onSkill is
                                          // false by then, and the effect is recycled here because
                                          // EndSkill has already run.
                                          if (!live || !live->vo || !live->vo->onSkill) {
                                              CombatEffects::Recycle(copy);
                                              return;
                                          }
                                          CommonUtils::QualityAutoFit(copy);
                                          live->skillEffect = copy;
                                      });
    }
    // Empty until the preload succeeds, so an early hit or a failed load shows no effect but still
    // does its damage.
    hitEffect.clear();
    const std::string hit = vo->skillVO.StrHitEffect;
    if (manager && !hit.empty())
        manager->PreloadAsset(
            hit, engine::Template::kTypeName,
            [self, hit](bool loaded) {
                if (SkillAssault* live = self.Get()) live->hitEffect = loaded ? hit : std::string();
            },
            MemeryHold::Once);
    if (auto* speed = a->GetComponent<SpeedComponent>()) speed->speed = Param(1);
    // Taken before SetLayer below: the mask depends on the layer the attacker has now, not on the
    // one it dashes with.
    const int mask = a->sceneObject() ? CombatRules::ChargeMask(a->sceneObject()->layer()) : 0;
    if (!a->GetComponent<BulletPathCheck>()) a->AddComponent<BulletPathCheck>();
    auto* damage = a->GetComponent<DamageComponent>();
    if (!damage) damage = a->AddComponent<DamageComponent>(vo);
    damage->destroyAfterDamage = false;
    damage->layer = mask;
    damage->OnDamageableHit = [self](Entity* damager, engine::SceneObject* object,
                                     const glm::vec3& point) {
        if (SkillAssault* live = self.Get()) live->OnDamageableHit(damager, object, point);
    };
    // No range check finds a charging enemy.
    CombatRules::LetChargersThrough();
    SetLayer("TransparentFX");
    task = After(Param(2), [](EnemySkill& s) { static_cast<SkillAssault&>(s).EndSkill(); });
    vo->onSkill = true;
    PlaySound();
}

void SkillAssault::OnDamageableHit(Entity* damager, engine::SceneObject* object,
                                   const glm::vec3& point) {
    if (!vo || AttackerDead()) return;
    if (!hitEffect.empty())
        CombatEffects::PlaceTimed(hitEffect, point,
                                  damager ? damager->Rotation() : glm::quat(1, 0, 0, 0), 0.5f);
    Entity* hit = nullptr;
    if (EntityManager* entities = EntityManager::Instance();
        entities && entities->TryGetEntity(object, hit) && hit)
        if (auto* damageable = hit->GetComponent<DamageableComponent>())
            damageable->TakeDamage(vo, 1, glm::vec3(0.0f));
    // The timer is stopped first, or it would end the charge a second time. Whatever the dash is
    // reported to hit ends it, entity or not, but only a damageable entity is hurt.
    Stop(task);
    EndSkill();
}

void SkillAssault::EndSkill() {
    if (AttackerDead()) return;
    Entity* a = Attacker();
    if (auto* path = a->GetComponent<BulletPathCheck>()) path->Destroy();
    if (auto* damage = a->GetComponent<DamageComponent>()) damage->Destroy();
    // The new facing continues the direction of the dash, as the old component was removed in
    // Attack.
    const auto* movement = a->GetComponent<MovementComponent>();
    if (!a->GetComponent<FaceComponent>())
        a->AddComponent<FaceComponent>(movement ? movement->moveDirection : glm::vec3(0.0f));
    if (!a->GetComponent<PathFindComponent>()) {
        auto* finder = a->AddComponent<PathFindComponent>(vo);
        // Walking resumes toward the target remembered by Attack and stops at attack range.
        finder->stopDistance = vo->atkRange.Value();
        finder->interval = 0.5f;
        finder->target = target.Get();
    }
    if (auto* speed = a->GetComponent<SpeedComponent>()) speed->speed = vo->moveSpeed.Value();
    // The whole model goes back, so bullets hit its child colliders again.
    SetLayer("Enemy");
    RecycleShown(skillEffect);
    vo->onSkill = false;
    charging = false;
    TraceSkill("charge", "end");
}

// EndSkill returns early for a dead attacker, so effects, timers and flags are cleared here. The
// trace line depends on charging, which EndSkill clears, so a charge is not reported as ended
// twice.
void SkillAssault::Release() {
    // A charge cut short by the charger's death ends here.
    if (charging) TraceSkill("charge", "end");
    RecycleShown(warningEffect);
    RecycleShown(skillEffect);
    if (vo) vo->onSkill = false;
    Stop(task);
    Stop(warningTask);
    charging = false;
}

}  // namespace game
