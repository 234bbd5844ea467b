/*
 * Plays touches into the event system: Find turns a path into an active object, ScreenPositionOf
 * turns that into a screen point, and the press, drag and touch methods send pointer events there.
 * Find keeps, for each path, the objects that match its first name, and walks the remaining names
 * at each call. PressAt and DragAt hold the event system by handle and stop sending if it goes
 * away midway. TouchDown leaves the pointer down, so the caller must end the touch with TouchUp
 * and the same pointer id.
 */
#include "engine/ui/PointerDriver.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SceneWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIGeometry.h"

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

// Copies of templates carry a suffix such as "(Clone)" or "(Spawn)"; paths leave it out.
bool NameMatches(const std::string& name, const std::string& wanted) {
    if (name == wanted) return true;
    // The name must be over two characters longer, so the brackets cannot be empty: "Btn(Clone)"
    // matches "Btn", but "Btn()" does not. This also keeps the index below in range.
    if (name.size() <= wanted.size() + 2 || name.compare(0, wanted.size(), wanted) != 0)
        return false;
    return name[wanted.size()] == '(' && name.back() == ')';
}

// Goes back when a branch fails: if the first matching child does not lead to the rest of the
// path, the next child of that name is tried.
Transform* FindBelow(Transform& from, const std::string& rest) {
    if (rest.empty()) return &from;
    const size_t slash = rest.find('/');
    const std::string seg = rest.substr(0, slash);
    const std::string tail = slash == std::string::npos ? "" : rest.substr(slash + 1);
    for (Transform* c : from.Children())
        if (NameMatches(c->name(), seg) && c->sceneObject()->activeInHierarchy())
            if (Transform* t = FindBelow(*c, tail)) return t;
    return nullptr;
}

// Where a path's first name was met: every object of that name in search order (inactive
// ones too, under active parents, so switching one on needs no new search). Kept until a
// canvas is switched on or off (a window opens or closes) or one of them is gone; the rest of
// the path is walked again at each look, so widgets coming and going inside are seen at once.
struct FirstNames {
    std::vector<Handle<SceneObject>> found;
    // The value of Canvas::SwitchCount at the last search; a different count makes the list stale.
    unsigned long long canvasSwitches = 0;
};

// The map is created once and never deleted, so it has no teardown at exit; the reset listener
// empties it instead.
std::unordered_map<std::string, FirstNames>& Kept() {
    static auto* kept = [] {
        auto* map = new std::unordered_map<std::string, FirstNames>();
        Runtime::Get().AddResetListener([map] { map->clear(); });
        return map;
    }();
    return *kept;
}

void Search(const std::string& first, std::vector<Handle<SceneObject>>& found) {
    found.clear();
    // Breadth first, so the shallowest match comes first.
    std::deque<Transform*> queue;
    for (Scene* s : SceneWorld::Get().Scenes())
        for (SceneObject* root : s->roots) {
            if (root->activeInHierarchy())
                queue.push_back(&root->transform());
            else if (NameMatches(root->name, first))
                found.emplace_back(root);
        }
    while (!queue.empty()) {
        Transform* t = queue.front();
        queue.pop_front();
        if (NameMatches(t->name(), first)) found.emplace_back(t->sceneObject());
        // Inactive children are noted when they match but not entered, so objects below them are
        // not in the list.
        for (Transform* c : t->Children()) {
            if (c->sceneObject()->activeSelf())
                queue.push_back(c);
            else if (NameMatches(c->name(), first))
                found.emplace_back(c->sceneObject());
        }
    }
}

EventSystem* System() {
    EventSystem* es = EventSystem::current();
    if (!es) Log::Warning("PointerDriver: no event system in the scene");
    return es;
}

}  // namespace

SceneObject* PointerDriver::Find(const std::string& path) {
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const std::string rest = slash == std::string::npos ? "" : path.substr(slash + 1);
    const unsigned long long switches = Canvas::SwitchCount();
    auto [it, added] = Kept().try_emplace(path);
    FirstNames& names = it->second;
    // A new entry is stale whatever its count, since its initial 0 could equal the real count
    // before any switch.
    bool fresh = !added && names.canvasSwitches == switches;
    // An empty list passes as well: a first name that was not met is not searched for again until
    // the switch count changes.
    for (size_t i = 0; fresh && i < names.found.size(); ++i) fresh = names.found[i].IsAlive();
    if (!fresh) {
        Search(first, names.found);
        names.canvasSwitches = switches;
    }
    // The first active one the rest of the path leads down from wins.
    for (const Handle<SceneObject>& h : names.found) {
        SceneObject* o = h.Get();
        // Kept objects may have been renamed or switched off since the search, so both are tested
        // again. The handle needs no null test, as the list was just checked or just built.
        if (!o->activeInHierarchy() || !NameMatches(o->name, first)) continue;
        if (Transform* hit = FindBelow(o->transform(), rest)) return hit->sceneObject();
    }
    return nullptr;
}

