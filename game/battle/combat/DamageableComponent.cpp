/*
 * Turns one hit into its consequences for the entity. BattleProxy supplies the victim's record by
 * GUID and DataTableProxy its config row; from these TakeDamage decides whether the hit costs hp
 * and whether the body reacts. Both proxies are fetched on attach and dropped on detach, and
 * without BattleProxy a hit does nothing.
 */
#include "game/battle/combat/DamageableComponent.h"

#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/mvc/Facade.h"
#include "engine/physics/Rigidbody.h"
#include "framework/app/entity/EntityManager.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/MeleeAttackComponent.h"
#include "game/battle/combat/PathFindComponent.h"
#include "game/battle/combat/SkillExplosion.h"
#include "game/battle/state/BattleProxy.h"
#include "game/data/tables/DataTableProxy.h"
#include "game/data/tables/NpcConfigData.h"

namespace game {

void DamageableComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    auto& facade = engine::Facade::Instance();
    battleProxy = facade.RetrieveProxy<BattleProxy>(BattleProxy::NAME);
    dataProxy = facade.RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
}

void DamageableComponent::OnDetach(Entity* e) {
    battleProxy = nullptr;
    dataProxy = nullptr;
    BaseComponent::OnDetach(e);
}

void DamageableComponent::TakeDamage(BattlePropertyVO* src, float damageScale, glm::vec3 push) {
    if (!entity || !src || !battleProxy) return;
    Entity* self = entity;
    BattlePropertyVO* vo = battleProxy->GetProperty(self->GUID);
    if (!vo) return;
    const bool crystal = vo->npcType == NpcType::GeneCrystal;
    const NpcConfigData* row = vo->npcId != 0 && dataProxy
                                   ? dataProxy->GetVO<NpcConfigData>("NpcConfig_C", vo->npcId)
                                   : nullptr;
    // counts lets the hit cost hp, reacts lets push and buffs through. A boss never reacts and
    // loses no hp during a skill; another NPC with a row ignores both during a skill. Crystals and
    // entities without a row keep both true.
    bool counts = true, reacts = true;
    if (row && !crystal) {
        if (row->npcType == NpcType::Boss) {
            reacts = false;
            counts = !vo->onSkill;
        } else if (vo->onSkill) {
            counts = reacts = false;
        }
    }
    // An idle enemy turns on whoever hit it; hostage hunters keep their prey.
    if (auto* finder = self->GetComponent<PathFindComponent>();
        finder && !finder->target.Get() && !(row && row->targetType == NpcType::Hostage)) {
        // Aggro is settled before the counts check, so even a hit that costs no hp can draw the
        // enemy.
        const std::string attacker = src->uid;
        if (EntityManager* entities = EntityManager::Instance())
            finder->target = entities->FindEntity(
                [&attacker](Entity* e) { return e->IsAlive && e->GUID == attacker; });
    }
    if (CombatRules::HasBulletRow(*src) && !crystal && reacts) {
        if (engine::Rigidbody* body = self->rigidbody())
            body->AddForce(push, engine::ForceMode::Impulse);
        const WeaponBulletVO& bullet = src->bulletData;
        // Prob is in thousandths: a draw of 0.25 becomes 250, so 300 passes and 200 does not. One
        // draw decides for all buffs of the bullet.
        if (!bullet.Buff.empty() && bullet.Prob > engine::Random::value() * 1000)
            for (const auto& [key, buffId] : bullet.Buff)
                battleProxy->AddBuff(self, buffId, bullet.Duration, src);
    }
    if (!counts) return;
    // Kept so that the trace shows the hp really lost: 50 before and 38 after logs 12.
    const int64_t before = vo->hp;
    battleProxy->TakeDamage(vo, src, damageScale);
    engine::Trace::Event("combat", "hit {} {} hp={}", self->GUID, before - vo->hp, vo->hp);
    // A killed exploder still blasts.
    if (self->IsAlive && vo->hp < 1 && vo->skillVO.Type == 2)
        if (auto* melee = self->GetComponent<MeleeAttackComponent>())
            if (auto* blast = dynamic_cast<SkillExplosion*>(melee->skill.get())) blast->Explosion();
}

}  // namespace game
