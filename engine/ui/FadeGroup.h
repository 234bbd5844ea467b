#pragma once

#include "engine/scene/Component.h"

namespace engine {

// An alpha applied to a node and everything below it, with switches for touches: when
// blocksRaycasts is off nothing below takes touches (they pass through); when interactable is
// off the widgets below ignore presses. Groups multiply down the tree unless a group ignores
// its parents.
class FadeGroup : public Component {
public:
    float alpha = 1;  // 0..1
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    void SetAlpha(float a);

    // The product of the enabled groups on `t` and above (1 when there are none).
    static float AlphaAt(const Transform& t);
    static bool BlocksRaycastsAt(const Transform& t);
    static bool InteractableAt(const Transform& t);
};

}  // namespace engine
