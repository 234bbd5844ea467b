#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled row by row (or column by column).
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    glm::vec2 cellSize{100.0f, 100.0f};
    glm::vec2 spacing{0.0f, 0.0f};
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetCellSize(const glm::vec2& size) { cellSize = size; }
    // Columns and rows for `count` children in the current rectangle.
    glm::ivec2 GridSize(int count);

    glm::vec2 PreferredSize() override;
    void SetLayout() override;
};

}  // namespace engine
