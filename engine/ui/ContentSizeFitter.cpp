/*
 * Copies the preferred size of an enabled layout group onto the rectangle of the same node, one
 * axis at a time.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine {

void ContentSizeFitter::Fit() {
    RectTransform* rt = GetComponent<RectTransform>();
    LayoutGroup* group = GetComponent<LayoutGroup>();
    if (!rt || !group || !group->enabled()) return;
    const glm::vec2 preferred = group->PreferredSize();
    const FitMode modes[2] = {horizontalFit, verticalFit};
    for (int axis = 0; axis < 2; ++axis) {
        if (modes[axis] == FitMode::Unconstrained) continue;
        // A size already within 1e-4 is left alone, so fitting again does not set the rectangle
        // again.
        if (std::fabs(rt->rect().size()[axis] - preferred[axis]) < 1e-4f) continue;
        rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), preferred[axis]);
    }
}

}  // namespace engine
