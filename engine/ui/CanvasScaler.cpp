/*
 * Turns the screen size into one scale factor, worked out afresh from the component's settings on
 * each call.
 */
#include "engine/ui/CanvasScaler.h"

#include "engine/camera/Screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const float logW = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float logH = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms treats doubling and halving alike: ratios of 2 and 0.5 with m at 0.5
    // give 1, where a plain average would give 1.25.
    return std::pow(2.0f, logW + (logH - logW) * m);
}

}  // namespace engine
