/*
 * Gives reflection the group's alpha and its two switches by name.
 */
#include "engine/ui/canvas/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& rType) {
    rType.Property("Alpha", &CanvasGroup::Alpha)
        .Property("Interactable", &CanvasGroup::Interactable)
        .Property("TakesTouches", &CanvasGroup::TakesTouches);
}

} // namespace Orvane
