#pragma once

#include "engine/task/Task.h"

namespace Orvane::Testing {

inline constexpr double FrameSeconds = 1.0 / 30;

/// Runs whole frames of the real loop, without drawing.
void RunFrames(int nCount = 1);
void RunSeconds(double fSeconds);
/// Runs frames until the condition holds; throws after half a minute of game time.
void RunUntil(const std::function<bool()>& rCondition);

/// Runs frames until the task ends, and gives its result or throws its failure.
template <class T>
T Finish(const Task<T>& rTask) {
    RunUntil([&rTask] { return rTask.IsDone(); });
    return rTask.Result();
}

/// RunUntil for something outside the process, such as a server: real time passes between the frames.
void RunUntilInRealTime(const std::function<bool()>& rCondition);

template <class T>
T FinishInRealTime(const Task<T>& rTask) {
    RunUntilInRealTime([&rTask] { return rTask.IsDone(); });
    return rTask.Result();
}

} // namespace Orvane::Testing
