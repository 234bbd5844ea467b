/*
 * Tracks the enabled cameras and converts points between world, viewport and screen space.
 * OnEnable and OnDisable maintain one shared list of handles, which main and allCameras read.
 * World points pass through camera space to viewport coordinates, 0 to 1 across the view, and then
 * to pixels; the inverse conversions and the rays undo those steps. Aspect and pixel positions
 * derive from pixelRect, so they follow the current Screen size.
 */
#include "engine/camera/Camera.h"

#include "engine/camera/Screen.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Enabled cameras in the order they were enabled.
std::vector<Handle<Camera>>& Enabled() {
    // Built on the first call, so it exists whenever the first camera is enabled.
    static std::vector<Handle<Camera>> cameras;
    return cameras;
}

// Drops handles that no longer resolve to a camera, so readers of the list do not meet null
// entries.
void Prune() {
    auto& list = Enabled();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Handle<Camera>& h) { return !h; }),
               list.end());
}

}  // namespace

Camera* Camera::main() {
    Prune();
    // Among several tagged cameras the one enabled earliest wins; depth plays no part.
    for (const Handle<Camera>& h : Enabled())
        if (Camera* c = h.Get(); c && c->sceneObject()->tag == "MainCamera") return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    Prune();
    std::vector<Camera*> out;
    for (const Handle<Camera>& h : Enabled()) out.push_back(h.Get());
    // The sort is stable, so cameras of equal depth stay in the order they were enabled. It
    // dereferences the pointers unchecked, relying on the Prune above.
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

void Camera::OnEnable() {
    Prune();
    Enabled().push_back(Handle<Camera>(this));
}

void Camera::OnDisable() {
    auto& list = Enabled();
    list.erase(std::remove(list.begin(), list.end(), Handle<Camera>(this)), list.end());
}

void Camera::AddToStack(Camera* overlay) {
    // An overlay is held at most once, and adding it again keeps its first position.
    if (!overlay || overlay == this || IsInStack(overlay)) return;
    stack.emplace_back(overlay);
}

void Camera::RemoveFromStack(Camera* overlay) {
    stack.erase(std::remove(stack.begin(), stack.end(), Handle<Camera>(overlay)), stack.end());
}

std::vector<Camera*> Camera::cameraStack() const {
    std::vector<Camera*> out;
    // Overlays that are gone are skipped, but their handles stay in the stack.
    for (const Handle<Camera>& h : stack)
        if (Camera* c = h.Get()) out.push_back(c);
    return out;
}

bool Camera::IsInStack(const Camera* overlay) const {
    return overlay && std::find(stack.begin(), stack.end(), Handle<Camera>(overlay)) != stack.end();
}

Rect Camera::pixelRect() const {
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    // A rect of {0.5, 0, 0.5, 1} on a 1920 by 1080 screen gives {960, 0, 960, 1080}.
    return {rect.x * w, rect.y * h, rect.width * w, rect.height * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // A view without height answers 1 instead of dividing by zero.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

glm::vec3 Camera::ToCamera(const glm::vec3& world) const {
    const Transform& t = *transform();
    // Undoes FromCamera in reverse order: position first, then rotation. The object's scale is not
    // applied, so z stays in world units.
    return glm::inverse(t.rotation()) * (world - t.position());
}

glm::vec3 Camera::FromCamera(const glm::vec3& local) const {
    const Transform& t = *transform();
    return t.position() + t.rotation() * local;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const glm::vec3 p = ToCamera(world);
    float halfH = orthographicSize;
    float halfW = orthographicSize * aspect();
    float x = p.x, y = p.y;
    if (!orthographic) {
        const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
        // A point exactly in the camera plane has no projection; keep it finite.
        const float z = std::fabs(p.z) < 1e-6f ? 1e-6f : p.z;
        // The half extents of the view at the point's own depth. With a 90 degree field of view t
        // is 1, so a point 10 ahead and 5 up gets halfH 10 and a viewport y of 5 / 10 * 0.5 + 0.5
        // = 0.75. Behind the camera both extents turn negative, which mirrors x and y.
        halfH = t * z;
        halfW = halfH * aspect();
    }
    // Returns the true depth p.z, not the adjusted z used for the division.
    return {x / halfW * 0.5f + 0.5f, y / halfH * 0.5f + 0.5f, p.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const {
    const Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const {
    const Rect r = pixelRect();
    // An empty view maps to 0 on the axis that has no size.
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f,
            r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& v) const {
    // Maps 0..1 to -1..1 around the view centre, so 0.75 becomes 0.5.
    const float nx = v.x * 2 - 1;
    const float ny = v.y * 2 - 1;
    if (orthographic)
        return FromCamera({nx * orthographicSize * aspect(), ny * orthographicSize, v.z});
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The offsets grow with depth, so at v.z = 0 every viewport point lands on the camera
    // position.
    return FromCamera({nx * t * aspect() * v.z, ny * t * v.z, v.z});
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const glm::vec2& v) const {
    const float nx = v.x * 2 - 1;
    const float ny = v.y * 2 - 1;
    if (orthographic) {
        // Orthographic rays are parallel: the viewport point moves the origin, while the direction
        // is the camera's forward.
        glm::vec3 origin =
            FromCamera({nx * orthographicSize * aspect(), ny * orthographicSize, nearClipPlane});
        return Ray(origin, transform()->forward());
    }
    const float t = std::tan(glm::radians(fieldOfView) * 0.5f);
    // With local z at 1, multiplying by nearClipPlane puts the origin on the near plane. The view
    // centre gives (0, 0, 1), which starts 0.3 ahead at the default setting.
    const glm::vec3 dirLocal(nx * t * aspect(), ny * t, 1.0f);
    const glm::vec3 origin = FromCamera(dirLocal * nearClipPlane);
    return Ray(origin, transform()->rotation() * dirLocal);
}

Ray Camera::ScreenPointToRay(const glm::vec2& s) const {
    const glm::vec3 v = ScreenToViewportPoint({s, 0});
    return ViewportPointToRay({v.x, v.y});
}

bool Camera::ScreenPointToWorldOnPlane(const glm::vec2& screen, const Plane& plane,
                                       glm::vec3& world) const {
    const Ray ray = ScreenPointToRay(screen);
    float enter = 0;
    // On a miss the caller's world is left unchanged.
    if (!plane.Raycast(ray, enter)) return false;
    world = ray.GetPoint(enter);
    return true;
}

}  // namespace engine
