/*
 * Turns a press and drag into a stick value: the press records the start, each drag moves the knob
 * and queues a control change, and release or disabling returns both to rest.
 */
#include "engine/input/OnScreenStick.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void OnScreenStick::Awake() {
    knobHome = transform()->localPosition;
}

void OnScreenStick::OnPointerDown(const glm::vec2& screenPosition) {
    held = true;
    pressedAt = screenPosition;
}

void OnScreenStick::OnDrag(const glm::vec2& screenPosition) {
    if (!held) return;
    glm::vec2 offset = screenPosition - pressedAt;
    // The range is a divisor below, so zero or less counts as one pixel.
    const float range = movementRange > 0 ? movementRange : 1.0f;
    // Clamps to a circle: with range 50, drags of (30, 40) and (60, 80) both send (0.6, 0.8).
    if (glm::length(offset) > range) offset = glm::normalize(offset) * range;
    transform()->localPosition = knobHome + glm::vec3(offset, 0.0f);
    Send(offset / range);
}

void OnScreenStick::OnPointerUp() {
    // Without a hold, disabling queues no stray zero.
    if (!held) return;
    held = false;
    transform()->localPosition = knobHome;
    Send({0, 0});
}

void OnScreenStick::OnPointerDown(PointerEventData& e) {
    OnPointerDown(e.position);
}

void OnScreenStick::OnDrag(PointerEventData& e) {
    OnDrag(e.position);
}

void OnScreenStick::OnPointerUp(PointerEventData& e) {
    (void)e;
    OnPointerUp();
}

void OnScreenStick::OnDisable() {
    OnPointerUp();  // a stick hidden while held must not keep the hero walking
}

void OnScreenStick::Send(const glm::vec2& v) {
    current = v;
    InputSystem::QueueControl(controlPath, v);
}

}  // namespace engine
