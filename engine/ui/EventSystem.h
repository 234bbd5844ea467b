#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerEventData.h"

#include <glm/glm.hpp>

#include <map>
#include <set>
#include <vector>

namespace engine {

class SceneObject;

// The scene's UI event dispatcher: raycasts screen points through the canvases in sorting
// order and turns touches into press, release, click and drag events on the widgets hit.
// Touches arrive through PointerDown / PointerMove / PointerUp (the input layer, tests and the
// runner's PointerDriver call them); each is handled at once.
class EventSystem : public Component {
public:
    static constexpr int MousePointer = -1;

    float pixelDragThreshold = 10;  // pixels a touch moves before it drags

    // The enabled event system last switched on, or null.
    static EventSystem* current();

    void RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& results);
    // The topmost object under the point, or null.
    SceneObject* RaycastTop(const glm::vec2& screenPoint);
    bool IsPointerOverUI(const glm::vec2& screenPoint);
    // Whether the pointer's last position lies over a UI graphic; -1 is the mouse, a finger id
    // counts while it touches the screen. Without an id: any pointer.
    bool IsPointerOverGameObject(int pointerId);
    bool IsPointerOverGameObject();

    void PointerDown(int pointerId, const glm::vec2& screen);
    void PointerMove(int pointerId, const glm::vec2& screen);
    void PointerUp(int pointerId, const glm::vec2& screen);
    bool IsPressed(int pointerId) const;
    // The pointer's state (null when unknown); the object that last took a click is kept in
    // pointerClick until the next press.
    const PointerEventData* Pointer(int pointerId) const;

    // The nearest node from `object` up that takes the event kind, or null.
    static SceneObject* GetEventHandler(SceneObject* object, PointerEventKind kind);
    // Sends the event to every enabled component of `object` that takes it.
    static bool Execute(SceneObject* object, PointerEventKind kind, PointerEventData& e);

    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateHover(PointerEventData& e);
    std::map<int, PointerEventData> pointers;
    std::map<int, bool> pressed;
    std::set<int> hoverStale;  // pointers moved since their hover was last looked for
};

}  // namespace engine
