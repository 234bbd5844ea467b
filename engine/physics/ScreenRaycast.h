#pragma once

#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>

#include <string>

namespace engine {

class Camera;
class SceneObject;

// What a tap on the 3D scene touched: the first collider along the camera's ray.
struct ScreenRaycastHit {
    RaycastHit hit;
    SceneObject* sceneObject = nullptr;  // the collider's own object (not its body's)
    std::string tag;                     // that object's tag
};

// A ray from a camera through a screen point (pixels from the lower-left corner) against the
// colliders of the asked layers, as a tap on a 3D object needs it.
class ScreenRaycast {
public:
    // Through the main camera; false when there is none or nothing is hit within maxDistance.
    static bool FromMainCamera(const glm::vec2& screenPoint, ScreenRaycastHit& out,
                               float maxDistance = 10000, int layerMask = Physics::AllLayers);
    static bool FromCamera(const Camera& camera, const glm::vec2& screenPoint,
                           ScreenRaycastHit& out, float maxDistance = 10000,
                           int layerMask = Physics::AllLayers);
};

}  // namespace engine
