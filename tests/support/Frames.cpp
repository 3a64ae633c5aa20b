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

void RunUntil(const std::function<bool()>& rCondition) {
    constexpr int MostFrames = 900;
    for (int frame = 0; !rCondition(); ++frame) {
        if (frame == MostFrames)
            throw InvalidOperationError("The condition did not come true in {0} frames.", MostFrames);
        RunFrames();
    }
}

void RunUntilInRealTime(const std::function<bool()>& rCondition) {
    RunUntil([&rCondition] {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return rCondition();
    });
}

} // namespace Orvane::Testing
