/*
 * Describes the element's settings to reflection; PreferredWidth, the one marked Transient, has no
 * field of its own but reads and writes the x of PreferredSize and keeps its y.
 */
#include "engine/ui/layout/LayoutElement.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& rType) {
    using Self = LayoutElement;
    rType.Property("MinSize", &Self::MinSize, &Self::SetMinSize)
        .Property("PreferredSize", &Self::PreferredSize, &Self::SetPreferredSize)
        .Property("PreferredWidth", &Self::PreferredWidth, &Self::SetPreferredWidth, Transient{})
        .Property("Flexible", &Self::Flexible, &Self::SetFlexible)
        .Property("IgnoreLayout", &Self::IgnoreLayout, &Self::SetIgnoreLayout);
}

} // namespace Orvane
