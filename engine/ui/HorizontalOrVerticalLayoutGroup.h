#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in one row or one column, `spacing` apart. The group sizes children on an axis only
// when told to control it (then expanding them to fill it when forceExpand is set).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    glm::vec2 PreferredSize() override;
    void SetLayout() override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : isVertical(vertical) {}

private:
    glm::vec2 ChildSize(RectTransform& child, const glm::vec2& inner) const;
    bool isVertical;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

}  // namespace engine
