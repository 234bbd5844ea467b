#pragma once

#include "engine/core/Handle.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;
class SceneObject;

// What the event system knows of one finger (or the mouse, id -1) during a touch.
struct PointerEventData {
    int pointerId = 0;
    glm::vec2 position{0.0f};       // screen pixels
    glm::vec2 delta{0.0f};          // since the last event
    glm::vec2 pressPosition{0.0f};  // where the touch began
    bool dragging = false;
    bool eligibleForClick = false;
    int clickCount = 0;
    Camera* pressEventCamera = nullptr;
    Camera* enterEventCamera = nullptr;

    Handle<SceneObject> pointerEnter;     // the topmost object under the pointer, as of its
                                          // last press, release or hover question
    Handle<SceneObject> rawPointerPress;  // what the press hit
    Handle<SceneObject> pointerPress;     // the object that took the press
    Handle<SceneObject> pointerDrag;      // the object that takes the drag
    Handle<SceneObject> pointerClick;     // the object that took the click (after release)
    bool used = false;

    void Use() { used = true; }
};

}  // namespace engine
