#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

// The knob of an on-screen joystick: dragging it from where the finger went down writes the
// offset, scaled to -1..1 by movementRange, to a stick control (the gamepad's left stick).
// The UI's pointer events call the three handlers.
class OnScreenStick : public Component {
public:
    float movementRange = 50;  // pixels of drag for a full tilt
    std::string controlPath = "<Gamepad>/leftStick";

    void OnPointerDown(const glm::vec2& screenPosition);
    void OnDrag(const glm::vec2& screenPosition);
    void OnPointerUp();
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
