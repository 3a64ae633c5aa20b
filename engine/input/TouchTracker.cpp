/*
 * Keeps the touches of the current frame and moves each through its phases as finger events come
 * in. BeginFrame has to run before a frame's events: it drops touches that are over and resets the
 * rest to stationary, after which Apply updates them or refuses an event. mTouches and mFingers
 * run in parallel, so an insertion or removal must change both at the same index.
 */
#include "engine/input/TouchTracker.h"

#include "engine/base/Time.h"

namespace Orvane {
namespace {

constexpr double DoubleTapSeconds = 0.4;
constexpr float DoubleTapPixels = 40;

} // namespace

void TouchTracker::BeginFrame() {
    const bool hadTouches = !mTouches.empty();
    // Backwards, so that erasing does not shift entries still to be visited.
    for (auto index = std::ssize(mTouches); index-- > 0;) {
        if (mTouches[index].IsOver()) {
            mTouches.erase(mTouches.begin() + index);
            mFingers.erase(mFingers.begin() + index);
        }
    }
    mHasJustEmptied = hadTouches && mTouches.empty();
    for (Touch& touch : mTouches) {
        touch.Phase = TouchPhase::Stationary;
        touch.DeltaPosition = Vec2(0);
        touch.DeltaTime = Time::UnscaledDelta();
    }
}

bool TouchTracker::Apply(const FingerEvent& rEvent) {
    const auto finger = std::ranges::find(mFingers, rEvent.Finger);
    if (finger == mFingers.end()) {
        // A move or lift of a finger that is not down is swallowed.
        if (rEvent.Action != FingerAction::Press)
            return true;
        if (mHasJustEmptied)
            return false;
        Press(rEvent);
        return true;
    }

    Touch& touch = mTouches[finger - mFingers.begin()];
    // Late moves and lifts are dropped, but a new press waits until BeginFrame has removed the old
    // touch.
    if (touch.IsOver())
        return rEvent.Action != FingerAction::Press;
    if (touch.Phase == TouchPhase::Began)
        return false;
    // Several moves in one frame add up.
    touch.DeltaPosition += rEvent.Position - touch.Position;
    touch.Position = rEvent.Position;
    if (rEvent.Action == FingerAction::Lift)
        touch.Phase = TouchPhase::Ended;
    else if (touch.DeltaPosition != Vec2(0))
        touch.Phase = TouchPhase::Moved;
    return true;
}

void TouchTracker::CancelAll() {
    for (Touch& touch : mTouches)
        if (!touch.IsOver())
            touch.Phase = TouchPhase::Canceled;
}

void TouchTracker::Press(const FingerEvent& rEvent) {
    // Measured from press to press. mLastPress starts with a TapCount of 0, so the first press
    // counts 1 either way.
    const bool followsLast = Time::RealSinceStartup() - mLastPressTime <= DoubleTapSeconds &&
                             glm::distance(rEvent.Position, mLastPress.Position) <= DoubleTapPixels;
    mLastPress = {
        .FingerId = FreeFingerId(), .Position = rEvent.Position, .TapCount = followsLast ? mLastPress.TapCount + 1 : 1};
    mLastPressTime = Time::RealSinceStartup();
    mTouches.push_back(mLastPress);
    mFingers.push_back(rEvent.Finger);
}

int TouchTracker::FreeFingerId() const {
    int id = 0;
    // With 0 and 2 in use, this gives 1.
    while (std::ranges::find(mTouches, id, &Touch::FingerId) != mTouches.end())
        ++id;
    return id;
}

} // namespace Orvane
