/*
 * Sets the value straight from the pointer's place on the track, from the press onwards, and draws
 * it as a fill and a knob. Without a knob the fill's parent serves as the track.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void Slider::Describe(TypeBuilder<Slider>& rType) {
    rType.Field("FillRect", &Slider::FillRect);
}

void Slider::OnPointerDown(const PointerEvent& rEvent) {
    Control::OnPointerDown(rEvent);
    OnDrag(rEvent);
}

void Slider::OnDrag(const PointerEvent& rEvent) {
    const Handle<RectTransform>& part = HandleRect ? HandleRect : FillRect;
    if (part && IsInteractable())
        SetValue(ShareAt(rEvent, *part));
}

void Slider::ShowValue() {
    Span(FillRect, 0, GetValue());
    // Equal ends put the knob's anchors on a single spot along the track.
    Span(HandleRect, GetValue(), GetValue());
}

} // namespace Orvane
