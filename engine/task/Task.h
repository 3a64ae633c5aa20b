#pragma once

#include "engine/task/TaskPromise.h"

namespace Orvane {

/// An operation that ends later, with a result, a failure or a cancellation. Tasks and routines can await it, any
/// number of times. As a coroutine's return type it runs at once up to its first wait, and a member function of an
/// Object keeps that object alive until it ends. A task may be dropped: it runs on, and its failure is logged.
template <class T>
class Task {
    using State = Detail::TaskResultState<T>;

public:
    using promise_type = Detail::TaskPromise<T>;

    /// No task; using it throws NullError.
    Task() = default;

    template <class... TResult>
    static Task Completed(TResult&&... rResult) {
        const CompletionSource<T> source;
        source.SetResult(std::forward<TResult>(rResult)...);
        return source.GetTask();
    }

    explicit operator bool() const { return mState != nullptr; }
    TaskStatus Status() const { return Deref(mState).Status(); }
    bool IsDone() const { return Status() != TaskStatus::Pending; }

    /// The result of a task that has succeeded; otherwise throws what awaiting it would.
    T Result() const {
        Deref(mState).RequireSuccess();
        if constexpr (!std::is_void_v<T>)
            return *mState->Result;
    }

    /// Calls back when the task ends in any way, or now if it has.
    void OnCompleted(std::function<void(const Task&)> rCallback) const {
        Deref(mState).Then([weak = std::weak_ptr(mState), rCallback] { rCallback(Task(weak.lock())); });
    }

    void OnProgress(std::function<void(float)> rCallback) const {
        Deref(mState).Progressed.AddListener(std::move(rCallback));
    }

    class Awaiter;
    Awaiter operator co_await() const { return Awaiter(*this); }

private:
    friend class CompletionSource<T>;

    explicit Task(std::shared_ptr<State> rState) : mState(std::move(rState)) {}

    std::shared_ptr<State> mState;
};

template <class T>
class Task<T>::Awaiter {
public:
    explicit Awaiter(Task rTask) : mTask(std::move(rTask)) {}
    Awaiter(const Awaiter&) = delete;
    Awaiter& operator=(const Awaiter&) = delete;

    ~Awaiter() {
        if (mContinuation != 0)
            mTask.mState->Forget(mContinuation);
    }

    bool await_ready() const { return false; }
    T await_resume() const { return mTask.Result(); }

    template <class TPromise>
    bool await_suspend(std::coroutine_handle<TPromise> rCoroutine) {
        if (rCoroutine.promise().IsStopped())
            return true;
        if (mTask.IsDone())
            return false;
        mContinuation = mTask.mState->Then(rCoroutine.promise().Resumer(rCoroutine));
        return true;
    }

private:
    Task mTask;
    ListenerId mContinuation = 0;
};

} // namespace Orvane
