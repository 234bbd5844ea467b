#pragma once

#include "engine/ui/Color.h"
#include "framework/app/ui/UIComponent.h"

namespace engine {
class Image;
class Text;
class Toggle;
}  // namespace engine

namespace game {

// One talent toggle of the overlay; its userdata is the talent id (a boxed int). Turning it on
// selects the talent, turning it off lets the selection go.
class TalentComponent : public UIComponent {
public:
    static constexpr engine::Color SelectedName = engine::Colors::From255(252, 250, 150);

    engine::Toggle* toggle = nullptr;
    engine::Image* lockIcon = nullptr;
    engine::Text* nameLabel = nullptr;
    int talentId = 0;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;

    void OnValueChanged(bool isOn);
    // "Lock_blue" of the "Talent" atlas, or "img_lock_talent" while selected.
    void SetLockSprite(bool selected);
};

}  // namespace game
