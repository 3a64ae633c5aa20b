/*
 * Gives UI components their rectangle, found or added on first use and then cached, and marks
 * their object's layout dirty.
 */
#include "engine/ui/UiComponent.h"

namespace Orvane {

RectTransform& UiComponent::GetRect() const {
    if (!mRect)
        mRect = Owner()->GetOrAddComponent<RectTransform>();
    return *mRect;
}

void UiComponent::MarkLayoutDirty() const {
    if (Owner())
        Layout::MarkDirty(*Owner());
}

} // namespace Orvane
