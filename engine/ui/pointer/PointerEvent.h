#pragma once

#include "engine/input/InputEvent.h"
#include "engine/scene/Handle.h"

namespace Orvane {

class Camera;

/// A finger or the mouse, as a handler sees it. Positions are screen points.
struct PointerEvent {
    int FingerId = 0;
    /// A finger counts as the left button.
    MouseButton Button = MouseButton::Left;
    Vec2 Position{0};
    /// Since the previous frame.
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    /// Notches of the wheel; y is positive away from the player.
    Vec2 ScrollDelta{0};
    /// The camera of the canvas that was hit.
    Handle<Camera> PressCamera;
};

// An event goes to the enabled handlers of the object that was hit, or else of the nearest ancestor that has some.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press is over: lifted, cancelled, or turned into a drag of something else.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when it was lifted over the object it was pressed on.
    virtual void OnPointerClick(const PointerEvent&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    /// A press that may become a drag.
    virtual void OnInitializePotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

} // namespace Orvane
