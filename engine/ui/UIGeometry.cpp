/*
 * Turns screen points into rays, finds where a ray meets a rectangle's plane, and gives the hit in
 * world or local coordinates. The plane tests all end in RayToWorldPointInRectangle, which syncs
 * the rectangle's transform chain first, so the InverseTransformPoint calls that follow it need no
 * sync of their own. The two containment tests then compare the local hit with the rectangle's
 * bounds.
 */
#include "engine/ui/UIGeometry.h"

#include "engine/camera/Camera.h"
#include "engine/camera/Ray.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

glm::vec2 UIGeometry::WorldToScreenPoint(const Camera* camera, const glm::vec3& world) {
    if (!camera) return {world.x, world.y};
    const glm::vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
}

// For an overlay, the screen point (300, 200) gives a ray from (300, 200, -100000) towards +z,
// which meets a rectangle lying at z = 0 at (300, 200, 0).
Ray UIGeometry::ScreenRay(const glm::vec2& screen, const Camera* camera) {
    // Overlays are looked at straight down the z axis from in front of everything.
    return camera ? camera->ScreenPointToRay(screen)
                  : Ray(glm::vec3(screen, -100000.0f), glm::vec3(0, 0, 1));
}

namespace {

// Where the ray meets the rectangle's plane.
bool RayToWorldPointInRectangle(RectTransform& rect, const Ray& ray, glm::vec3& world) {
    rect.SyncChain();
    const Transform& t = *rect.transform();
    const glm::vec3 normal = t.rotation() * glm::vec3(0, 0, -1);
    const Plane plane(normal, t.position());
    const float facing = glm::dot(ray.direction, plane.normal);
    // A rectangle seen edge-on has no single meeting point, so this reports a miss and leaves
    // world unwritten.
    if (std::fabs(facing) < 1e-7f) return false;
    float enter = 0;
    if (!plane.Raycast(ray, enter)) {
        // A ray starting on the plane meets it at once.
        if (std::fabs(glm::dot(ray.origin - t.position(), plane.normal)) > 1e-5f) return false;
        enter = 0;
    }
    world = ray.GetPoint(enter);
    return true;
}

}  // namespace

bool UIGeometry::ScreenPointToWorldPointInRectangle(RectTransform& rect, const glm::vec2& screen,
                                                    const Camera* camera, glm::vec3& world) {
    return RayToWorldPointInRectangle(rect, ScreenRay(screen, camera), world);
}

bool UIGeometry::RectangleContainsRay(RectTransform& rect, const Ray& ray) {
    glm::vec3 world;
    if (!RayToWorldPointInRectangle(rect, ray, world)) return false;
    const glm::vec3 l = rect.transform()->InverseTransformPoint(world);
    // The hit lies on the rectangle's own plane, so its local z is zero but for rounding and can
    // be dropped.
    return rect.rect().Contains(glm::vec2(l.x, l.y));
}

bool UIGeometry::ScreenPointToLocalPointInRectangle(RectTransform& rect, const glm::vec2& screen,
                                                    const Camera* camera, glm::vec2& local) {
    glm::vec3 world;
    if (!ScreenPointToWorldPointInRectangle(rect, screen, camera, world)) return false;
    const glm::vec3 l = rect.transform()->InverseTransformPoint(world);
    local = {l.x, l.y};
    return true;
}

bool UIGeometry::RectangleContainsScreenPoint(RectTransform& rect, const glm::vec2& screen,
                                              const Camera* camera) {
    glm::vec2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screen, camera, local)) return false;
    return rect.rect().Contains(local);
}

glm::vec2 UIGeometry::ScreenCenterOf(RectTransform& rect) {
    rect.SyncChain();
    const Canvas* canvas = rect.sceneObject()->GetComponentInParent<Canvas>();
    // Without a canvas above it, the rectangle is treated as part of an overlay, and its world x
    // and y are returned as the screen point.
    const Camera* cam = canvas ? canvas->eventCamera() : nullptr;
    const glm::vec3 world = rect.transform()->TransformPoint(glm::vec3(rect.rect().center(), 0));
    return WorldToScreenPoint(cam, world);
}

}  // namespace engine
