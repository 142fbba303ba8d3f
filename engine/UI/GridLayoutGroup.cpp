/*
 * Lays children out in equal cells. Column and row counts come first, from the constraint or from
 * the space; they are then cut down to the lines in use, so that alignment moves the occupied
 * block. Each child's index is finally turned into a cell and mirrored for the start corner.
 */
#include "engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {
// Rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. A divisor of zero or less returns
// a unchanged instead of dividing.
int CeilDivide(int a, int b) {
    return b > 0 ? (a + b - 1) / b : a;
}

// How many cells of `cell` with `gap` between them fit in `space` (at least one).
int Fit(float space, float cell, float gap) {
    const float step = cell + gap;
    if (step <= 0.0f) {
        return 1;
    }
    // n cells have only n - 1 gaps, so one gap is added to the space before dividing: space 320,
    // cell 100, gap 10 gives 330 / 110 = 3. The 0.001 keeps rounding from turning an exact fit
    // into 2.
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / step)));
}
} // namespace

void GridLayoutGroup::CellCounts(Rect rect, int childCount, int& columns, int& rows) const {
    const RectOffset pad = padding();
    switch (_constraint) {
    case Constraint::FixedColumnCount:
        columns = _constraintCount;
        rows = CeilDivide(childCount, columns);
        return;
    case Constraint::FixedRowCount:
        rows = _constraintCount;
        columns = CeilDivide(childCount, rows);
        return;
    case Constraint::Flexible:
        columns = Fit(rect.width - pad.horizontal(), _cellSize.x, _spacing.x);
        rows = Fit(rect.height - pad.vertical(), _cellSize.y, _spacing.y);
        return;
    }
}

void GridLayoutGroup::Arrange(Rect rect, const std::vector<RectTransform*>& children) {
    const int count = static_cast<int>(children.size());
    if (count == 0) {
        return;
    }
    int columns = 1;
    int rows = 1;
    CellCounts(rect, count, columns, rows);
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);

    const bool byRows = _startAxis == Axis::Horizontal;
    const int perLine = byRows ? columns : rows;
    // Lines without children do not count: 5 children filling rows of 3, with room for 4 rows, use
    // 3 columns and 2 rows.
    const int usedColumns = byRows ? std::clamp(columns, 1, count) : std::clamp(columns, 1, CeilDivide(count, perLine));
    const int usedRows = byRows ? std::clamp(rows, 1, CeilDivide(count, perLine)) : std::clamp(rows, 1, count);

    const Vector2 required(static_cast<float>(usedColumns) * _cellSize.x +
                               static_cast<float>(usedColumns - 1) * _spacing.x,
                           static_cast<float>(usedRows) * _cellSize.y + static_cast<float>(usedRows - 1) * _spacing.y);
    const Vector2 start(GetStartOffset(0, required.x, rect), GetStartOffset(1, required.y, rect));
    const int corner = static_cast<int>(_startCorner);
    // Relies on the order of the Corner values: odd ones are on the right, the last two at the
    // bottom. With 3 used columns, starting from the right turns column 0 into 2.
    const bool fromRight = corner % 2 == 1;
    const bool fromBottom = corner / 2 == 1;

    for (int i = 0; i < count; ++i) {
        int column = byRows ? i % perLine : i / perLine;
        int row = byRows ? i / perLine : i % perLine;
        if (fromRight) {
            column = usedColumns - 1 - column;
        }
        if (fromBottom) {
            row = usedRows - 1 - row;
        }
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(column), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(row), _cellSize.y);
    }
}

} // namespace Engine
