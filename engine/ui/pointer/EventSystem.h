#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/pointer/PointerEvent.h"

#include <map>

namespace Orvane {

/// Turns touches and the wheel into pointer events for the canvases, before any other component's frame hook. Escape
/// clicks the button that answers it, if a touch could reach that button now.
class EventSystem : public Component {
public:
    struct Hit {
        Handle<SceneObject> Target;
        Handle<Camera> Viewer;
    };

    /// The topmost object of any canvas that catches a touch at that screen point.
    static Hit HitTest(Vec2 rScreenPoint);
    /// Whether that finger was over the interface when this frame began, whatever its touch has closed since.
    static bool IsPointerOverUi(int nFingerId = 0);

    int ExecutionOrder() const override { return -1000; }

private:
    /// One finger from press to release.
    struct Gesture {
        PointerEvent Pointer;
        Handle<SceneObject> Pressed;
        Handle<SceneObject> Dragged;
        bool IsDragging = false;
    };

    void OnFrame() override;
    void OnDisable() override;

    void Follow(const Touch& rTouch);
    static Gesture Press(const Touch& rTouch, const Hit& rHit);
    static void Move(Gesture& rGesture);
    static void Release(const Gesture& rGesture, const Handle<SceneObject>& rOver);
    static void Scroll();
    static void AnswerEscape();

    std::map<int, Gesture> mGestures;
};

} // namespace Orvane
