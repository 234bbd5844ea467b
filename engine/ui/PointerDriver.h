#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <string>

namespace engine {

class SceneObject;

// What a press by path did.
struct PressResult {
    bool found = false;      // the element exists and is active
    bool delivered = false;  // the element's own click handler took the click (and, for a
                             // widget, was interactable)
    glm::vec2 screenPosition{0.0f};
    std::string hitName;  // the topmost object under the point ("" for none)
    explicit operator bool() const { return delivered; }
};

// Presses UI elements as a player would, for tests and the runner's autopilot: it finds the
// element by path ("HUD/Panel/PauseBtn"; the first name may be any active object, a template
// copy's "(Clone)" or "(Spawn)" suffix may be left out), takes its screen position and sends a
// press and a release through the event system, so whatever covers it or blocks touches counts.
class PointerDriver {
public:
    static SceneObject* Find(const std::string& path);
    static std::optional<glm::vec2> ScreenPositionOf(const std::string& path);

    static PressResult Press(const std::string& path, int pointerId = 0);
    static PressResult PressAt(const glm::vec2& screen, int pointerId = 0);
    // A touch on the element that moves by `delta` pixels in `steps` moves, then lifts.
    static bool Drag(const std::string& path, const glm::vec2& delta, int steps = 5,
                     int pointerId = 0);
    static void DragAt(const glm::vec2& from, const glm::vec2& delta, int steps = 5,
                       int pointerId = 0);

    // A touch held across frames (an on-screen stick): down on the element, moves, then up.
    static std::optional<glm::vec2> TouchDown(const std::string& path, int pointerId = 0);
    static void TouchMove(const glm::vec2& screen, int pointerId = 0);
    static void TouchUp(const glm::vec2& screen, int pointerId = 0);
};

}  // namespace engine
