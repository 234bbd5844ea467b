/*
 * Keeps a list of the enabled canvases and, in the frame's canvas pass, sizes and lays out the
 * tree of each root among them. ForceUpdateCanvases runs UpdateRoot before UpdateTree, so layout
 * works with the root's new rectangle. A nested canvas takes its event camera from the topmost
 * canvas and, unless it overrides sorting, its sorting from a canvas above it. Canvases enter and
 * leave the list in OnEnable and OnDisable, and the first Awake installs the frame hook.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SortingLayers.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

std::vector<Handle<Canvas>>& Enabled() {
    static std::vector<Handle<Canvas>> list;
    return list;
}

}  // namespace

void Canvas::InstallHook() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    Runtime::Get().AddHook(FramePass::Canvases, "Canvas", [] { ForceUpdateCanvases(); });
}

void Canvas::Awake() {
    InstallHook();
    if (!GetComponent<RectTransform>()) sceneObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    ++switches;
    Enabled().emplace_back(this);
    // Sized at once, so code that runs before the next canvas pass already sees the right
    // rectangle.
    if (isRootCanvas()) UpdateRoot();
}

void Canvas::OnDisable() {
    ++switches;
    auto& l = Enabled();
    l.erase(std::remove(l.begin(), l.end(), Handle<Canvas>(this)), l.end());
}

Camera* Canvas::eventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    switch (root->renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera();
        case RenderMode::WorldSpace:
            return root->worldCamera() ? root->worldCamera() : Camera::main();
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    for (const Transform* t = transform()->parent(); t; t = t->parent())
        if (t->sceneObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (Canvas* c = t->sceneObject()->GetComponent<Canvas>()) root = c;
    return root;
}

// Climbs to the nearest canvas that overrides sorting or is a root. With root A, B under it
// without override and C under B with override, B sorts by A and C by itself.
const Canvas* Canvas::sortingCanvas() const {
    for (const Transform* t = transform(); t; t = t->parent()) {
        const Canvas* c = t->sceneObject()->GetComponent<Canvas>();
        if (c && (c->overrideSorting || c->isRootCanvas())) return c;
    }
    return this;
}

int Canvas::sortingLayerValue() const {
    return SortingLayers::ValueOf(sortingCanvas()->sortingLayerName);
}

void Canvas::UpdateRoot() {
    if (!isRootCanvas()) return;
    RectTransform* rt = GetComponent<RectTransform>();
    if (!rt) return;
    if (renderMode == RenderMode::WorldSpace) {
        rt->SetDrivenByCanvas(false);
        return;
    }
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    // Recomputed on each call, so on a screen-space root a value from SetScaleFactor lasts only
    // until the next update.
    scale = scaler ? scaler->ComputeScaleFactor() : 1.0f;
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    rt->SetDrivenByCanvas(true);
    const glm::vec2 size(w / scale, h / scale);
    // Setting a rectangle places its subtree, so the setters below run only when a value differs.
    if (rt->anchorMin() != glm::vec2(0.0f) || rt->anchorMax() != glm::vec2(0.0f))
        rt->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    if (rt->pivot() != glm::vec2(0.5f)) rt->SetPivot(glm::vec2(0.5f));
    if (rt->sizeDelta() != size) rt->SetSizeDelta(size);

    Transform& t = *transform();
    const Transform* parent = t.parent();
    const glm::vec3 parentScale = parent ? parent->lossyScale() : glm::vec3(1.0f);
    Camera* cam = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera() : nullptr;
    float worldScale = scale;
    if (cam) {
        const Transform& ct = *cam->transform();
        // Height of the camera's view at planeDistance: a 60 degree field of view at distance 100
        // gives 2 * 100 * tan(30), about 115.5. With a canvas 540 units high, one unit becomes
        // about 0.214 world units, and the canvas fills the view from top to bottom.
        const float viewHeight =
            cam->orthographic ? 2 * cam->orthographicSize
                              : 2 * planeDistance * std::tan(glm::radians(cam->fieldOfView) * 0.5f);
        worldScale = viewHeight / size.y;
        t.SetPositionAndRotation(ct.position() + ct.forward() * planeDistance, ct.rotation());
    } else {
        // Also taken by a camera canvas that has no camera. The pivot is the center, so half the
        // screen size puts the lower left corner at the world origin.
        t.SetPositionAndRotation(glm::vec3(w * 0.5f, h * 0.5f, 0.0f), glm::quat(1, 0, 0, 0));
    }
    // The parent's scale multiplies the local one, so it is divided out to leave worldScale in the
    // world.
    t.localScale = glm::vec3(worldScale) / parentScale;
}

std::vector<Canvas*> Canvas::EnabledCanvases() {
    std::vector<Canvas*> out;
    for (const Handle<Canvas>& h : Enabled())
        if (Canvas* c = h.Get()) out.push_back(c);
    return out;
}

std::vector<Canvas*> Canvas::RootCanvases() {
    std::vector<Canvas*> out;
    auto& l = Enabled();
    l.erase(std::remove_if(l.begin(), l.end(), [](const Handle<Canvas>& h) { return !h; }),
            l.end());
    // Dead handles were erased above, so Get needs no null check here.
    for (const Handle<Canvas>& h : l)
        if (Canvas* c = h.Get(); c->isRootCanvas()) out.push_back(c);
    return out;
}

void Canvas::UpdateTree() {
    Transform& root = *transform();
    if (seenHierarchy != root.TreeVersion()) {
        layoutNodes.clear();
        if (sceneObject()->activeInHierarchy())
            LayoutRebuilder::CollectLayoutNodes(root, layoutNodes);
        LayoutRebuilder::RebuildNodes(layoutNodes);
        if (RectTransform* rt = GetComponent<RectTransform>()) rt->SyncTree();
        // Read again after the passes, so a version raised by the layout itself does not cause
        // another full walk next time.
        seenHierarchy = root.TreeVersion();
        return;
    }
    // Fitters and groups still run each frame: what they read (texts, child sizes) has no
    // change signal of its own, and they touch a rectangle only when a value differs.
    LayoutRebuilder::RebuildNodes(layoutNodes);
}

void Canvas::ForceUpdateCanvases() {
    for (Canvas* c : RootCanvases()) {
        Handle<Canvas> keep(c);
        c->UpdateRoot();
        if (keep) c->UpdateTree();
    }
}

}  // namespace engine
