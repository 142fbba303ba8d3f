#pragma once
// GridLayoutGroup: children in cells of cellSize with spacing between them, filled row by row
// (startAxis Horizontal) or column by column from the start corner. The grid block as a whole
// sits where the child alignment puts it. Column (or row) count: as many as fit the rectangle
// (Flexible), or fixed by the constraint.
#include "engine/Assets/EnumNames.h"
#include "engine/Math/Vector2.h"
#include "engine/UI/LayoutGroup.h"

#include <array>
#include <vector>

namespace Engine {

struct FieldInfo;
template <typename T> class PropertyList;
template <typename T> const std::vector<FieldInfo>& FieldsOf();

class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    friend constexpr std::array<EnumName<Corner>, 4> DescribeEnum(Corner) {
        return {{{"UpperLeft", Corner::UpperLeft},
                 {"UpperRight", Corner::UpperRight},
                 {"LowerLeft", Corner::LowerLeft},
                 {"LowerRight", Corner::LowerRight}}};
    }
    enum class Axis { Horizontal, Vertical };
    friend constexpr std::array<EnumName<Axis>, 2> DescribeEnum(Axis) {
        return {{{"Horizontal", Axis::Horizontal}, {"Vertical", Axis::Vertical}}};
    }
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
    friend constexpr std::array<EnumName<Constraint>, 3> DescribeEnum(Constraint) {
        return {{{"Flexible", Constraint::Flexible},
                 {"FixedColumnCount", Constraint::FixedColumnCount},
                 {"FixedRowCount", Constraint::FixedRowCount}}};
    }

    Vector2 cellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) {
        _cellSize = size;
        SetDirty();
    }
    Vector2 spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) {
        _spacing = spacing;
        SetDirty();
    }
    Corner startCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) {
        _startCorner = corner;
        SetDirty();
    }
    Axis startAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) {
        _startAxis = axis;
        SetDirty();
    }
    Constraint constraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) {
        _constraint = constraint;
        SetDirty();
    }
    /// At least 1.
    int constraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count) {
        _constraintCount = count < 1 ? 1 : count;
        SetDirty();
    }

    /// Authored: the layout group's fields, cellSize, spacing, startCorner, startAxis,
    /// constraint, constraintCount (at least 1).
    static void Describe(PropertyList<GridLayoutGroup>& fields);

  protected:
    void Arrange(Rect rect, const std::vector<RectTransform*>& children) override;

  private:
    void CellCounts(Rect rect, int childCount, int& columns, int& rows) const;

    Vector2 _cellSize{100.0f, 100.0f};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

template <> const std::vector<FieldInfo>& FieldsOf<GridLayoutGroup>();

} // namespace Engine
