#pragma once

#include "framework/app/ui/UIComponent.h"

#include <glm/vec3.hpp>

namespace engine {
class EventTrigger;
struct PointerEventData;
}  // namespace engine

namespace game {

// The swipe area of the upgrade screen: a drag of more than 20 pixels across asks for the next
// weapon (finger moved left) or the previous one (finger moved right).
class SlideUIComponent : public UIComponent {
public:
    static constexpr float MinSwipePixels = 20;

    engine::EventTrigger* trigger = nullptr;
    glm::vec3 startPos{0.0f};
    bool canSilde = true;

    void OnCreate(engine::SceneObject* object, std::any data) override;
    void OnDelete() override;
    void EnableSilde(bool on) { canSilde = on; }

    void OnDragEnter(engine::PointerEventData& data);
    void OnDragEnd(engine::PointerEventData& data);
};

}  // namespace game
