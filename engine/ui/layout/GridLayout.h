#pragma once

#include "engine/ui/layout/LayoutGroup.h"

namespace Orvane {

enum class GridConstraint {
    Flexible,         ///< row by row, as many columns as fit
    FixedColumnCount, ///< row by row
    FixedRowCount,    ///< column by column
};

/// Puts its children into equal cells, from the top left.
class GridLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& rType);

    Vec2 CellSize() const { return mCellSize; }
    void SetCellSize(Vec2 rSize) { AssignForLayout(mCellSize, rSize); }
    Vec2 Spacing() const { return mSpacing; }
    void SetSpacing(Vec2 rSpacing) { AssignForLayout(mSpacing, rSpacing); }
    GridConstraint Constraint() const { return mConstraint; }
    void SetConstraint(GridConstraint nConstraint) { AssignForLayout(mConstraint, nConstraint); }
    /// The fixed number of columns or rows; less than 1 lays out as 1.
    int ConstraintCount() const { return mConstraintCount; }
    void SetConstraintCount(int nCount) { AssignForLayout(mConstraintCount, nCount); }

    LayoutSize Measure(Axis nAxis) const override;
    void PlaceChildren(Axis nAxis) override;

private:
    Axis FillDirection() const { return mConstraint == GridConstraint::FixedRowCount ? Vertical : Horizontal; }
    int CellsPerLine() const;
    float Extent(Axis nAxis, int nChildren) const;

    Vec2 mCellSize{100};
    Vec2 mSpacing{0};
    GridConstraint mConstraint = GridConstraint::Flexible;
    int mConstraintCount = 2;
};

} // namespace Orvane
