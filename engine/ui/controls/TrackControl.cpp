/*
 * Holds a value from 0 to 1 and converts between it and places on a track. ShareAt turns a pointer
 * position into a share for input, and Span turns shares into anchors for display; both apply
 * direction and reversal, so derived classes need not.
 */
#include "engine/ui/controls/TrackControl.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace Orvane {

TrackControl::TrackControl() {
    PressedScale = 1;
}

void TrackControl::Describe(TypeBuilder<TrackControl>& rType) {
    rType.Field("Direction", &TrackControl::Direction)
        .Field("IsReversed", &TrackControl::IsReversed)
        .Field("HandleRect", &TrackControl::HandleRect)
        .Property("Value", &TrackControl::GetValue, &TrackControl::SetValue)
        .Event("OnValueChanged", &TrackControl::OnValueChanged);
}

void TrackControl::SetValue(float fValue) {
    // The comparison is false for NaN, which is therefore stored as 0.
    if (!Assign(mValue, fValue > 0 ? std::min(fValue, 1.0f) : 0.0f))
        return;
    // An inactive control still reports the change; its parts catch up in OnEnable.
    if (IsActiveAndEnabled())
        ShowValue();
    OnValueChanged.Invoke(mValue);
}

void TrackControl::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

float TrackControl::ShareAt(const PointerEvent& rEvent, const RectTransform& rPart) const {
    // The part needs a parent object with a RectTransform.
    const RectTransform& track = *rPart.Owner()->Parent()->GetComponent<RectTransform>();
    const Vec2 along = track.ScreenToLocal(rEvent.Position, *rEvent.PressCamera) - track.LocalRect().Min;
    // A pointer 150 units along a track of 200 gives 0.75, or 0.25 when reversed. The minimum of 1
    // keeps an empty track from dividing by zero.
    const float share = along[Direction] / std::max(track.Size()[Direction], 1.0f);
    return IsReversed ? 1 - share : share;
}

void TrackControl::Span(const Handle<RectTransform>& rPart, float fFrom, float fTo) const {
    if (!rPart)
        return;
    Vec2 min = rPart->AnchorMin();
    Vec2 max = rPart->AnchorMax();
    // Reversal mirrors the stretch and swaps its ends, so min stays below max: 0 to 0.3 becomes
    // 0.7 to 1. Anchors across the track are kept.
    min[Direction] = IsReversed ? 1 - fTo : fFrom;
    max[Direction] = IsReversed ? 1 - fFrom : fTo;
    rPart->SetAnchors(min, max);
}

} // namespace Orvane
