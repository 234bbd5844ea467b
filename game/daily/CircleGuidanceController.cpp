/*
 * Drives the radius of the round hole through the mask's material. RefreshMask measures the target
 * and sets the start and end radii; Update then eases the drawn radius towards the end one.
 */
#include "game/daily/CircleGuidanceController.h"

#include "engine/core/Time.h"
#include "engine/tween/SmoothDamp.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace game {

// The velocity is cleared too, so a new target's shrink does not start with the speed left from
// the last one.
void CircleGuidanceController::ZeroSizes() {
    _radius = 0;
    _currentRadius = 0;
    _shrinkVelocity = 0;
    if (engine::Material* m = _material()) m->SetFloat(Slider, 0);
}

void CircleGuidanceController::RefreshMask() {
    engine::RectTransform* rect = target.Get();
    if (!rect) return;
    _corners = rect->GetWorldCorners();
    // Corners 0 and 2 are opposite, so a 60 by 80 widget gives a diagonal of 100 and a radius of
    // 50.
    _radius = glm::distance(WorldToCanvasPos(targetCanvas.Get(), _corners[0]),
                            WorldToCanvasPos(targetCanvas.Get(), _corners[2])) /
              2;
    // WriteCenter reads _corners, so it must follow their refresh above.
    const glm::vec2 center = WriteCenter();
    _currentRadius = 0;
    for (const glm::vec2& corner : OverlayCorners())
        _currentRadius = std::max(_currentRadius, glm::distance(corner, center));
    if (engine::Material* m = _material()) m->SetFloat(Slider, _currentRadius);
}

void CircleGuidanceController::Update() {
    engine::Material* m = _material();
    if (!m) return;
    const float value = engine::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, _shrinkTime,
                                           engine::Time::unscaledDeltaTime());
    // Once the radius has settled, the material is no longer written.
    if (Approximately(value, _currentRadius)) return;
    _currentRadius = value;
    m->SetFloat(Slider, _currentRadius);
}

}  // namespace game
