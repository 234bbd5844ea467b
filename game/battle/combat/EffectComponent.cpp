/*
 * Loads one effect copy under the owner's transform and gives it back to the pool on detach.
 * Loading is asynchronous, so dropEffect stays empty until the callback runs, and by then the
 * entity may be dead or the component detached; a copy that arrives too late is recycled at once.
 */
#include "game/battle/combat/EffectComponent.h"

#include "engine/scene/SceneObject.h"
#include "framework/app/entity/Entity.h"
#include "framework/kit/AutoReleaseManager.h"
#include "game/battle/combat/CombatEffects.h"
#include "game/battle/combat/EffectParam.h"
#include "game/data/utils/CommonUtils.h"

namespace game {

void EffectComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    // Cleared ahead of the early returns, so an attach without a usable EffectParam shows no trace
    // of an earlier one.
    effectPath.clear();
    parentTransformPath.clear();
    dropEffect.Reset();
    const auto* param = std::any_cast<EffectParam>(&userdata);
    if (!param || !e) return;
    effectPath = param->effectPath;
    parentTransformPath = param->parentTransformPath;
    if (effectPath.empty() || !e->transform()) return;
    engine::Transform* parent = e->transform();
    // A child path that finds nothing falls back to the entity's own transform.
    if (!parentTransformPath.empty())
        if (engine::Transform* child = parent->Find(parentTransformPath)) parent = child;
    AutoReleaseManager* manager = AutoReleaseManager::Instance();
    if (!manager) return;
    // The callback can outlive both objects, so it holds handles instead of raw pointers.
    engine::Handle<EffectComponent> self(this);
    engine::Handle<Entity> owner(e);
    manager->LoadSceneObjectAsync(
        effectPath, parent, [self, owner](engine::SceneObject* copy, const std::any&) {
            if (!copy) return;
            EffectComponent* live = self.Get();
            Entity* holder = owner.Get();
            // The entity died (or the component moved on) while the effect loaded.
            if (!live || !holder || !holder->IsAlive || live->entity != holder) {
                CombatEffects::Recycle(copy);
                return;
            }
            CommonUtils::QualityAutoFit(copy);
            live->dropEffect = copy;
        });
}

void EffectComponent::OnDetach(Entity* e) {
    DestroyDropEffect();
    effectPath.clear();
    BaseComponent::OnDetach(e);
}

void EffectComponent::DestroyDropEffect() {
    // Before the load finishes the handle gives null, which Recycle ignores.
    CombatEffects::Recycle(dropEffect.Get());
    dropEffect.Reset();
}

}  // namespace game
