#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/RaycastFilter.h"

namespace engine {

// Clips its node's subtree to its own rectangle: touches outside it hit nothing below (a
// scroll view's viewport).
class RectMask : public Component, public RaycastFilter {
public:
    bool IsRaycastLocationValid(const glm::vec2& screenPoint, Camera* eventCamera) override;
};

}  // namespace engine
