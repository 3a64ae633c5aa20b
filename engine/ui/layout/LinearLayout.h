#pragma once

#include "engine/ui/layout/LayoutGroup.h"

#include <array>

namespace Orvane {

/// How a linear layout treats one dimension of its children.
enum class ChildSizing {
    Keep,      ///< each keeps the size it has
    Preferred, ///< each gets what it asks for, down to its minimum when room is short
    Expand,    ///< as Preferred, and all share the room left over
};

/// Lines its children up from the left or from the top.
class LinearLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LinearLayout>& rType);

    float Spacing() const { return mSpacing; }
    void SetSpacing(float fSpacing) { AssignForLayout(mSpacing, fSpacing); }
    ChildSizing ChildWidth() const { return mSizing[Horizontal]; }
    void SetChildWidth(ChildSizing nSizing) { AssignForLayout(mSizing[Horizontal], nSizing); }
    ChildSizing ChildHeight() const { return mSizing[Vertical]; }
    void SetChildHeight(ChildSizing nSizing) { AssignForLayout(mSizing[Vertical], nSizing); }

    LayoutSize Measure(Axis nAxis) const override;
    void PlaceChildren(Axis nAxis) override;

protected:
    explicit LinearLayout(Axis nDirection) : mDirection(nDirection) {}

private:
    LayoutSize MeasureChild(const RectTransform& rChild, Axis nAxis) const;
    void PlaceAlong();
    void PlaceAcross(Axis nAxis);

    Axis mDirection;
    float mSpacing = 0;
    std::array<ChildSizing, 2> mSizing{ChildSizing::Keep, ChildSizing::Keep};
};

struct HorizontalLayout : LinearLayout {
    HorizontalLayout() : LinearLayout(Horizontal) {}
};

struct VerticalLayout : LinearLayout {
    VerticalLayout() : LinearLayout(Vertical) {}
};

} // namespace Orvane
