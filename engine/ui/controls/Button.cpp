/*
 * Turns a pointer click into the OnClick event, dropping it while the button or a canvas group
 * above it is not interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void Button::Describe(TypeBuilder<Button>& rType) {
    rType.Event("OnClick", &Button::OnClick).Field("AnswersEscape", &Button::AnswersEscape);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable())
        OnClick.Invoke();
}

} // namespace Orvane
