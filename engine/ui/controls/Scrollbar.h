#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace Orvane {

/// A knob as long as the visible share of something, which the player drags along a track.
class Scrollbar : public TrackControl {
public:
    static void Describe(TypeBuilder<Scrollbar>& rType);

    /// The knob's share of the track.
    float Size() const { return mSize; }
    void SetSize(float fSize);

    void OnPointerDown(const PointerEvent& rEvent) override;
    void OnDrag(const PointerEvent& rEvent) override;

private:
    void ShowValue() override;
    float KnobStart() const { return GetValue() * (1 - mSize); }

    float mSize = 0.2f;
    /// Where the finger holds the knob, as a share of the track from the knob's start.
    float mGrip = 0;
};

} // namespace Orvane
