/*
 * Holds what the guidance mask's hole shapes share: the target widget, conversion of positions
 * into the overlay canvas, the hole's centre and the hit test. SetTarget stores the target and
 * calls the shape's ZeroSizes and RefreshMask, which use the helpers here to measure it and write
 * to the material. Canvas and target are kept as handles and looked up at each use, so a null
 * result is handled where they are read.
 */
#include "game/daily/GuidanceController.h"

#include "engine/camera/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Canvas* GuidanceController::OverlayCanvas() const {
    const engine::Transform* from = transform();
    return from ? canvas.Get<engine::Canvas>(*from) : nullptr;
}

engine::Material* GuidanceController::_material() const {
    auto* graphic = GetComponent<engine::Graphic>();
    return graphic ? &graphic->material() : nullptr;
}

void GuidanceController::SetTarget(engine::Canvas* targetCanvasIn,
                                   engine::RectTransform* targetRect) {
    if (engine::SceneObject* object = sceneObject()) object->SetActive(true);
    targetCanvas = engine::Handle<engine::Canvas>(targetCanvasIn);
    target = engine::Handle<engine::RectTransform>(targetRect);
    // Sizes are cleared first because RefreshMask may return early without a target, and the
    // previous hole must not stay behind.
    ZeroSizes();
    RefreshMask();
}

glm::vec2 GuidanceController::WorldToCanvasPos(engine::Canvas* from, const glm::vec3& world) const {
    // Without a camera the world x and y are taken as screen coordinates. If the overlay canvas
    // has no rectangle, the result is (0, 0).
    glm::vec2 screen(world.x, world.y);
    if (engine::Camera* camera = from ? from->worldCamera() : nullptr)
        screen = glm::vec2(camera->WorldToScreenPoint(world));
    glm::vec2 local(0.0f);
    engine::Canvas* overlay = OverlayCanvas();
    auto* rect = overlay ? overlay->GetComponent<engine::RectTransform>() : nullptr;
    if (rect)
        engine::UIGeometry::ScreenPointToLocalPointInRectangle(*rect, screen,
                                                               overlay->worldCamera(), local);
    return local;
}

glm::vec2 GuidanceController::WriteCenter() {
    // Corners 0 and 3 give the horizontal middle, 0 and 1 the vertical one: x values of 100 and
    // 300 give 100 + 200 / 2 = 200.
    const glm::vec3 world(_corners[0].x + (_corners[3].x - _corners[0].x) / 2,
                          _corners[0].y + (_corners[1].y - _corners[0].y) / 2, _corners[0].z);
    const glm::vec2 center = WorldToCanvasPos(targetCanvas.Get(), world);
    if (engine::Material* m = _material()) m->SetVector(Center, glm::vec4(center, 0, 0));
    return center;
}

std::array<glm::vec2, 4> GuidanceController::OverlayCorners() const {
    std::array<glm::vec2, 4> out{};
    engine::Canvas* overlay = OverlayCanvas();
    auto* rect = overlay ? overlay->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return out;
    const std::array<glm::vec3, 4> world = rect->GetWorldCorners();
    for (size_t i = 0; i < 4; ++i) out[i] = WorldToCanvasPos(overlay, world[i]);
    return out;
}

void GuidanceController::OnDisable() {
    // Only a mask that has drawn a hole has values to clear.
    auto* graphic = GetComponent<engine::Graphic>();
    if (!graphic || !graphic->hasMaterial()) return;
    graphic->material().SetVector(Center, glm::vec4(0.0f));
    ZeroSizes();
}

bool GuidanceController::IsRaycastLocationValid(const glm::vec2& screenPoint,
                                                engine::Camera* eventCamera) {
    (void)eventCamera;
    engine::RectTransform* rect = target.Get();
    if (!rect) return true;
    engine::Canvas* owner = targetCanvas.Get();
    // False inside the target's rectangle, so the mask is not hit there. The test uses the whole
    // rectangle and not the drawn hole, so it gives the same answer while the hole is still
    // shrinking.
    return !engine::UIGeometry::RectangleContainsScreenPoint(
        *rect, screenPoint, owner ? owner->worldCamera() : nullptr);
}

bool GuidanceController::Approximately(float a, float b) {
    // The tolerance grows with the values: near 500 it is about 0.0005. Close to zero the fixed
    // floor of roughly 0.00000095 takes over, as a purely relative tolerance would vanish there.
    return std::abs(b - a) <
           std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1.1920929e-7f * 8);
}

}  // namespace game
