#pragma once

#include "engine/text/TextSettings.h"
#include "engine/ui/UiComponent.h"

namespace Orvane {

/// Base of the components that arrange their object's active children inside its padding.
class LayoutGroup : public UiComponent, public ILayoutElement, public IChildLayout {
public:
    static void Describe(TypeBuilder<LayoutGroup>& rType);

    /// Left, top, right, bottom.
    Vec4 Padding() const { return mPadding; }
    void SetPadding(Vec4 rPadding) { AssignForLayout(mPadding, rPadding); }
    /// Where the children go when they leave room.
    TextAnchor Alignment() const { return mAlignment; }
    void SetAlignment(TextAnchor nAlignment) { AssignForLayout(mAlignment, nAlignment); }

protected:
    std::vector<RectTransform*> ArrangedChildren() const;
    float PaddingAlong(Axis nAxis) const { return mPadding[nAxis] + mPadding[nAxis + 2]; }
    float InnerSize(Axis nAxis) const { return GetRect().Size()[nAxis] - PaddingAlong(nAxis); }
    /// How far from the left or top edge something of that size begins.
    float AlignedInset(Axis nAxis, float fSize) const;

private:
    void OnChildrenChanged() override { MarkLayoutDirty(); }

    Vec4 mPadding{0};
    TextAnchor mAlignment = TextAnchor::UpperLeft;
};

} // namespace Orvane
