/*
 * Finds the graphics under a screen point for one canvas and gives each hit the values that order
 * it against hits from other canvases. The tree walk that lists the graphics is cached per
 * raycaster and repeated when the tree version or the count of raycaster switches has changed.
 * Each query then filters that list with live checks and appends its hits, leaving the clearing
 * and sorting of results to the caller.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/camera/Camera.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace engine {
namespace {

std::vector<Handle<GraphicRaycaster>>& Enabled() {
    static std::vector<Handle<GraphicRaycaster>> list;
    return list;
}

void Collect(Transform& t, const GraphicRaycaster* owner, std::vector<Handle<Graphic>>& out) {
    SceneObject* o = t.sceneObject();
    if (!o->activeInHierarchy()) return;
    // An enabled raycaster further down takes over its whole subtree, so no graphic is reported
    // twice. A disabled one is passed through and its graphics fall to this owner.
    if (auto* other = o->GetComponent<GraphicRaycaster>();
        other && other != owner && other->enabled())
        return;
    // A node is added before its children, and siblings in order, so a later index means drawn on
    // top. Raycast uses that index as the depth.
    for (Graphic* g : o->GetComponents<Graphic>()) out.emplace_back(g);
    for (Transform* c : t.Children()) Collect(*c, owner, out);
}

// Counts raycasters switched on or off: one switched below another hides or shows its graphics.
unsigned long long raycasterSwitches = 0;

// A raycaster's graphics in draw order, as of its tree's version: the walk that finds them
// runs again only after the tree changed (an object added, moved, re-ordered or switched).
struct Drawn {
    unsigned long long treeVersion = 0;
    unsigned long long switches = 0;
    std::vector<Handle<Graphic>> graphics;
};

std::unordered_map<HandleId, Drawn>& DrawnBy() {
    // Allocated once and not deleted, so the pointer held by the reset listener stays valid. The
    // reset drops all cached lists together.
    static auto* map = [] {
        auto* m = new std::unordered_map<HandleId, Drawn>();
        Runtime::Get().AddResetListener([m] { m->clear(); });
        return m;
    }();
    return *map;
}

}  // namespace

void GraphicRaycaster::OnEnable() {
    ++raycasterSwitches;
    Enabled().emplace_back(this);
}

void GraphicRaycaster::OnDisable() {
    // The count is global, so switching one raycaster makes the others rebuild too: an outer one
    // may gain or lose the graphics below this one.
    ++raycasterSwitches;
    DrawnBy().erase(SelfId());
    auto& l = Enabled();
    l.erase(std::remove(l.begin(), l.end(), Handle<GraphicRaycaster>(this)), l.end());
}

std::vector<GraphicRaycaster*> GraphicRaycaster::All() {
    auto& l = Enabled();
    l.erase(std::remove_if(l.begin(), l.end(), [](const auto& h) { return !h; }), l.end());
    std::vector<GraphicRaycaster*> out;
    for (const auto& h : l) out.push_back(h.Get());
    return out;
}

Canvas* GraphicRaycaster::canvas() const {
    return sceneObject()->GetComponentInParent<Canvas>();
}

void GraphicRaycaster::Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results) {
    Canvas* c = canvas();
    if (!c || !isActiveAndEnabled()) return;
    Camera* cam = c->eventCamera();
    // With a camera, points outside its part of the screen hit nothing.
    if (cam && !cam->pixelRect().Contains(screenPoint)) return;
    Drawn& drawn = DrawnBy()[SelfId()];
    const unsigned long long version = transform()->TreeVersion();
    // An empty list always triggers the walk, which also fills an entry just created by the lookup
    // above.
    if (drawn.graphics.empty() || drawn.treeVersion != version ||
        drawn.switches != raycasterSwitches) {
        drawn.graphics.clear();
        Collect(*transform(), this, drawn.graphics);
        drawn.treeVersion = version;
        drawn.switches = raycasterSwitches;
    }
    const std::vector<Handle<Graphic>>& graphics = drawn.graphics;
    const Ray ray = UIGeometry::ScreenRay(screenPoint, cam);
    for (size_t i = 0; i < graphics.size(); ++i) {
        Graphic* g = graphics[i].Get();
        // These switches are read live, so turning raycastTarget off takes effect without
        // rebuilding the list.
        if (!g || !g->isActiveAndEnabled() || !g->raycastTarget) continue;
        RectTransform* rt = g->rectTransform();
        if (!rt || !UIGeometry::RectangleContainsRay(*rt, ray)) continue;
        float distance = 0;
        if (cam) {
            const glm::vec3 s = cam->WorldToScreenPoint(g->transform()->position());
            if (s.z <= 0 || s.z > cam->farClipPlane) continue;  // behind the camera or too far
            distance = s.z;
        }
        // Runs after the rectangle test, which Graphic::Raycast leaves to its caller, and spares
        // graphics outside the point the climb through their ancestors.
        if (!g->Raycast(screenPoint, cam)) continue;
        const Canvas* sorting = g->canvas() ? g->canvas()->sortingCanvas() : c;
        RaycastResult r;
        r.gameObject = Handle<SceneObject>(g->sceneObject());
        r.graphic = g;
        r.eventCamera = cam;
        // Infinity places canvases without a camera in front of those of any camera, whatever its
        // depth.
        r.cameraDepth = cam ? cam->depth : std::numeric_limits<float>::infinity();
        r.sortingLayer = sorting->sortingLayerValue();
        r.sortingOrder = sorting->sortingOrder;
        r.depth = static_cast<int>(i);
        r.distance = distance;
        results.push_back(r);
    }
}

bool GraphicRaycaster::Before(const RaycastResult& a, const RaycastResult& b) {
    if (a.cameraDepth != b.cameraDepth) return a.cameraDepth > b.cameraDepth;
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth decides only between graphics of the same canvas; otherwise the one nearer to the
    // camera comes first.
    if (a.graphic && b.graphic && a.graphic->canvas() == b.graphic->canvas() && a.depth != b.depth)
        return a.depth > b.depth;
    return a.distance < b.distance;
}

}  // namespace engine
