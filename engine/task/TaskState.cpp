/*
 * Keeps how a task ended and calls whoever waits for it. Then either registers a continuation or
 * runs it on the spot, and End settles the outcome once.
 */
#include "engine/task/TaskState.h"

#include "engine/base/Errors.h"

namespace Orvane::Detail {

TaskState::~TaskState() {
    if (mFailure && !mIsFailureSeen)
        LogUnhandled(mFailure);
}

ListenerId TaskState::Then(std::function<void()> rContinuation) {
    if (mStatus == TaskStatus::Pending)
        return mEnded.AddListener([continuation = std::move(rContinuation)] { Guarded(continuation); });
    Guarded(rContinuation);
    // Zero means nothing was registered; the awaiter then has nothing to forget.
    return 0;
}

bool TaskState::End(TaskStatus nStatus, std::exception_ptr rFailure) {
    if (mStatus != TaskStatus::Pending)
        return false;
    // Status and failure are set before the continuations run, since these read them, and a nested
    // End then returns false.
    mStatus = nStatus;
    mFailure = std::move(rFailure);
    mEnded.Invoke();
    Abandon();
    return true;
}

void TaskState::Abandon() {
    mEnded.RemoveAllListeners();
    Progressed.RemoveAllListeners();
}

void TaskState::RequireSuccess() {
    mIsFailureSeen = true;
    switch (mStatus) {
    case TaskStatus::Succeeded: return;
    case TaskStatus::Faulted: std::rethrow_exception(mFailure);
    case TaskStatus::Cancelled: throw CancelledError();
    case TaskStatus::Pending: throw InvalidOperationError("The task has not ended yet.");
    }
}

} // namespace Orvane::Detail
