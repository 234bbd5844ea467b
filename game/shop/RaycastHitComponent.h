#pragma once

#include "framework/app/ui/UIComponent.h"

namespace game {

// Picks touches on the 3D objects of one layer (the floating box) for a window. Stand-in: it
// keeps its layer; the floating-box issue makes it pick.
class RaycastHitComponent : public UIComponent {
public:
    int targetLayer = -1;  // the userdata: a layer number

    void OnCreate(engine::SceneObject* object, std::any data) override {
        UIComponent::OnCreate(object, data);
        const int* layer = std::any_cast<int>(&data);
        targetLayer = layer ? *layer : -1;
    }
    void OnDelete() override {
        targetLayer = -1;
        UIComponent::OnDelete();
    }
};

}  // namespace game
