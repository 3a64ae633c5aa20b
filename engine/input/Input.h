#pragma once

#include "engine/input/InputEvent.h"
#include "engine/input/Touch.h"

#include <span>
#include <string_view>

/// What the player does in this frame. Positions are screen points: pixels from the bottom left corner.
namespace Orvane::Input {

/// Oldest first. The left mouse button is a finger too. However short a tap, it begins in one frame and ends in a
/// later one, and a frame without it follows before the next tap begins.
std::span<const Touch> Touches();

Vec2 MousePosition();
/// Notches turned in this frame; y is positive away from the player.
Vec2 WheelDelta();

bool IsHeld(MouseButton nButton);
bool WentDown(MouseButton nButton);
bool WentUp(MouseButton nButton);

bool IsHeld(Key nKey);
bool WentDown(Key nKey);
bool WentUp(Key nKey);
/// Went down or, being held, repeated.
bool WasStruck(Key nKey);
/// UTF-8.
const std::string& TypedText();

/// "Horizontal" or "Vertical": -1, 0 or 1, from the arrows or W, A, S and D. Another name throws ArgumentError.
float Axis(std::string_view rName);

/// The one way in, for the window, the driver and tests alike. The event counts from the next frame.
void Post(InputEvent rEvent);
/// Called by the frame loop.
void BeginFrame();

} // namespace Orvane::Input
