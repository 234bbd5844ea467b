#pragma once

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;

// One graphic under a screen point, with what orders it against the others.
struct RaycastResult {
    Handle<SceneObject> gameObject;
    Graphic* graphic = nullptr;
    Camera* eventCamera = nullptr;
    float cameraDepth = 0;  // overlays sort above every camera
    int sortingLayer = 0;
    int sortingOrder = 0;
    int depth = 0;  // draw order inside the canvas: later siblings draw on top
    float distance = 0;
};

// Finds the graphics of its canvas under a screen point. Every canvas that takes touches
// carries one; nested canvases with a raycaster of their own are left to it.
class GraphicRaycaster : public Component {
public:
    void Raycast(const glm::vec2& screenPoint, std::vector<RaycastResult>& results);
    Canvas* canvas() const;

    // Enabled raycasters of the scene.
    static std::vector<GraphicRaycaster*> All();
    // Topmost first: higher camera depth, sorting layer, sorting order, then draw order.
    static bool Before(const RaycastResult& a, const RaycastResult& b);

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
