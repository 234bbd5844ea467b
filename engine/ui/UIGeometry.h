#pragma once

#include "engine/camera/Ray.h"

#include <glm/glm.hpp>

namespace engine {

class Camera;
class RectTransform;

// Conversions between screen points and UI rectangles. A null camera means a screen-space
// overlay, whose world units are screen pixels.
class UIGeometry {
public:
    static glm::vec2 WorldToScreenPoint(const Camera* camera, const glm::vec3& world);
    // Where the ray through the screen point meets the rectangle's plane.
    static bool ScreenPointToWorldPointInRectangle(RectTransform& rect, const glm::vec2& screen,
                                                   const Camera* camera, glm::vec3& world);
    static bool ScreenPointToLocalPointInRectangle(RectTransform& rect, const glm::vec2& screen,
                                                   const Camera* camera, glm::vec2& local);
    static bool RectangleContainsScreenPoint(RectTransform& rect, const glm::vec2& screen,
                                             const Camera* camera);
    // The ray a camera (or an overlay, for none) sees a screen point along. Found once, it
    // serves every rectangle tested at that point.
    static Ray ScreenRay(const glm::vec2& screen, const Camera* camera);
    static bool RectangleContainsRay(RectTransform& rect, const Ray& ray);
    // The screen point of the rectangle's centre, seen by its canvas's event camera.
    static glm::vec2 ScreenCenterOf(RectTransform& rect);
};

}  // namespace engine
