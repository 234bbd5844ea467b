#pragma once

#include "engine/scene/Component.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places the active children of its node (those with a rectangle, not ignoring layout) inside
// its rectangle less the padding. Children are anchored to the top-left corner.
class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size that holds every child with padding and spacing.
    virtual glm::vec2 PreferredSize() = 0;
    // Positions (and, where the group controls them, sizes) the children.
    virtual void SetLayout() = 0;

    std::vector<RectTransform*> RectChildren() const;

protected:
    // The alignment's fraction along an axis (0 start, 0.5 middle, 1 end).
    float AlignmentOnAxis(int axis) const;
    // Puts a child with its top-left corner at (x, y) from the group's top-left corner.
    void SetChild(RectTransform& child, float x, float y, const glm::vec2* size) const;
};

}  // namespace engine
