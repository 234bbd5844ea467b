#pragma once

#include "engine/camera/Camera.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {

class Camera;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

// The root of a UI tree. A screen-space root canvas sizes itself to the screen (divided by its
// scaler's factor) and places itself: on the screen plane for overlays (world units are
// pixels), in front of its camera at planeDistance otherwise. World-space canvases are placed
// like any object.
class Canvas : public Component {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    float planeDistance = 100;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    bool overrideSorting = false;  // a nested canvas sorts on its own

    Camera* worldCamera() const { return camera.Get(); }
    void SetWorldCamera(Camera* cam) { camera = Handle<Camera>(cam); }
    // The camera events are judged with: none for overlays (and camera canvases without a
    // camera), the world camera or the main camera for world space.
    Camera* eventCamera() const;

    float scaleFactor() const { return scale; }
    void SetScaleFactor(float s) { scale = s > 0 ? s : 1.0f; }

    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // The canvas whose sorting applies to this one (itself when root or overriding).
    const Canvas* sortingCanvas() const;
    int sortingLayerValue() const;

    // Places and sizes a root canvas for the current screen and camera.
    void UpdateRoot();

    // Sizes, layouts and positions of every canvas, now (the frame does it in late update).
    static void ForceUpdateCanvases();
    static void InstallHook();  // hooks the layout into the frame; also done by the first canvas
    static std::vector<Canvas*> RootCanvases();
    // Every enabled canvas on an active object, nested ones too, in the order they came on.
    static std::vector<Canvas*> EnabledCanvases();
    // Counts every canvas switched on or off (a window opening or closing): finders that keep
    // what they found compare it.
    static unsigned long long SwitchCount() { return switches; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Lays out and places this root canvas's tree; the walks over every node run only after
    // the hierarchy changed, since a rectangle's own setters place its subtree at once.
    void UpdateTree();

    static inline unsigned long long switches = 0;
    Handle<Camera> camera;
    float scale = 1;
    std::vector<Transform*> layoutNodes;       // as of seenHierarchy
    unsigned long long seenHierarchy = ~0ull;  // the tree's version at the last full walk
};

}  // namespace engine
