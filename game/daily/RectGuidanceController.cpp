/*
 * Shrinks a rectangular hole in the guidance mask onto a widget. RefreshMask measures the widget
 * and sets a start size that reaches out to the screen's corners; Update then eases the two half
 * sizes toward their targets frame by frame and writes them to the material. Without a material
 * Update does nothing.
 */
#include "game/daily/RectGuidanceController.h"

#include "engine/core/Time.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

void RectGuidanceController::ZeroSizes() {
    _targetOffsetX = _targetOffsetY = 0;
    _currentOffsetX = _currentOffsetY = 0;
    _shrinkVelocityX = _shrinkVelocityY = 0;
    if (engine::Material* m = _material()) {
        m->SetFloat(SliderX, 0);
        m->SetFloat(SliderY, 0);
    }
}

void RectGuidanceController::RefreshMask() {
    engine::RectTransform* rect = target.Get();
    if (!rect) return;
    _corners = rect->GetWorldCorners();
    engine::Canvas* from = targetCanvas.Get();
    const glm::vec2 c0 = WorldToCanvasPos(from, _corners[0]);
    // Corner 0 to 3 gives the width, 0 to 1 the height: canvas corners at (100, 100) and (300,
    // 100) make a half width of 100.
    _targetOffsetX = glm::distance(c0, WorldToCanvasPos(from, _corners[3])) / 2;
    _targetOffsetY = glm::distance(c0, WorldToCanvasPos(from, _corners[1])) / 2;
    const glm::vec2 center = WriteCenter();
    const std::array<glm::vec2, 4> screen = OverlayCorners();
    _currentOffsetX = std::max(glm::distance(screen[0], center), glm::distance(screen[2], center));
    _currentOffsetY = std::max(glm::distance(screen[1], center), glm::distance(screen[3], center));
    if (engine::Material* m = _material()) {
        m->SetFloat(SliderX, _currentOffsetX);
        m->SetFloat(SliderY, _currentOffsetY);
    }
}

void RectGuidanceController::Update() {
    engine::Material* m = _material();
    if (!m) return;
    const float dt = engine::Time::unscaledDeltaTime();
    const float x =
        engine::SmoothDamp(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, _shrinkTime, dt);
    // A step too small to matter is not written, so a settled hole leaves the material alone.
    if (!Approximately(x, _currentOffsetX)) {
        _currentOffsetX = x;
        m->SetFloat(SliderX, x);
    }
    const float y =
        engine::SmoothDamp(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, _shrinkTime, dt);
    if (!Approximately(y, _currentOffsetY)) {
        _currentOffsetY = y;
        m->SetFloat(SliderY, y);
    }
}

}  // namespace game
