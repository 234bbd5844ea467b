#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace engine {

// Scales a root canvas with the screen: constant pixels, or a reference resolution matched by
// width, height or a blend of both.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;  // ConstantPixelSize
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0;  // 0 width, 1 height

    float ComputeScaleFactor() const;
};

}  // namespace engine
