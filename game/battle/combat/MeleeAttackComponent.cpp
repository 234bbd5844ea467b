/*
 * Carries out an enemy's close attack, either as a skill object or as a plain hit timed to the
 * animation. OnAttach reads the NPC row and its skill row and builds the matching skill; Attack
 * checks the rate, restarts the cooldown and hands over to the skill or to NormalAttack, whose
 * timer ends in TakeDamage.
 */
#include "game/battle/combat/MeleeAttackComponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/kit/TimerManager.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/ISkill.h"
#include "game/battle/combat/SkillAssault.h"
#include "game/battle/combat/SkillBigRangeDamage.h"
#include "game/battle/combat/SkillExplosion.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/NpcConfigData.h"
#include "game/data/tables/NpcSkillVO.h"

namespace game {

int MeleeAttackComponent::animeMeleeAttackHash = 0;

MeleeAttackComponent::MeleeAttackComponent() = default;
MeleeAttackComponent::~MeleeAttackComponent() = default;

float MeleeAttackComponent::AtkRange() const {
    return vo ? vo->atkRange.Value() : 0.0f;
}

void MeleeAttackComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    timer = 0;
    target.Reset();
    atkTimer.Reset();
    skillConfig = nullptr;
    skill.reset();
    warnedRate = false;
    vo = CombatRules::RecordFrom(userdata);
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    // Leaving early here or below keeps skillConfig null, which Attack takes as the plain hit. A
    // skill row of an unhandled type is different: skillConfig is set but skill is not, so Attack
    // does neither.
    if (!vo || vo->npcId == 0 || !dataProxy) return;
    const NpcConfigData* row = dataProxy->GetVO<NpcConfigData>("NpcConfig_C", vo->npcId);
    if (!row || row->npcSkill == 0) return;
    skillConfig = dataProxy->GetVO<NpcSkillVO>("NpcSkill_C", row->npcSkill);
    if (!skillConfig) return;
    switch (skillConfig->Type) {
        case 1:
            skill = std::make_unique<SkillAssault>(e, vo);
            break;
        case 2:
            skill = std::make_unique<SkillExplosion>(e, vo);
            break;
        case 4:
            skill = std::make_unique<SkillBigRangeDamage>(e, vo);
            break;
        default:
            // Another skill type in a melee component: this enemy does not attack.
            engine::Log::Warning("MeleeAttackComponent: skill {} of type {} has no melee form",
                                 row->npcSkill, skillConfig->Type);
            break;
    }
}

void MeleeAttackComponent::OnDetach(Entity* e) {
    timer = 0;
    vo = nullptr;
    target.Reset();
    if (TimerTask* task = atkTimer.Get()) task->Stop();
    atkTimer.Reset();
    skillConfig = nullptr;
    // Release comes before the skill is destroyed, so it can end what it has under way.
    if (skill) skill->Release();
    skill.reset();
    BaseComponent::OnDetach(e);
}

void MeleeAttackComponent::ResetTimer() {
    const float rate = vo ? vo->atkRate.Value() : 0.0f;
    // The rate is attacks per second: 2 gives a wait of 0.5 s. The test keeps a rate of 0 from
    // being divided by.
    timer = rate > 0 ? 1.0f / rate : 0.0f;
}

void MeleeAttackComponent::Attack(Entity* t) {
    // No attack while the rate is not positive (a slowing buff can take it to 0).
    if (!vo || !(vo->atkRate.Value() > 0)) {
        // Warns once for each stretch without a usable rate; the next attack that goes through
        // clears the flag.
        if (!warnedRate)
            engine::Log::Warning("MeleeAttackComponent: attack rate {} on {}",
                                 vo ? vo->atkRate.Value() : 0.0f, vo ? vo->uid : std::string());
        warnedRate = true;
        timer = 0;
        return;
    }
    warnedRate = false;
    ResetTimer();
    if (!skillConfig)
        NormalAttack(t);
    else if (skill)
        skill->Attack(t);
}

void MeleeAttackComponent::NormalAttack(Entity* t) {
    // An earlier hit still waiting is cancelled, so two attacks close together do not both land on
    // the new target.
    if (TimerTask* task = atkTimer.Get()) task->Stop();
    target = t;
    if (TimerManager* timers = TimerManager::Instance()) {
        const engine::Handle<MeleeAttackComponent> self(this);
        const Entity* owner = entity;
        // vo is used unchecked because Attack has already turned a null record away.
        atkTimer = timers->AddOneShotTask(vo->attackKeyFrame, [self, owner] {
            MeleeAttackComponent* live = self.Get();
            // The component may have been detached or given to another entity during the wait. The
            // owner pointer is only compared, never followed, so it does not matter if that entity
            // is gone.
            if (live && live->entity == owner) live->TakeDamage();
        });
    }
    if (entity)
        if (engine::Animator* animator = entity->animator())
            animator->SetTrigger(animeMeleeAttackHash);
}

void MeleeAttackComponent::TakeDamage() {
    // Both sides are tested again at the moment of the hit, since attacker or target may have died
    // after the swing began.
    if (CombatRules::IsDead(entity, vo)) return;
    Entity* t = CombatRules::Live(target);
    if (!t) return;
    if (auto* damageable = t->GetComponent<DamageableComponent>())
        damageable->TakeDamage(vo, 1, glm::vec3(0.0f));
}

}  // namespace game
