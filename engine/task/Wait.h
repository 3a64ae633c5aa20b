#pragma once

#include "engine/task/Task.h"

/// Waits for tasks and routines: `co_await Wait::Seconds(1)`. All but EndOfFrame go on between the frame and the late
/// frame hooks, in the order they began, and never in the frame in which they began.
namespace Orvane::Wait {

Task<> NextFrame();
/// Seconds of game time.
Task<> Seconds(float fSeconds);
Task<> RealSeconds(float fSeconds);
/// Ends at once when the condition holds already; otherwise it is asked once a frame, for as long as someone waits.
Task<> Until(std::function<bool()> rCondition);
/// After this frame is drawn; begun at that very point, after the next.
Task<> EndOfFrame();

/// The frame loop's side.
void ResumeFrameWaits();
void ResumeEndOfFrameWaits();

} // namespace Orvane::Wait
