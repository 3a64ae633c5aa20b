#pragma once

#include "engine/base/Errors.h"
#include "engine/task/TaskState.h"

namespace Orvane {

template <class T = void>
class Task;

/// The producing side of a task. Copies share one task; when the last is gone and the task still pends, it pends for
/// good. Ending a task runs its continuations before the call returns. The Try operations give false when the task
/// had ended already.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(mProducer->State); }
    bool IsPending() const { return mProducer->State->Status() == TaskStatus::Pending; }
    /// Whether anyone can still learn how the task ends.
    bool IsObserved() const { return mProducer->State.use_count() > 1 || mProducer->State->HasContinuations(); }

    template <class... TResult>
    bool TrySetResult(TResult&&... rResult) const {
        if (!IsPending())
            return false;
        mProducer->State->Result.emplace(std::forward<TResult>(rResult)...);
        return End(TaskStatus::Succeeded);
    }

    /// Throws InvalidOperationError when the task had ended already.
    template <class... TResult>
    void SetResult(TResult&&... rResult) const {
        if (!TrySetResult(std::forward<TResult>(rResult)...))
            throw InvalidOperationError("The task has already ended.");
    }

    bool TrySetException(std::exception_ptr rFailure) const { return End(TaskStatus::Faulted, std::move(rFailure)); }
    bool TryCancel() const { return End(TaskStatus::Cancelled); }
    void ReportProgress(float fProgress) const { mProducer->State->Progressed.Invoke(fProgress); }

private:
    struct Producer {
        ~Producer() { State->Abandon(); }
        std::shared_ptr<Detail::TaskResultState<T>> State = std::make_shared<Detail::TaskResultState<T>>();
    };

    bool End(TaskStatus nStatus, std::exception_ptr rFailure = nullptr) const {
        // A continuation may destroy this source.
        const std::shared_ptr<Producer> producer = mProducer;
        return producer->State->End(nStatus, std::move(rFailure));
    }

    std::shared_ptr<Producer> mProducer = std::make_shared<Producer>();
};

} // namespace Orvane
