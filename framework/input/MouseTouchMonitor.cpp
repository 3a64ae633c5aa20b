/*
 * Turns the left mouse button into touch reports once a frame: Follow while it is held, then Began
 * on the press or Ended on the release.
 */
#include "framework/input/MouseTouchMonitor.h"

#include "engine/base/Time.h"
#include "engine/input/Input.h"

namespace Orvane::Framework {

void MouseTouchMonitor::OnFrame() {
    if (Input::IsHeld(MouseButton::Left))
        Follow();
    // Comes after Follow, so that in the frame of the press Began has the last word on the phase.
    if (Input::WentDown(MouseButton::Left)) {
        mCurTime = mLastTime = 0;
        mCurPos = mLastPos = Input::MousePosition();
        Report(TouchPhase::Began);
    }
    if (Input::WentUp(MouseButton::Left))
        Report(TouchPhase::Ended);
}

void MouseTouchMonitor::Follow() {
    Report(TouchObj.deltaPosition == Vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved);
    TouchObj.deltaTime = mCurTime - mLastTime;
    TouchObj.deltaPosition = mCurPos - mLastPos;
    // The old current value becomes the last one. With frames of 0.02 seconds, the first Follow
    // after the press reports a time of 0 and the second 0.02.
    mLastTime = std::exchange(mCurTime, mCurTime + Time::Delta());
    mLastPos = std::exchange(mCurPos, Input::MousePosition());
}

void MouseTouchMonitor::Report(TouchPhase nPhase) {
    TouchObj.fingerId = MouseFingerId;
    TouchObj.position = Input::MousePosition();
    TouchObj.phase = nPhase;
    mIsTouched = nPhase != TouchPhase::Ended;
}

} // namespace Orvane::Framework
