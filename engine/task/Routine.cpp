/*
 * Drives a routine and the routines nested in it as one run. Awaiting a nested routine gives it
 * the caller's run and jumps straight into it; its end jumps back to the caller, which picks up
 * any failure. Waits come back through Resumer into Step, and Step frees the frames once the
 * outermost coroutine is done or the run is stopped.
 */
#include "engine/task/Routine.h"

namespace Orvane {

Routine::~Routine() {
    if (mCoroutine)
        mCoroutine.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Coroutine rCaller) const {
    // A stopped caller never starts the nested routine; control falls back to Step, which frees
    // the frames.
    if (rCaller.promise().IsStopped())
        return std::noop_coroutine();
    mCoroutine.promise().mRun = rCaller.promise().mRun;
    mCoroutine.promise().mCaller = rCaller;
    return mCoroutine;
}

void Routine::await_resume() const {
    if (mCoroutine && mCoroutine.promise().mFailure)
        std::rethrow_exception(mCoroutine.promise().mFailure);
}

std::coroutine_handle<> Routine::promise_type::ReturnToCaller::await_suspend(Coroutine rEnded) const noexcept {
    const promise_type& promise = rEnded.promise();
    if (promise.mCaller && !promise.IsStopped())
        return promise.mCaller;
    // Only a failure that no caller will receive is logged here.
    if (promise.mFailure)
        LogUnhandled(promise.mFailure);
    return std::noop_coroutine();
}

bool Routine::promise_type::IsStopped() const {
    return mRun->mIsStopped;
}

std::function<void()> Routine::promise_type::Resumer(std::coroutine_handle<> rCoroutine) const {
    // The weak reference lets a wait outlive the run: its callback then does nothing, and the
    // handle, perhaps dangling, stays untouched.
    return [weak = mRun->weak_from_this(), rCoroutine] {
        if (const auto run = weak.lock(); run && run->IsRunning())
            run->Step(rCoroutine);
    };
}

RoutineRun::RoutineRun(Routine rRoutine) : mRoutine(std::move(rRoutine)) {
    if (!mRoutine->mCoroutine)
        throw ArgumentError("The routine has been started before.");
    mRoutine->mCoroutine.promise().mRun = this;
}

void RoutineRun::Start() {
    Step(mRoutine->mCoroutine);
}

void RoutineRun::Stop() {
    mIsStopped = true;
    if (!mIsStepping)
        Free();
}

void RoutineRun::Step(std::coroutine_handle<> rCoroutine) {
    // The resumed code may drop the last outside reference to this run.
    const auto self = shared_from_this();
    mIsStepping = true;
    rCoroutine.resume();
    mIsStepping = false;
    if (mIsStopped || mRoutine->mCoroutine.done())
        Free();
}

void RoutineRun::Free() {
    if (!mRoutine)
        return;
    // The routine's locals may own this run, so they go last.
    const Routine routine = std::move(*mRoutine);
    // Emptied before the frame dies, so a Stop from a local's destructor finds nothing to free.
    mRoutine.reset();
}

} // namespace Orvane
