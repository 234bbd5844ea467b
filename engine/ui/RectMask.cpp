/*
 * Lets a touch through when it lies inside the node's rectangle, or when the node has no
 * RectTransform at all.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

namespace engine {

bool RectMask::IsRaycastLocationValid(const glm::vec2& screenPoint, Camera* eventCamera) {
    RectTransform* rt = GetComponent<RectTransform>();
    return !rt || UIGeometry::RectangleContainsScreenPoint(*rt, screenPoint, eventCamera);
}

}  // namespace engine
