#pragma once

#include "engine/task/Task.h"

#include <deque>

namespace Orvane {

/// The loads that have been asked for and have not run yet. A load never ends inside the call that began it, but the
/// frame loop drains the queue several times a frame, so a whole chain of loads takes one frame rather than one each.
class LoadQueue {
public:
    static LoadQueue& Instance();

    /// A load awaits this before it does its work.
    Task<> Turn();

    /// While this holds, the loop does not sleep between frames.
    bool IsPending() const { return !mTurns.empty(); }

    /// Runs the loads in the order they were added, those that their continuations add included.
    void Drain();

private:
    std::deque<CompletionSource<>> mTurns;
};

} // namespace Orvane
