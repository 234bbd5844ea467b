/*
 * Holds what the layout groups share: choosing the children that take part, turning the alignment
 * into fractions, and placing a child. Groups reckon positions from the top left with y growing
 * downwards, and SetChild turns these into anchored positions.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace engine {

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* c : transform()->Children()) {
        SceneObject* o = c->sceneObject();
        if (!o->activeInHierarchy()) continue;
        RectTransform* rt = o->GetComponent<RectTransform>();
        if (!rt) continue;
        if (const LayoutElement* e = o->GetComponent<LayoutElement>();
            e && e->enabled() && e->ignoreLayout)
            continue;
        out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const int i = static_cast<int>(childAlignment);
    // The enum runs row by row, three to a row: MiddleRight is 5, which gives 5 % 3 * 0.5 = 1
    // across and 5 / 3 * 0.5 = 0.5 down.
    return axis == 0 ? (i % 3) * 0.5f : (i / 3) * 0.5f;
}

void LayoutGroup::SetChild(RectTransform& child, float x, float y, const glm::vec2* size) const {
    if (child.anchorMin() != glm::vec2(0, 1) || child.anchorMax() != glm::vec2(0, 1))
        child.SetAnchors(glm::vec2(0, 1), glm::vec2(0, 1));
    if (size && child.sizeDelta() != *size) child.SetSizeDelta(*size);
    const glm::vec2 s = child.sizeDelta();
    const glm::vec2 p = child.pivot();
    // The anchored position is that of the pivot, with y growing upwards: a 100 by 40 child at
    // (10, 20) with a centred pivot gets (60, -40). The size must be set before this.
    const glm::vec2 pos(x + p.x * s.x, -(y + (1 - p.y) * s.y));
    if (child.anchoredPosition() != pos) child.SetAnchoredPosition(pos);
}

}  // namespace engine
