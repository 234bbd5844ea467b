#pragma once

#include "engine/core/Handle.h"
#include "framework/app/entity/BaseComponent.h"

#include <string>

namespace engine {
class SceneObject;
}

namespace game {

// Shows one pooled effect under its entity for as long as it is attached. Attach takes a boxed
// EffectParam; anything else leaves it without effect.
class EffectComponent : public BaseComponent {
public:
    std::string effectPath;
    std::string parentTransformPath;
    engine::Handle<engine::SceneObject> dropEffect;  // the shown instance

    void OnAttach(Entity* e, const std::any& userdata) override;
    void OnDetach(Entity* e) override;

    void DestroyDropEffect();
};

}  // namespace game
