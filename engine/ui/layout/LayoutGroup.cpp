/*
 * Settles for the derived layouts which children take part, and where a block of a given size
 * begins under the chosen alignment.
 */
#include "engine/ui/layout/LayoutGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/LayoutElement.h"

namespace Orvane {

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& rType) {
    rType.Property("Padding", &LayoutGroup::Padding, &LayoutGroup::SetPadding)
        .Property("Alignment", &LayoutGroup::Alignment, &LayoutGroup::SetAlignment);
}

std::vector<RectTransform*> LayoutGroup::ArrangedChildren() const {
    std::vector<RectTransform*> children;
    for (const Ptr<SceneObject>& child : Owner()->ChildList()) {
        RectTransform* rect = child->FindComponent<RectTransform>();
        const LayoutElement* element = child->FindComponent<LayoutElement>();
        if (rect && child->IsActiveSelf() && !(element && element->IgnoreLayout()))
            children.push_back(rect);
    }
    return children;
}

float LayoutGroup::AlignedInset(Axis nAxis, float fSize) const {
    const Vec2 anchor = AnchorFraction(mAlignment);
    // The anchor's y counts from the bottom and the inset from the top, hence the 1 - y. With
    // padding 10, inner size 200 and a block of 80, a fraction of 0.5 gives 10 + 120 * 0.5 = 70.
    return mPadding[nAxis] + (InnerSize(nAxis) - fSize) * (nAxis == Horizontal ? anchor.x : 1 - anchor.y);
}

} // namespace Orvane
