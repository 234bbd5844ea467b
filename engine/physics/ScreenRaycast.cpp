/*
 * Turns a screen point into a camera ray and line casts along it; FromMainCamera only finds the
 * camera and hands over to FromCamera.
 */
#include "engine/physics/ScreenRaycast.h"

#include "engine/camera/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace engine {

bool ScreenRaycast::FromMainCamera(const glm::vec2& screenPoint, ScreenRaycastHit& out,
                                   float maxDistance, int layerMask) {
    // Cleared here too, since without a main camera FromCamera never runs and old results would
    // stay.
    out = ScreenRaycastHit{};
    const Camera* camera = Camera::main();
    return camera && FromCamera(*camera, screenPoint, out, maxDistance, layerMask);
}

bool ScreenRaycast::FromCamera(const Camera& camera, const glm::vec2& screenPoint,
                               ScreenRaycastHit& out, float maxDistance, int layerMask) {
    out = ScreenRaycastHit{};
    // Written as a negation so that NaN is refused along with zero and negative lengths.
    if (!(maxDistance > 0)) return false;
    const Ray ray = camera.ScreenPointToRay(screenPoint);
    if (!Physics::Linecast(ray.origin, ray.GetPoint(maxDistance), out.hit, layerMask)) return false;
    if (out.hit.collider) {
        out.sceneObject = out.hit.collider->sceneObject();
        if (out.sceneObject) out.tag = out.sceneObject->tag;
    }
    return true;
}

}  // namespace engine
