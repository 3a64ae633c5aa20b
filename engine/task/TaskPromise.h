/*
 * Connects a coroutine to the task it returns. The body leaves a value or an exception in the
 * promise, and final_suspend turns that into the task's end, running the continuations while the
 * frame still exists.
 */
#pragma once

#include "engine/task/CompletionSource.h"
#include "engine/task/OwnerHold.h"
#include "engine/task/Suspension.h"

namespace Orvane::Detail {

/// The promise of a Task coroutine. The task ends after the coroutine's locals are gone, while its owner is still held.
template <class T>
class TaskPromiseBase : public OwnerHold {
public:
    using OwnerHold::OwnerHold;

    Task<T> get_return_object() const { return mSource.GetTask(); }
    std::suspend_never initial_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { mFailure = std::current_exception(); }

    std::suspend_never final_suspend() noexcept {
        // A local's destructor can throw after the return has stored a result, so a failure
        // outweighs the result.
        if (mResult && !mFailure)
            mSource.TrySetResult(std::move(*mResult));
        else if (IsCancellation(mFailure))
            mSource.TryCancel();
        else
            mSource.TrySetException(mFailure);
        // Not suspending at the end lets the frame destroy itself, so nobody may destroy it
        // afterwards.
        return {};
    }

    bool IsStopped() const { return false; }
    std::function<void()> Resumer(std::coroutine_handle<> rCoroutine) const { return Suspension(rCoroutine); }

protected:
    decltype(TaskResultState<T>::Result) mResult;

private:
    CompletionSource<T> mSource;
    std::exception_ptr mFailure;
};

template <class T>
struct TaskPromise : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_value(T rResult) { this->mResult.emplace(std::move(rResult)); }
};

// A promise type may not declare both return_value and return_void, hence a separate version for
// void, where an empty value marks success.
template <std::same_as<void> T>
struct TaskPromise<T> : TaskPromiseBase<T> {
    using TaskPromiseBase<T>::TaskPromiseBase;
    void return_void() { this->mResult.emplace(); }
};

} // namespace Orvane::Detail