std::optional<glm::vec2> PointerDriver::ScreenPositionOf(const std::string& path) {
    SceneObject* o = Find(path);
    if (!o) return std::nullopt;
    // Comes before the rectangle is read, so that the centre is taken from updated canvases.
    Canvas::ForceUpdateCanvases();
    RectTransform* rt = o->GetComponent<RectTransform>();
    if (!rt) return std::nullopt;
    return UIGeometry::ScreenCenterOf(*rt);
}

PressResult PointerDriver::PressAt(const glm::vec2& screen, int pointerId) {
    // Every tap passes here, by path or by point: the timeline shows where it landed.
    Trace::Event("input", "tap {:.0f},{:.0f}", screen.x, screen.y);
    PressResult r;
    r.screenPosition = screen;
    EventSystem* es = System();
    if (!es) return r;
    // Handlers run during the press may destroy the event system; the release is then left out.
    Handle<EventSystem> keep(es);
    // Asked before the press, because a handler may change what lies under the point.
    if (SceneObject* top = es->RaycastTop(screen)) r.hitName = top->name;
    es->PointerDown(pointerId, screen);
    if (keep) es->PointerUp(pointerId, screen);
    return r;
}

PressResult PointerDriver::Press(const std::string& path, int pointerId) {
    PressResult r;
    SceneObject* target = Find(path);
    if (!target) {
        Log::Warning("PointerDriver::Press: no active element {}", path);
        return r;
    }
    r.found = true;
    std::optional<glm::vec2> at = ScreenPositionOf(path);
    if (!at) {
        Log::Warning("PointerDriver::Press: {} has no rectangle", path);
        return r;
    }
    // Only a warning: the press still goes ahead, and the result shows whether it arrived.
    if (Canvas* c = target->GetComponentInParent<Canvas>();
        !c || !c->rootCanvas()->GetComponent<GraphicRaycaster>())
        Log::Warning("PointerDriver::Press: the canvas of {} has no raycaster", path);
    // Looked up before the press, since the click may destroy the target or move it in the tree.
    Handle<SceneObject> wanted(EventSystem::GetEventHandler(target, PointerEventKind::Click));
    PressResult pressed = PressAt(*at, pointerId);
    // PressAt knows only a point and leaves found false, so it is set again on the new result.
    pressed.found = true;
    // Fetched again, as the click may have replaced or removed the event system.
    EventSystem* es = EventSystem::current();
    const PointerEventData* e = es ? es->Pointer(pointerId) : nullptr;
    // The test of wanted keeps two empty handles from counting as a match when the element has no
    // click handler.
    pressed.delivered = wanted && e && e->pointerClick == wanted;
    // A widget that is not interactable takes the click and ignores it.
    if (SceneObject* w = wanted.Get(); pressed.delivered && w)
        if (const Selectable* s = w->GetComponent<Selectable>(); s && !s->IsInteractable())
            pressed.delivered = false;
    return pressed;
}

void PointerDriver::DragAt(const glm::vec2& from, const glm::vec2& delta, int steps,
                           int pointerId) {
    EventSystem* es = System();
    if (!es) return;
    Handle<EventSystem> keep(es);
    // At least one move is sent, and the division below never meets zero.
    steps = std::max(steps, 1);
    es->PointerDown(pointerId, from);
    // Each point is reckoned from the start, so rounding errors do not add up: a delta of 100 in 5
    // steps moves to 20, 40, 60, 80 and 100.
    for (int i = 1; i <= steps && keep; ++i)
        es->PointerMove(pointerId, from + delta * (static_cast<float>(i) / steps));
    if (keep) es->PointerUp(pointerId, from + delta);
}

std::optional<glm::vec2> PointerDriver::TouchDown(const std::string& path, int pointerId) {
    std::optional<glm::vec2> at = ScreenPositionOf(path);
    // The event system is asked for only when there is a point, so a missing element logs one
    // warning and not two.
    EventSystem* es = at ? System() : nullptr;
    if (!at) Log::Warning("PointerDriver::TouchDown: no active element {}", path);
    if (!es) return std::nullopt;
    es->PointerDown(pointerId, *at);
    return at;
}

void PointerDriver::TouchMove(const glm::vec2& screen, int pointerId) {
    if (EventSystem* es = System()) es->PointerMove(pointerId, screen);
}

void PointerDriver::TouchUp(const glm::vec2& screen, int pointerId) {
    if (EventSystem* es = System()) es->PointerUp(pointerId, screen);
}

// True means only that a start point was found, not that an object took the drag.
bool PointerDriver::Drag(const std::string& path, const glm::vec2& delta, int steps,
                         int pointerId) {
    std::optional<glm::vec2> at = ScreenPositionOf(path);
    if (!at) {
        Log::Warning("PointerDriver::Drag: no active element {}", path);
        return false;
    }
    DragAt(*at, delta, steps, pointerId);
    return true;
}

}  // namespace engine
