#pragma once

#include "engine/base/Maths.h"

namespace Orvane {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// A finger on the screen, as of this frame.
struct Touch {
    /// The lowest number that was free when the finger came down.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vec2 Position{0};
    /// Since the previous frame.
    Vec2 DeltaPosition{0};
    float DeltaTime = 0;
    /// 2 for the second touch of a double tap, and so on.
    int TapCount = 1;

    bool IsOver() const { return Phase == TouchPhase::Ended || Phase == TouchPhase::Canceled; }
};

} // namespace Orvane
