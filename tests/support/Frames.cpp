#include "tests/support/Frames.h"

#include "engine/app/FrameLoop.h"

#include <cmath>
#include <thread>

namespace Orvane::Testing {

void RunFrames(int nCount) {
    for (int frame = 0; frame < nCount; ++frame)
        FrameLoop::RunFrame(FrameSeconds);
}

void RunSeconds(double fSeconds) {
    RunFrames(static_cast<int>(std::lround(fSeconds / FrameSeconds)));
}

namespace {

void RunUntilWithin(const std::function<bool()>& rCondition, int nMostFrames) {
    for (int frame = 0; !rCondition(); ++frame) {
        if (frame == nMostFrames)
            throw InvalidOperationError("The condition did not come true in {0} frames.", nMostFrames);
        RunFrames();
    }
}

} // namespace

void RunUntil(const std::function<bool()>& rCondition) {
    RunUntilWithin(rCondition, 900);
}

/// A pause of 10 ms a frame, for 3000 frames, only ends a wait that hangs: a busy machine may be slow to answer.
void RunUntilInRealTime(const std::function<bool()>& rCondition) {
    RunUntilWithin(
        [&rCondition] {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return rCondition();
        },
        3000);
}

} // namespace Orvane::Testing
