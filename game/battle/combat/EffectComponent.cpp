#include "game/battle/combat/EffectComponent.h"

#include "game/battle/combat/EffectParam.h"

namespace game {

void EffectComponent::OnAttach(Entity* e, const std::any& userdata) {
    BaseComponent::OnAttach(e, userdata);
    if (const auto* param = std::any_cast<EffectParam>(&userdata)) {
        effectPath = param->effectPath;
        parentTransformPath = param->parentTransformPath;
    }
}

void EffectComponent::OnDetach(Entity* e) {
    DestroyDropEffect();
    effectPath.clear();
    BaseComponent::OnDetach(e);
}

void EffectComponent::DestroyDropEffect() {
    dropEffect.Reset();
}

}  // namespace game
