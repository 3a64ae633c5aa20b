/*
 * Turns gestures into mouse events posted to Input, then runs frames so that the loop has had its
 * turn before the caller looks at the outcome.
 */
#include "tests/support/Gestures.h"

#include "engine/input/Input.h"
#include "engine/ui/canvas/Canvas.h"
#include "tests/support/Frames.h"

namespace Orvane::Testing {

Vec2 CenterOf(const Handle<SceneObject>& rObject) {
    Canvas::UpdateAll();
    return rObject->GetComponent<RectTransform>()->ScreenRect().Center();
}

void PressAt(Vec2 rPoint) {
    Input::Post(MouseButtonEvent{MouseButton::Left, true, rPoint});
    RunFrames();
}

void MoveTo(Vec2 rPoint) {
    Input::Post(MouseMoveEvent{rPoint});
    RunFrames();
}

void ReleaseAt(Vec2 rPoint) {
    Input::Post(MouseButtonEvent{MouseButton::Left, false, rPoint});
    RunFrames(2);
}

void TapAt(Vec2 rPoint) {
    PressAt(rPoint);
    ReleaseAt(rPoint);
}

void Tap(const Handle<SceneObject>& rObject) {
    TapAt(CenterOf(rObject));
}

void Drag(Vec2 rFrom, Vec2 rTo, int nSteps) {
    PressAt(rFrom);
    // Starts at 1 because the press already stands at rFrom: with 5 steps the moves go to 1/5, 2/5
    // and so on up to rTo itself, one frame each.
    for (int step = 1; step <= nSteps; ++step)
        MoveTo(Lerp(rFrom, rTo, static_cast<float>(step) / static_cast<float>(nSteps)));
    ReleaseAt(rTo);
}

void TurnWheel(Vec2 rPoint, float fNotches) {
    // The wheel event is given no point, so a move to rPoint goes first.
    Input::Post(MouseMoveEvent{rPoint});
    Input::Post(WheelEvent{{0, fNotches}});
    RunFrames();
}

} // namespace Orvane::Testing
