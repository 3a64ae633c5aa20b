#pragma once

#include "engine/ui/controls/Control.h"

namespace Orvane {

/// Base of the slider and the scroll bar: a value from 0 to 1, left to right or bottom to top, set by a finger on a
/// track. The track is the rectangle of the parent of the moving part.
class TrackControl : public Control, public IDragHandler {
public:
    TrackControl();
    static void Describe(TypeBuilder<TrackControl>& rType);

    float GetValue() const { return mValue; }
    void SetValue(float fValue);

    Axis Direction = Horizontal;
    /// True: the value grows to the left, or downwards.
    bool IsReversed = false;
    /// The knob; optional for a slider.
    Handle<RectTransform> HandleRect;
    Event<float> OnValueChanged;

protected:
    void OnEnable() override;
    /// Moves the parts to where the value puts them.
    virtual void ShowValue() = 0;

    /// How far along the track of that part the pointer is; not clamped.
    float ShareAt(const PointerEvent& rEvent, const RectTransform& rPart) const;
    /// Anchors the part over that stretch of its track.
    void Span(const Handle<RectTransform>& rPart, float fFrom, float fTo) const;

private:
    float mValue = 0;
};

} // namespace Orvane
