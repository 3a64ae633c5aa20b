/*
 * Maps a dragged knob to a value, where the knob's length takes up part of the track and only the
 * rest is travel. Pressing records where the knob is held, and dragging keeps that grip.
 */
#include "engine/ui/controls/Scrollbar.h"

#include "engine/reflect/TypeBuilder.h"

namespace Orvane {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& rType) {
    rType.Property("Size", &Scrollbar::Size, &Scrollbar::SetSize);
}

void Scrollbar::SetSize(float fSize) {
    // While inactive the size is only stored; OnEnable shows it later.
    if (Assign(mSize, Clamp01(fSize)) && IsActiveAndEnabled())
        ShowValue();
}

void Scrollbar::OnPointerDown(const PointerEvent& rEvent) {
    Control::OnPointerDown(rEvent);
    if (!HandleRect)
        return;
    mGrip = ShareAt(rEvent, *HandleRect) - KnobStart();
    // A press beside the knob takes it by its middle and moves it there at once.
    if (mGrip < 0 || mGrip > mSize) {
        mGrip = mSize / 2;
        OnDrag(rEvent);
    }
}

void Scrollbar::OnDrag(const PointerEvent& rEvent) {
    // With size 0.2 and grip 0.1, a pointer at 0.6 gives 0.5 / 0.8 = 0.625. A size of 1 leaves no
    // travel and would divide by zero.
    if (HandleRect && mSize < 1 && IsInteractable())
        SetValue((ShareAt(rEvent, *HandleRect) - mGrip) / (1 - mSize));
}

void Scrollbar::ShowValue() {
    Span(HandleRect, KnobStart(), KnobStart() + mSize);
}

} // namespace Orvane
