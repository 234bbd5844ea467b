#include "game/home/SlideUIComponent.h"

#include "engine/mvc/Facade.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/PointerEventData.h"

#include <cmath>

namespace game {

void SlideUIComponent::OnCreate(engine::SceneObject* object, std::any data) {
    UIComponent::OnCreate(object, data);
    canSilde = true;
    startPos = glm::vec3(0.0f);
    trigger = object ? object->GetComponent<engine::EventTrigger>() : nullptr;
    if (!trigger) return;
    trigger->RemoveAllListeners();
    engine::Handle<engine::Trackable> self(this);
    trigger->AddListener(engine::PointerEventKind::BeginDrag,
                         [self, this](engine::PointerEventData& e) {
                             if (self.Get()) OnDragEnter(e);
                         });
    trigger->AddListener(engine::PointerEventKind::EndDrag,
                         [self, this](engine::PointerEventData& e) {
                             if (self.Get()) OnDragEnd(e);
                         });
}

void SlideUIComponent::OnDelete() {
    if (trigger) trigger->RemoveAllListeners();
    trigger = nullptr;
    UIComponent::OnDelete();
}

// The touch's own position is where the finger is; the drag threshold of the event system
// has already been passed when the drag begins, so the start is where the finger went down.
void SlideUIComponent::OnDragEnter(engine::PointerEventData& data) {
    if (!canSilde) return;
    startPos = glm::vec3(data.pressPosition, 0.0f);
}

void SlideUIComponent::OnDragEnd(engine::PointerEventData& data) {
    if (!canSilde) return;
    const float dx = data.position.x - startPos.x;
    if (std::abs(dx) <= MinSwipePixels) return;
    engine::Facade::Instance().SendNotification(dx < 0 ? "TURN_LEFT_WEAPON" : "TURN_RIGHT_WEAPON");
}

}  // namespace game
