#pragma once

#include "core/async/CoroutineManager.h"

#include <optional>

namespace Orvane::Core {

/// Base of a request that holds the inputs and results of one piece of work, and is its own result when awaited.
/// Its routine fills in the results and calls SetResult; one that fails first faults the task, and one that ends
/// without it leaves the task pending. Make a request with std::make_shared.
template <class T>
class AsyncRequest : public Object {
public:
    /// Runs the routine up to its first wait. The only progress reported is 1, on success.
    Task<Ptr<T>> Start(Routine rIEnum, std::function<void(float)> rProgressAction = nullptr) {
        Task<Ptr<T>> task = mAsyncResult.emplace().GetTask();
        mHasStarted = true;
        if (rProgressAction)
            task.OnProgress(std::move(rProgressAction));
        const Handle<CoroutineHandler> handler = CoroutineManager::Instance().StartHandler(Guard(std::move(rIEnum)));
        task.OnCompleted([handler](const Task<Ptr<T>>& rTask) {
            if (rTask.Status() != TaskStatus::Succeeded)
                CoroutineManager::Instance().Stop(handler);
        });
        return task;
    }

    /// Does nothing before Start, and throws InvalidOperationError once the task has ended.
    void SetResult(Ptr<T> rResult) {
        if (!mHasStarted)
            return;
        if (!mAsyncResult)
            throw InvalidOperationError("The request has already ended.");
        const Source source = TakeSource();
        source.ReportProgress(1);
        source.SetResult(std::move(rResult));
    }

    /// Completes the task with the request itself.
    void SetResult() { SetResult(Share(static_cast<T*>(this))); }

    /// Cancels a pending task, which ends its routine.
    void Stop() {
        if (mAsyncResult)
            TakeSource().TryCancel();
    }

private:
    using Source = CompletionSource<Ptr<T>>;

    /// An ended task holds this request as its result, so the request must let go of the task.
    Source TakeSource() { return *std::exchange(mAsyncResult, std::nullopt); }

    Routine Guard(Routine rIEnum) {
        try {
            co_await rIEnum;
        } catch (...) {
            if (!mAsyncResult)
                throw;
            TakeSource().TrySetException(std::current_exception());
        }
    }

    std::optional<Source> mAsyncResult; ///< held while the task is pending
    bool mHasStarted = false;
};

} // namespace Orvane::Core
