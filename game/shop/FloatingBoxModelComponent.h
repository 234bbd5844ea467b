#pragma once

#include "engine/core/Handle.h"
#include "framework/app/ui/UIComponent.h"

namespace engine {
class SceneObject;
}  // namespace engine

namespace game {

// The 3D root of the floating box's reward window, high above its panel.
class FloatingBoxModelComponent : public UIComponent {
public:
    static constexpr const char* ModelRootAssetPath =
        "Assets/Main/UI/OpenFloatingBox/QiQiuModelRoot.prefab";

    engine::Handle<engine::SceneObject> modelRoot;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

private:
    int generation = 0;  // counts the uses of this pooled component
};

}  // namespace game
