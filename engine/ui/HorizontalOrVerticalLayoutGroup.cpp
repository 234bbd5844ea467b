/*
 * Lays children out in one line, horizontal or vertical, with one set of code that picks vector
 * components by axis number (0 is x, 1 is y). ChildSize settles the size of a single child, and
 * both PreferredSize and SetLayout add those sizes up with the spacing between them. SetLayout
 * then either shares spare room among the children or shifts the whole line by the alignment.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

// Starts from the child's present size and changes only the axes the group controls. A preferred
// size of 0 is a real wish, while a negative one means none. Filling across the line comes last
// and so wins over the preferred size; growth along the line is left to SetLayout, which knows the
// total.
glm::vec2 HorizontalOrVerticalLayoutGroup::ChildSize(RectTransform& child,
                                                     const glm::vec2& inner) const {
    glm::vec2 s = child.rect().size();
    const LayoutElement* e = child.GetComponent<LayoutElement>();
    const bool control[2] = {childControlWidth, childControlHeight};
    const bool expand[2] = {childForceExpandWidth, childForceExpandHeight};
    for (int axis = 0; axis < 2; ++axis) {
        if (!control[axis]) continue;
        const float preferred = e ? (axis == 0 ? e->preferredWidth : e->preferredHeight) : -1;
        if (preferred >= 0) s[axis] = preferred;
        // Across the line a controlled child fills the line when asked to expand.
        const int across = isVertical ? 0 : 1;
        if (axis == across && expand[axis]) s[axis] = inner[axis];
    }
    return s;
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() {
    const auto children = RectChildren();
    RectTransform* self = GetComponent<RectTransform>();
    const glm::vec2 inner =
        self ? self->rect().size() - glm::vec2(padding.horizontal(), padding.vertical())
             : glm::vec2(0.0f);
    const int along = isVertical ? 1 : 0;
    const int across = 1 - along;
    float total = 0, widest = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 s = ChildSize(*children[i], inner);
        // Spacing is counted before each child but the first: three children of 50 with spacing 10
        // make 170.
        total += s[along] + (i > 0 ? spacing : 0);
        widest = std::max(widest, s[across]);
    }
    glm::vec2 out;
    out[along] = total + (along == 0 ? padding.horizontal() : padding.vertical());
    out[across] = widest + (across == 0 ? padding.horizontal() : padding.vertical());
    return out;
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const auto children = RectChildren();
    const glm::vec2 size = self->rect().size();
    const glm::vec2 inner = size - glm::vec2(padding.horizontal(), padding.vertical());
    const int along = isVertical ? 1 : 0;
    const int across = 1 - along;
    const bool controlAlong = isVertical ? childControlHeight : childControlWidth;
    const bool expandAlong = isVertical ? childForceExpandHeight : childForceExpandWidth;

    std::vector<glm::vec2> sizes;
    float total = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        sizes.push_back(ChildSize(*children[i], inner));
        total += sizes.back()[along] + (i > 0 ? spacing : 0);
    }
    float extra = inner[along] - total;
    // Spare room is split evenly, not in proportion: children of 50 and 100 in an inner length of
    // 300 without spacing leave 150, so they become 125 and 175. The line then fills the inner
    // length, and extra drops to 0 so that alignment does not shift it as well.
    if (controlAlong && expandAlong && extra > 0 && !children.empty()) {
        const float each = extra / static_cast<float>(children.size());
        for (glm::vec2& s : sizes) s[along] += each;
        total = inner[along];
        extra = 0;
    }
    const float start[2] = {padding.left, padding.top};
    // A line longer than the inner length starts at the padding and runs over at the far end,
    // whatever the alignment.
    float pos = start[along] + std::max(0.0f, extra) * AlignmentOnAxis(along);
    const bool controls[2] = {childControlWidth, childControlHeight};
    for (size_t i = 0; i < children.size(); ++i) {
        const glm::vec2 s = sizes[i];
        // Not held at zero as along the line is: a child too large across it sticks out evenly on
        // both sides when centred.
        const float acrossPos =
            start[across] + (inner[across] - s[across]) * AlignmentOnAxis(across);
        const float x = along == 0 ? pos : acrossPos;
        const float y = along == 1 ? pos : acrossPos;
        const bool sized = controls[0] || controls[1];
        // Controlling one axis still writes both; the other one carries the size read from the
        // child's rectangle.
        SetChild(*children[i], x, y, sized ? &s : nullptr);
        pos += s[along] + spacing;
    }
}

}  // namespace engine
