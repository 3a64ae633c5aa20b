#pragma once

#include "engine/scene/SceneObject.h"

/// A finger and a wheel that go through the player's own input path, running the frames they need.
/// Points are screen points.
namespace Orvane::Testing {

/// The middle of an interface object.
Vec2 CenterOf(const Handle<SceneObject>& rObject);

void PressAt(Vec2 rPoint);
void MoveTo(Vec2 rPoint);
void ReleaseAt(Vec2 rPoint);

void TapAt(Vec2 rPoint);
void Tap(const Handle<SceneObject>& rObject);
/// Moves in that many equal steps, and lifts the finger at once.
void Drag(Vec2 rFrom, Vec2 rTo, int nSteps = 5);
void TurnWheel(Vec2 rPoint, float fNotches);

} // namespace Orvane::Testing
