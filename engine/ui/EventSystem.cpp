/*
 * Turns raw pointer positions into UI events. A press looks up the topmost graphic, then climbs
 * from it to find the nodes that take the press and the drag, and stores both in the pointer's
 * state; moves and the release work from that stored state instead of searching for targets again.
 * Events go out at once through Execute, so handlers run in the middle of these methods and may
 * destroy objects or the event system itself. Hover is worked out lazily: a move only marks it
 * stale, and a query or release refreshes it.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/SafeInvoke.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"

#include <algorithm>

namespace engine {
namespace {

// Kept in the order of enabling, so the last entry is the current one. The handles let entries of
// destroyed systems be recognised and dropped.
std::vector<Handle<EventSystem>>& Enabled() {
    static std::vector<Handle<EventSystem>> list;
    return list;
}

// Calls `fn` with the component as the handler interface when it takes the kind.
template <typename F>
bool Dispatch(Component& c, PointerEventKind kind, F&& fn) {
    // An EventTrigger implements nearly all the handler interfaces, so the casts below would
    // succeed even for kinds nobody listens to. Asking it first lets such events climb to a
    // parent.
    if (auto* trigger = dynamic_cast<EventTrigger*>(&c); trigger && !trigger->Takes(kind))
        return false;
    switch (kind) {
        case PointerEventKind::Down:
            if (auto* h = dynamic_cast<PointerDownHandler*>(&c))
                return fn([h](PointerEventData& e) { h->OnPointerDown(e); });
            break;
        case PointerEventKind::Up:
            if (auto* h = dynamic_cast<PointerUpHandler*>(&c))
                return fn([h](PointerEventData& e) { h->OnPointerUp(e); });
            break;
        case PointerEventKind::Click:
            if (auto* h = dynamic_cast<PointerClickHandler*>(&c))
                return fn([h](PointerEventData& e) { h->OnPointerClick(e); });
            break;
        case PointerEventKind::InitializePotentialDrag:
            if (auto* h = dynamic_cast<InitializePotentialDragHandler*>(&c))
                return fn([h](PointerEventData& e) { h->OnInitializePotentialDrag(e); });
            break;
        case PointerEventKind::BeginDrag:
            if (auto* h = dynamic_cast<BeginDragHandler*>(&c))
                return fn([h](PointerEventData& e) { h->OnBeginDrag(e); });
            break;
        case PointerEventKind::Drag:
            if (auto* h = dynamic_cast<DragHandler*>(&c))
                return fn([h](PointerEventData& e) { h->OnDrag(e); });
            break;
        case PointerEventKind::EndDrag:
            if (auto* h = dynamic_cast<EndDragHandler*>(&c))
                return fn([h](PointerEventData& e) { h->OnEndDrag(e); });
            break;
    }
    return false;
}

bool Takes(SceneObject* o, PointerEventKind kind) {
    for (const auto& c : o->Components()) {
        if (!c->isActiveAndEnabled()) continue;
        // The callback here ignores the call it is given, so this only tests for a handler and
        // runs none.
        if (Dispatch(*c, kind, [](auto&&) { return true; })) return true;
    }
    return false;
}

const char* KindName(PointerEventKind kind) {
    switch (kind) {
        case PointerEventKind::Down:
            return "pointer down";
        case PointerEventKind::Up:
            return "pointer up";
        case PointerEventKind::Click:
            return "click";
        case PointerEventKind::InitializePotentialDrag:
            return "potential drag";
        case PointerEventKind::BeginDrag:
            return "begin drag";
        case PointerEventKind::Drag:
            return "drag";
        case PointerEventKind::EndDrag:
            return "end drag";
    }
    return "event";
}

}  // namespace

EventSystem* EventSystem::current() {
    auto& l = Enabled();
    l.erase(std::remove_if(l.begin(), l.end(), [](const auto& h) { return !h; }), l.end());
    return l.empty() ? nullptr : l.back().Get();
}

void EventSystem::OnEnable() {
    Enabled().emplace_back(this);
}

void EventSystem::OnDisable() {
    auto& l = Enabled();
    l.erase(std::remove(l.begin(), l.end(), Handle<EventSystem>(this)), l.end());
    // Forgets presses and drags in progress without sending their up or end events; a later
    // release of such a pointer is ignored because it no longer counts as pressed.
    pointers.clear();
    pressed.clear();
}

SceneObject* EventSystem::GetEventHandler(SceneObject* object, PointerEventKind kind) {
    // The starting node is tested too, so a button's label leads to the button, while a graphic
    // with its own handler keeps the event.
    for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent())
        if (Takes(t->sceneObject(), kind)) return t->sceneObject();
    return nullptr;
}

bool EventSystem::Execute(SceneObject* object, PointerEventKind kind, PointerEventData& e) {
    if (!object) return false;
    // Lets the loop below notice that an earlier handler destroyed the object.
    Handle<SceneObject> keep(object);
    // Collect first: a handler may add or remove components.
    std::vector<Handle<Component>> targets;
    for (const auto& c : object->Components())
        if (c->isActiveAndEnabled() && Dispatch(*c, kind, [](auto&&) { return true; }))
            targets.emplace_back(c.get());
    bool any = false;
    for (const Handle<Component>& h : targets) {
        Component* c = h.Get();
        // Checked again just before each call, since an earlier handler may have destroyed or
        // disabled this target after it was collected.
        if (!c || !keep || !c->isActiveAndEnabled()) continue;
        Dispatch(*c, kind, [&](auto&& call) {
            SafeInvoke(c->name(), KindName(kind), [&] { call(e); });
            return true;
        });
        any = true;
    }
    return any;
}

void EventSystem::RaycastAll(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) {
    results.clear();
    // Canvases are brought up to date before any rectangle is tested, so hits match the current
    // layout.
    Canvas::ForceUpdateCanvases();
    for (GraphicRaycaster* r : GraphicRaycaster::All()) r->Raycast(screenPoint, results);
    // Stable, so results that Before cannot tell apart stay in the order the raycasters reported
    // them.
    std::stable_sort(results.begin(), results.end(), GraphicRaycaster::Before);
}

SceneObject* EventSystem::RaycastTop(const glm::vec2& screenPoint) {
    std::vector<RaycastResult> results;
    RaycastAll(screenPoint, results);
    return results.empty() ? nullptr : results.front().gameObject.Get();
}

bool EventSystem::IsPointerOverUI(const glm::vec2& screenPoint) {
    return RaycastTop(screenPoint) != nullptr;
}

bool EventSystem::IsPointerOverGameObject(int pointerId) {
    auto it = pointers.find(pointerId);
    if (it == pointers.end()) return false;
    // Erase returns 1 only when the pointer has moved since its last lookup, so repeated questions
    // about a resting pointer cast no new ray.
    if (hoverStale.erase(pointerId)) UpdateHover(it->second);
    return static_cast<bool>(it->second.pointerEnter);
}

bool EventSystem::IsPointerOverGameObject() {
    for (auto& [id, e] : pointers) {
        if (hoverStale.erase(id)) UpdateHover(e);
        // Stops at the first pointer over something; those after it stay marked stale and are
        // looked up when next asked about.
        if (e.pointerEnter) return true;
    }
    return false;
}

bool EventSystem::IsPressed(int pointerId) const {
    auto it = pressed.find(pointerId);
    // A released pointer keeps its entry with the value false, so finding the id is not enough.
    return it != pressed.end() && it->second;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers.find(pointerId);
    return it == pointers.end() ? nullptr : &it->second;
}

void EventSystem::UpdateHover(PointerEventData& e) {
    hoverStale.erase(e.pointerId);
    std::vector<RaycastResult> results;
    RaycastAll(e.position, results);
    e.pointerEnter = results.empty() ? Handle<SceneObject>() : results.front().gameObject;
    e.enterEventCamera = results.empty() ? nullptr : results.front().eventCamera;
}

void EventSystem::PointerDown(int pointerId, const glm::vec2& screen) {
    // A second press without a release first finishes the old one, so its target still gets its up
    // event, and its end of drag if it was dragging.
    if (IsPressed(pointerId)) PointerUp(pointerId, screen);
    // Goes null if a handler destroys this system; it must be tested after each Execute before any
    // member is touched.
    Handle<EventSystem> self(this);
    PointerEventData& e = pointers[pointerId];
    // Starts from a blank state so that no drag, press or click target of an earlier touch carries
    // over.
    e = PointerEventData{};
    e.pointerId = pointerId;
    e.position = screen;
    e.pressPosition = screen;
    e.eligibleForClick = true;
    pressed[pointerId] = true;
    // Must come before the handler searches, which start from the object found here.
    UpdateHover(e);
    SceneObject* hit = e.pointerEnter.Get();
    e.pressEventCamera = e.enterEventCamera;
    e.rawPointerPress = Handle<SceneObject>(hit);
    SceneObject* press = GetEventHandler(hit, PointerEventKind::Down);
    if (press) Execute(press, PointerEventKind::Down, e);
    if (!self) return;
    // A node that only takes clicks still takes the press, so its release can click it.
    if (!press) press = GetEventHandler(hit, PointerEventKind::Click);
    e.pointerPress = Handle<SceneObject>(press);
    e.clickCount = 1;
    // Searched separately from the press, so pressing a button inside a scrolling list can store
    // the button as pressed and the list as dragged.
    SceneObject* drag = GetEventHandler(hit, PointerEventKind::Drag);
    if (!drag) drag = GetEventHandler(hit, PointerEventKind::BeginDrag);
    e.pointerDrag = Handle<SceneObject>(drag);
    // Sent at press time, before any movement; BeginDrag follows only once the threshold is
    // reached.
    if (drag) Execute(drag, PointerEventKind::InitializePotentialDrag, e);
}

void EventSystem::PointerMove(int pointerId, const glm::vec2& screen) {
    Handle<EventSystem> self(this);
    PointerEventData& e = pointers[pointerId];
    e.pointerId = pointerId;
    e.delta = screen - e.position;
    e.position = screen;
    // What lies under the pointer is looked for when asked (a press, a release, a question):
    // a stick dragged every frame casts nothing.
    hoverStale.insert(pointerId);
    if (!IsPressed(pointerId)) return;
    SceneObject* drag = e.pointerDrag.Get();
    if (!drag) return;
    // Measured from the press position, not the last move, so slow movement adds up. With the
    // threshold at 10, a press at (100, 100) moved to (106, 108) is exactly 10 pixels away and
    // starts the drag; the same move then also sends the first Drag.
    if (!e.dragging && glm::length(screen - e.pressPosition) >= pixelDragThreshold) {
        e.dragging = true;
        Execute(drag, PointerEventKind::BeginDrag, e);
        if (!self) return;
    }
    if (!e.dragging) return;
    // Dragging away from what was pressed cancels its click.
    if (SceneObject* press = e.pointerPress.Get(); press && press != e.pointerDrag.Get()) {
        // The pressed node gets its up event now, and clearing pointerPress keeps the release from
        // sending another. A node that is both pressed and dragged skips this branch and stays
        // eligible for a click.
        Execute(press, PointerEventKind::Up, e);
        if (!self) return;
        e.eligibleForClick = false;
        e.pointerPress.Reset();
    }
    if (SceneObject* d = e.pointerDrag.Get()) Execute(d, PointerEventKind::Drag, e);
}

void EventSystem::PointerUp(int pointerId, const glm::vec2& screen) {
    if (!IsPressed(pointerId)) return;
    Handle<EventSystem> self(this);
    // A release at a new position is played as a move first, so a quick swipe with no moves in
    // between can still begin a drag and cancel the click.
    if (pointers[pointerId].position != screen) PointerMove(pointerId, screen);
    if (!self) return;
    PointerEventData& e = pointers[pointerId];
    // Also clears the stale mark, so a question asked after a finger lifts does not bring back the
    // hover that is reset at the end.
    UpdateHover(e);
    e.pointerClick.Reset();
    SceneObject* press = e.pointerPress.Get();
    if (press) Execute(press, PointerEventKind::Up, e);
    if (!self) return;
    // Searched from what lies under the pointer now: pressing a button's icon and releasing on its
    // label still clicks, while releasing outside the button does not.
    SceneObject* clickHandler = GetEventHandler(e.pointerEnter.Get(), PointerEventKind::Click);
    if (press && press == clickHandler && e.eligibleForClick) {
        e.pointerClick = Handle<SceneObject>(press);
        Execute(press, PointerEventKind::Click, e);
        if (!self) return;
    }
    // The end of the drag comes after the up and click events, and dragging is still true while
    // those handlers run.
    if (e.dragging)
        if (SceneObject* d = e.pointerDrag.Get()) Execute(d, PointerEventKind::EndDrag, e);
    if (!self) return;
    PointerEventData& after = pointers[pointerId];
    after.dragging = false;
    after.pointerPress.Reset();
    after.pointerDrag.Reset();
    after.eligibleForClick = false;
    // Cleared last, so IsPressed still answers true inside the up, click and end drag handlers.
    pressed[pointerId] = false;
    // A lifted finger is over nothing; the mouse keeps hovering.
    if (pointerId != MousePointer) after.pointerEnter.Reset();
}

}  // namespace engine
