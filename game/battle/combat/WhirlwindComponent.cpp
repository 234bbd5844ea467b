/*
 * Gives an entity a whirlwind for as long as the component is attached. OnAttach reads the battle
 * record, starts preloading the hit effect and starts the hum; Attack then uses the record for
 * each hit, and OnDetach plays the end sound and stops the hum. The pointer vo doubles as the sign
 * that the whirlwind is active, so a missing record silences both the hits and the sounds.
 */
#include "game/battle/combat/WhirlwindComponent.h"

#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/mvc/Facade.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AudioManager.h"
#include "framework/kit/AutoReleaseManager.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/CombatRules.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/state/BattlePropertyVO.h"
#include "game/data/tables/DataTableProxy.h"

namespace game {

void WhirlwindComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    // Cleared on each attach, because a reused component could still hold the flag from its last
    // owner.
    isEffectReady = false;
    vo = CombatRules::RecordFrom(userdata);
    dataProxy = engine::Facade::Instance().RetrieveProxy<DataTableProxy>(DataTableProxy::NAME);
    if (!vo) {
        engine::Log::Warning("WhirlwindComponent::OnAttach: no battle record; it hits nothing");
        return;
    }
    const std::string hit = DataTableProxy::FixEmptyString(vo->skillVO.StrHitEffect);
    AutoReleaseManager* manager = AutoReleaseManager::Instance();
    if (manager && !hit.empty()) {
        // Pooled components come back to other entities: the report checks whose it was.
        const engine::Handle<WhirlwindComponent> self(this);
        const std::string owner = e ? e->GUID : std::string();
        manager->PreloadAsset(
            hit, engine::Template::kTypeName,
            [self, owner](bool loaded) {
                WhirlwindComponent* live = self.Get();
                if (live && live->entity && live->entity->GUID == owner)
                    live->isEffectReady = loaded;
            },
            MemeryHold::Once);
    }
    if (dataProxy && e) dataProxy->Play(StartSound, AudioSourceType::Sub, e->transform());
}

void WhirlwindComponent::OnDetach(Entity* e) {
    if (dataProxy && e && vo)
        dataProxy->Play(EndSound, AudioSourceType::SFX, AudioParams{e->Position()});
    // Only a whirlwind with a record started the hum.
    if (vo && AudioManager::HasInstance()) AudioManager::Instance()->StopSub(true);
    // The fields are cleared only after the end sound and StopSub, since both of those depend on
    // vo.
    vo = nullptr;
    isEffectReady = false;
    dataProxy = nullptr;
    BaseComponent::OnDetach(e);
}

void WhirlwindComponent::Attack(Entity* target) {
    if (!vo || !target) return;
    // The flag gates only the visual; damage below is dealt even while the effect is still
    // loading.
    if (isEffectReady)
        CombatEffects::PlaceTimed(vo->skillVO.StrHitEffect, target->Position(), target->Rotation(),
                                  HitEffectTime);
    if (auto* damageable = target->GetComponent<DamageableComponent>())
        damageable->TakeDamage(vo, vo->furySkillDamage.Value(), glm::vec3(0, 1, 0) * PushUp);
}

}  // namespace game
