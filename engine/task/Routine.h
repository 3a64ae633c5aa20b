#pragma once

#include "engine/task/Task.h"

namespace Orvane {

class RoutineRun;

/// A coroutine that a component runs (Component::StartRoutine) and that ends with it. It does nothing until it is
/// started or awaited by another routine. It can await tasks, the waits of Wait.h and nested routines, whose
/// failures it receives.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    Routine(Routine&& rOther) noexcept : mCoroutine(std::exchange(rOther.mCoroutine, nullptr)) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

    bool await_ready() const { return !mCoroutine; }
    std::coroutine_handle<> await_suspend(Coroutine rCaller) const;
    void await_resume() const;

private:
    friend class RoutineRun;

    explicit Routine(Coroutine rCoroutine) : mCoroutine(rCoroutine) {}

    Coroutine mCoroutine;
};

class Routine::promise_type : public Detail::OwnerHold {
public:
    using OwnerHold::OwnerHold;

    struct ReturnToCaller : std::suspend_always {
        std::coroutine_handle<> await_suspend(Coroutine rEnded) const noexcept;
    };

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() noexcept { mFailure = std::current_exception(); }

    bool IsStopped() const;
    std::function<void()> Resumer(std::coroutine_handle<> rCoroutine) const;

private:
    friend class Routine;
    friend class RoutineRun;

    RoutineRun* mRun = nullptr;
    std::coroutine_handle<> mCaller;
    std::exception_ptr mFailure;
};

/// One started routine with the routines nested in it. A failure that leaves it is logged.
class RoutineRun : public std::enable_shared_from_this<RoutineRun> {
public:
    explicit RoutineRun(Routine rRoutine);

    /// Runs it up to its first wait.
    void Start();
    /// It takes no further step. Stopped from inside itself, it still runs up to its next wait.
    void Stop();
    bool IsRunning() const { return mRoutine && !mIsStopped; }

private:
    friend class Routine::promise_type;

    void Step(std::coroutine_handle<> rCoroutine);
    void Free();

    std::optional<Routine> mRoutine;
    bool mIsStepping = false;
    bool mIsStopped = false;
};

} // namespace Orvane
