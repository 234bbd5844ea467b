#pragma once

#include <glm/glm.hpp>

namespace engine {

class Camera;

// A component that decides whether a touch at a screen point may hit the graphics of its node
// and below (masks, highlight holes). Components implement it next to Component.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(const glm::vec2& screenPoint, Camera* eventCamera) = 0;
};

}  // namespace engine
