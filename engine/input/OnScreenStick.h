#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// The knob of an on-screen joystick: dragging it from where the finger went down writes the
// offset, scaled to -1..1 by movementRange, to a stick control (the gamepad's left stick).
// The UI's event system delivers touches on it; tests may call the position forms directly.
class OnScreenStick : public Component,
                      public PointerDownHandler,
                      public DragHandler,
                      public PointerUpHandler {
public:
    float movementRange = 50;  // pixels of drag for a full tilt
    std::string controlPath = "<Gamepad>/leftStick";

    void OnPointerDown(const glm::vec2& screenPosition);
    void OnDrag(const glm::vec2& screenPosition);
    void OnPointerUp();
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    bool IsHeld() const { return held; }
    glm::vec2 value() const { return current; }

    void Awake() override;
    void OnDisable() override;

private:
    void Send(const glm::vec2& v);

    bool held = false;
    glm::vec2 pressedAt{0.0f};
    glm::vec3 knobHome{0.0f};
    glm::vec2 current{0.0f};
};

}  // namespace engine
