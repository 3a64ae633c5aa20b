/*
 * Places children in equal cells, one full line after another. The number of cells per line comes
 * from the constraint or the inner width, and both the measured size and each child's cell are
 * worked out from it.
 */
#include "engine/ui/layout/GridLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void GridLayout::Describe(TypeBuilder<GridLayout>& rType) {
    rType.Property("CellSize", &GridLayout::CellSize, &GridLayout::SetCellSize)
        .Property("Spacing", &GridLayout::Spacing, &GridLayout::SetSpacing)
        .Property("Constraint", &GridLayout::Constraint, &GridLayout::SetConstraint)
        .Property("ConstraintCount", &GridLayout::ConstraintCount, &GridLayout::SetConstraintCount);
}

int GridLayout::CellsPerLine() const {
    if (mConstraint != GridConstraint::Flexible)
        return std::max(mConstraintCount, 1);
    constexpr float RoundingSlack = 0.001f;
    // At least 1, so that cells without a size cannot cause a division by zero.
    const float pitch = std::max(mCellSize.x + mSpacing.x, 1.0f);
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 wide with
    // cells of 100 and spacing 10 gives 330 / 110 = 3.
    return std::max(static_cast<int>((InnerSize(Horizontal) + mSpacing.x + RoundingSlack) / pitch), 1);
}

float GridLayout::Extent(Axis nAxis, int nChildren) const {
    const int perLine = CellsPerLine();
    // Lines are rounded up: 7 children at 3 per line need 3 lines.
    const int cells = nAxis == FillDirection() ? perLine : (nChildren + perLine - 1) / perLine;
    return std::max(static_cast<float>(cells) * (mCellSize[nAxis] + mSpacing[nAxis]) - mSpacing[nAxis], 0.0f);
}

LayoutSize GridLayout::Measure(Axis nAxis) const {
    const float size = Extent(nAxis, static_cast<int>(ArrangedChildren().size())) + PaddingAlong(nAxis);
    return {size, size, -1};
}

void GridLayout::PlaceChildren(Axis nAxis) {
    const std::vector<RectTransform*> children = ArrangedChildren();
    const int count = static_cast<int>(children.size());
    const int perLine = CellsPerLine();
    const float start = AlignedInset(nAxis, Extent(nAxis, count));
    for (int index = 0; index < count; ++index) {
        const int cell = nAxis == FillDirection() ? index % perLine : index / perLine;
        const float inset = start + static_cast<float>(cell) * (mCellSize[nAxis] + mSpacing[nAxis]);
        children[index]->PlaceFromTopLeft(nAxis, inset, mCellSize[nAxis]);
    }
}

} // namespace Orvane
