#pragma once

#include "engine/ui/UiComponent.h"

namespace Orvane {

/// Overrules what the other components of its object ask of a layout. A negative figure overrules nothing.
class LayoutElement : public UiComponent, public ILayoutElement {
public:
    static void Describe(TypeBuilder<LayoutElement>& rType);

    Vec2 MinSize() const { return mMinSize; }
    void SetMinSize(Vec2 rSize) { AssignForLayout(mMinSize, rSize); }
    Vec2 PreferredSize() const { return mPreferredSize; }
    void SetPreferredSize(Vec2 rSize) { AssignForLayout(mPreferredSize, rSize); }
    float PreferredWidth() const { return mPreferredSize.x; }
    void SetPreferredWidth(float fWidth) { SetPreferredSize({fWidth, mPreferredSize.y}); }
    Vec2 Flexible() const { return mFlexible; }
    void SetFlexible(Vec2 rShares) { AssignForLayout(mFlexible, rShares); }
    /// True: its parent's layout leaves it where it is.
    bool IgnoreLayout() const { return mIgnoreLayout; }
    void SetIgnoreLayout(bool bIgnore) { AssignForLayout(mIgnoreLayout, bIgnore); }

    LayoutSize Measure(Axis nAxis) const override { return {mMinSize[nAxis], mPreferredSize[nAxis], mFlexible[nAxis]}; }
    int LayoutPriority() const override { return 1; }

private:
    Vec2 mMinSize{-1};
    Vec2 mPreferredSize{-1};
    Vec2 mFlexible{-1};
    bool mIgnoreLayout = false;
};

} // namespace Orvane
