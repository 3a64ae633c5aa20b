/*
 * Lines children up along one direction and aligns each on its own across it. Measuring and
 * placing both ask a child for its figures through MeasureChild, so they work from the same
 * numbers. Along the line, sizes go from minimum towards preferred as room allows, and what is
 * left over is dealt out by flexible shares.
 */
#include "engine/ui/layout/LinearLayout.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void LinearLayout::Describe(TypeBuilder<LinearLayout>& rType) {
    rType.Property("Spacing", &LinearLayout::Spacing, &LinearLayout::SetSpacing)
        .Property("ChildWidth", &LinearLayout::ChildWidth, &LinearLayout::SetChildWidth)
        .Property("ChildHeight", &LinearLayout::ChildHeight, &LinearLayout::SetChildHeight);
}

LayoutSize LinearLayout::MeasureChild(const RectTransform& rChild, Axis nAxis) const {
    // With equal minimum and preferred sizes and no share, the child neither shrinks nor grows.
    if (mSizing[nAxis] == ChildSizing::Keep)
        return {rChild.SizeDelta()[nAxis], rChild.SizeDelta()[nAxis], 0};
    LayoutSize size = Layout::Measure(*rChild.Owner(), nAxis);
    // Every expanding child gets at least one share; one that asks for 3 keeps its 3.
    if (mSizing[nAxis] == ChildSizing::Expand)
        size.Flexible = std::max(size.Flexible, 1.0f);
    return size;
}

LayoutSize LinearLayout::Measure(Axis nAxis) const {
    const bool isAlong = nAxis == mDirection;
    const auto combine = [isAlong](float fFirst, float fSecond) {
        return isAlong ? fFirst + fSecond : std::max(fFirst, fSecond);
    };
    const std::vector<RectTransform*> children = ArrangedChildren();
    LayoutSize total{0, 0, 0};
    for (const RectTransform* child : children) {
        const LayoutSize size = MeasureChild(*child, nAxis);
        total = {combine(total.Min, size.Min), combine(total.Preferred, size.Preferred),
                 combine(total.Flexible, size.Flexible)};
    }
    // The count is unsigned, so without the check for an empty list the - 1 would wrap around.
    const float gaps = isAlong && !children.empty() ? mSpacing * static_cast<float>(children.size() - 1) : 0;
    const float extra = gaps + PaddingAlong(nAxis);
    return {total.Min + extra, total.Preferred + extra, total.Flexible};
}

void LinearLayout::PlaceChildren(Axis nAxis) {
    if (nAxis == mDirection)
        PlaceAlong();
    else
        PlaceAcross(nAxis);
}

void LinearLayout::PlaceAlong() {
    const LayoutSize total = Measure(mDirection);
    const float room = GetRect().Size()[mDirection];
    // One growth serves all children: two that ask for 50 to 100 in a room of 150 give 0.5, so
    // each gets 75.
    const float growth = InverseLerp(total.Min, total.Preferred, room);
    // A room of 260 with 200 preferred and 2 shares gives 30 for each share.
    const float share = total.Flexible > 0 ? std::max(room - total.Preferred, 0.0f) / total.Flexible : 0;
    const float used = Lerp(total.Min, total.Preferred, growth) + share * total.Flexible;

    // The totals include the padding, but AlignedInset wants the size without it.
    float inset = AlignedInset(mDirection, used - PaddingAlong(mDirection));
    for (RectTransform* child : ArrangedChildren()) {
        const LayoutSize asked = MeasureChild(*child, mDirection);
        const float size = std::lerp(asked.Min, asked.Preferred, growth) + share * asked.Flexible;
        child->PlaceFromTopLeft(mDirection, inset, size);
        inset += size + mSpacing;
    }
}

void LinearLayout::PlaceAcross(Axis nAxis) {
    const float room = InnerSize(nAxis);
    for (RectTransform* child : ArrangedChildren()) {
        const LayoutSize asked = MeasureChild(*child, nAxis);
        // The minimum wins even when it overflows: in a room of 100, a preferred 140 is cut to
        // 100, but a minimum of 120 stays.
        const float size = std::max(asked.Min, asked.Flexible > 0 ? room : std::min(room, asked.Preferred));
        child->PlaceFromTopLeft(nAxis, AlignedInset(nAxis, size), size);
    }
}

} // namespace Orvane
