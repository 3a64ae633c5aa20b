/*
 * Keeps the pending waits in runtime-local lists that the frame loop polls. Each wait is a
 * completion source, and ending it runs the waiting code inside the resume call, which may begin
 * further waits.
 */
#include "engine/task/Wait.h"

#include "engine/base/Runtime.h"
#include "engine/base/Time.h"

#include <list>

namespace Orvane::Wait {
namespace {

/// Frame lengths are rounded to single precision; without slack, 30 frames of 1/30 s could fall short of a second.
constexpr double TimeSlack = 1e-5;

struct FrameWait {
    std::int64_t FirstFrame;
    std::function<bool()> IsOver;
    CompletionSource<> Source;
};

struct Waits {
    std::list<FrameWait> ForFrame;
    std::vector<CompletionSource<>> ForEndOfFrame;
};

Task<> OnLaterFrame(std::function<bool()> rIsOver) {
    std::list<FrameWait>& waits = Runtime::Local<Waits>().ForFrame;
    // A wait begun in frame 10 gets FirstFrame 11, so a poll later in frame 10 leaves it pending.
    waits.push_back({Time::FrameCount() + 1, std::move(rIsOver), {}});
    return waits.back().Source.GetTask();
}

Task<> ForSeconds(double (*rClock)(), float fSeconds) {
    return OnLaterFrame([rClock, end = rClock() + fSeconds - TimeSlack] { return rClock() >= end; });
}

/// Gives whether the wait is finished with.
bool Poll(const FrameWait& rWait) {
    // Once nobody can learn of the end, the wait is dropped without asking its condition again.
    if (!rWait.Source.IsObserved())
        return true;
    try {
        // The frame check comes first, so the condition is not asked too early.
        return Time::FrameCount() >= rWait.FirstFrame && rWait.IsOver() && rWait.Source.TrySetResult();
    } catch (...) {
        // A condition that throws fails its own task, and the other waits are still polled.
        rWait.Source.TrySetException(std::current_exception());
        return true;
    }
}

} // namespace

Task<> NextFrame() {
    return OnLaterFrame([] { return true; });
}

Task<> Seconds(float fSeconds) {
    return ForSeconds(&Time::Elapsed, fSeconds);
}

Task<> RealSeconds(float fSeconds) {
    return ForSeconds(&Time::RealSinceStartup, fSeconds);
}

Task<> Until(std::function<bool()> rCondition) {
    return rCondition() ? Task<>::Completed() : OnLaterFrame(std::move(rCondition));
}

Task<> EndOfFrame() {
    return Runtime::Local<Waits>().ForEndOfFrame.emplace_back().GetTask();
}

void ResumeFrameWaits() {
    std::list<FrameWait>& waits = Runtime::Local<Waits>().ForFrame;
    // Resumed code may append waits during this loop; list iterators stay valid, and FirstFrame
    // holds the new ones back.
    for (auto wait = waits.begin(); wait != waits.end();)
        wait = Poll(*wait) ? waits.erase(wait) : std::next(wait);
}

void ResumeEndOfFrameWaits() {
    // The list is swapped out first, so waits begun by resumed code land in a fresh one for the
    // next call.
    for (const CompletionSource<>& source : std::exchange(Runtime::Local<Waits>().ForEndOfFrame, {}))
        source.SetResult();
}

} // namespace Orvane::Wait
