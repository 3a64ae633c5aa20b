/*
 * Copies an engine touch into a plain value that stays the same when the engine's touch changes.
 */
#pragma once

#include "engine/input/Touch.h"

namespace Orvane::Framework {

/// A snapshot of one touch, in screen pixels.
struct TouchObject {
    TouchObject() = default;
    explicit TouchObject(const Touch& rTouch)
        : deltaPosition(rTouch.DeltaPosition), deltaTime(rTouch.DeltaTime), fingerId(rTouch.FingerId),
          phase(rTouch.Phase), position(rTouch.Position), tapCount(rTouch.TapCount) {}

    // Replaces the whole snapshot: the constructor sets all six fields, so none keeps a former
    // value.
    void SetTouch(const Touch& rTouch) { *this = TouchObject(rTouch); }

    Vec2 deltaPosition{0};
    float deltaTime = 0;
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    int tapCount = 0;
};

} // namespace Orvane::Framework
