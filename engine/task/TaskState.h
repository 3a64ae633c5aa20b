#pragma once

#include "engine/base/Event.h"

#include <exception>
#include <optional>
#include <variant>

namespace Orvane {

enum class TaskStatus { Pending, Succeeded, Faulted, Cancelled };

namespace Detail {

/// What a task and its completion source share, apart from the result.
class TaskState {
public:
    TaskState() = default;
    /// Logs a failure that nobody looked at.
    ~TaskState();

    TaskStatus Status() const { return mStatus; }
    bool HasContinuations() const { return mEnded.ListenerCount() > 0; }

    /// Runs the continuation when the task ends, or now if it has.
    ListenerId Then(std::function<void()> rContinuation);
    void Forget(ListenerId nContinuation) { mEnded.RemoveListener(nContinuation); }
    /// Ends the task and runs its continuations; false when it had ended already.
    bool End(TaskStatus nStatus, std::exception_ptr rFailure = nullptr);
    /// Nobody can end the task any more: it stays pending, and whatever waits for it is freed.
    void Abandon();
    /// Throws unless the task succeeded.
    void RequireSuccess();

    Event<float> Progressed;

private:
    TaskStatus mStatus = TaskStatus::Pending;
    std::exception_ptr mFailure;
    bool mIsFailureSeen = false;
    Event<> mEnded;
};

template <class T>
struct TaskResultState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> Result;
};

} // namespace Detail
} // namespace Orvane
