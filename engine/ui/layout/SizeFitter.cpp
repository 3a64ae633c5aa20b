/*
 * Sizes its object, on the chosen axes, to the preferred figure that its own layout elements
 * combine to.
 */
#include "engine/ui/layout/SizeFitter.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void SizeFitter::Describe(TypeBuilder<SizeFitter>& rType) {
    rType.Property("Width", &SizeFitter::FitsWidth, &SizeFitter::SetFitsWidth)
        .Property("Height", &SizeFitter::FitsHeight, &SizeFitter::SetFitsHeight);
}

void SizeFitter::FitSelf(Axis nAxis) {
    // If no enabled element gives a figure, the size becomes 0.
    if (nAxis == Horizontal ? mFitsWidth : mFitsHeight)
        GetRect().SetSize(nAxis, Layout::Measure(*Owner(), nAxis).Preferred);
}

} // namespace Orvane
