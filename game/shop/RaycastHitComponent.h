#pragma once

#include "framework/app/ui/UIComponent.h"

#include <string>

namespace game {

// Picks taps on the 3D objects of one layer for its window: a press that no interface element
// took casts a ray from the main camera, and a hit on the floating box bursts it.
class RaycastHitComponent : public UIComponent {
public:
    static constexpr float MaxDistance = 10000.0f;
    static constexpr const char* BoxTag = "BalloonBox";

    int targetLayer = 0;  // the userdata: a layer number

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void OnPress();
    // True while a window of the stack is open, or when a graphic of the stand-by page or the
    // banner lies under the touch.
    bool PressOnUI() const;
};

}  // namespace game
