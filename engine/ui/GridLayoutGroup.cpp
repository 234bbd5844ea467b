/*
 * Works out how many columns and rows of equal cells a number of children needs, and places the
 * children in them. PreferredSize and SetLayout both take their children from RectChildren and
 * their grid from GridSize, so measuring and placing agree while the rectangle stays the same.
 * Each child is then given the cell size through SetChild.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::ivec2 GridLayoutGroup::GridSize(int count) {
    count = std::max(count, 0);
    int cols = 1, rows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cols = std::max(constraintCount, 1);
        // Division rounded up, with the divisor held at 1 or more: 7 children in 3 columns give (7
        // + 2) / 3 = 3 rows.
        rows = (count + cols - 1) / cols;
    } else if (constraint == Constraint::FixedRowCount) {
        rows = std::max(constraintCount, 1);
        cols = (count + rows - 1) / rows;
    } else {
        const RectTransform* self = GetComponent<RectTransform>();
        const float width = self ? self->rect().width - padding.horizontal() : 0;
        // n cells have n - 1 gaps, so one spacing is added before dividing: width 320, cells of
        // 100 and spacing 10 give 330.001 / 110, so 3 columns. The 0.001 keeps a rounding error
        // from losing a column that just fits.
        cols = std::max(1, static_cast<int>(std::floor((width + spacing.x + 0.001f) /
                                                       (cellSize.x + spacing.x))));
        if (startAxis == Axis::Vertical) {
            const float height = self ? self->rect().height - padding.vertical() : 0;
            rows = std::max(1, static_cast<int>(std::floor((height + spacing.y + 0.001f) /
                                                           (cellSize.y + spacing.y))));
            cols = (count + rows - 1) / rows;
        } else {
            // Fewer children than would fit shrink the grid, so alignment moves the columns in use
            // and not empty ones.
            cols = std::min(cols, std::max(count, 1));
            rows = (count + cols - 1) / cols;
        }
    }
    return {std::max(cols, 1), std::max(rows, 1)};
}

glm::vec2 GridLayoutGroup::PreferredSize() {
    const int n = static_cast<int>(RectChildren().size());
    const glm::ivec2 g = GridSize(n);
    // GridSize never returns less than 1 by 1, so an empty group is set to zero here and keeps
    // only its padding.
    const int cols = n == 0 ? 0 : g.x;
    const int rows = n == 0 ? 0 : g.y;
    return {padding.horizontal() + cols * cellSize.x + std::max(cols - 1, 0) * spacing.x,
            padding.vertical() + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
}

void GridLayoutGroup::SetLayout() {
    RectTransform* self = GetComponent<RectTransform>();
    if (!self) return;
    const auto children = RectChildren();
    const int n = static_cast<int>(children.size());
    const glm::ivec2 g = GridSize(n);
    const glm::vec2 used(g.x * cellSize.x + (g.x - 1) * spacing.x,
                         g.y * cellSize.y + (g.y - 1) * spacing.y);
    const glm::vec2 inner =
        self->rect().size() - glm::vec2(padding.horizontal(), padding.vertical());
    const float startX = padding.left + std::max(0.0f, inner.x - used.x) * AlignmentOnAxis(0);
    const float startY = padding.top + std::max(0.0f, inner.y - used.y) * AlignmentOnAxis(1);
    for (int i = 0; i < n; ++i) {
        // In a grid of 3 columns and 2 rows, child 4 lands in column 1, row 1 when filling by
        // rows, and in column 2, row 0 when filling by columns.
        const int col = startAxis == Axis::Horizontal ? i % g.x : i / g.y;
        const int row = startAxis == Axis::Horizontal ? i / g.x : i % g.y;
        SetChild(*children[i], startX + col * (cellSize.x + spacing.x),
                 startY + row * (cellSize.y + spacing.y), &cellSize);
    }
}

}  // namespace engine
