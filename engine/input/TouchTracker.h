#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <span>
#include <vector>

namespace Orvane {

/// Turns the fingers' events into each frame's touches.
class TouchTracker {
public:
    std::span<const Touch> Touches() const { return mTouches; }

    void BeginFrame();
    /// False when the event has to wait for a later frame, because it would hide a phase that nobody has seen yet.
    bool Apply(const FingerEvent& rEvent);
    void CancelAll();

private:
    void Press(const FingerEvent& rEvent);
    int FreeFingerId() const;

    std::vector<Touch> mTouches;
    /// The event's number for each touch.
    std::vector<std::int64_t> mFingers;
    bool mHasJustEmptied = false;
    Touch mLastPress{.TapCount = 0};
    double mLastPressTime = 0;
};

} // namespace Orvane
