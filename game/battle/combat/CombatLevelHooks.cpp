/*
 * Carries out the level state's requests on an entity's combat components, once
 * RegisterCombatClasses has installed the shared instance.
 */
#include "game/battle/combat/CombatLevelHooks.h"

#include "framework/app/entity/Entity.h"
#include "game/battle/combat/DamageableComponent.h"
#include "game/battle/combat/EffectComponent.h"
#include "game/battle/combat/EffectParam.h"

namespace game {

void CombatLevelHooks::DestroyDamageable(Entity& entity) {
    if (auto* damageable = entity.GetComponent<DamageableComponent>()) damageable->Destroy();
}

void CombatLevelHooks::AddEffect(Entity& entity, const std::string& assetPath,
                                 const std::string& parentPath) {
    // EffectComponent ignores userdata of another type than EffectParam.
    entity.AddComponent<EffectComponent>(EffectParam{assetPath, parentPath});
}

CombatLevelHooks& CombatLevelHooks::Shared() {
    // Stays at one address, so the installed pointer remains good.
    static CombatLevelHooks hooks;
    return hooks;
}

}  // namespace game
