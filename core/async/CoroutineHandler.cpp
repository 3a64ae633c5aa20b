/*
 * Runs a routine inside Wrap, which logs its failure, records its end and stops the handler.
 */
#include "core/async/CoroutineHandler.h"

#include "core/async/CoroutineManager.h"
#include "engine/task/Wait.h"

namespace Orvane::Core {

Ptr<RoutineRun> CoroutineHandler::StartHandler(Routine rIEnum) {
    IsCompleted = false;
    IsRunning = true;
    return Coroutine = StartRoutine(Wrap(std::move(rIEnum)));
}

Routine CoroutineHandler::Wrap(Routine rIEnum) {
    try {
        co_await rIEnum;
    } catch (...) {
        LogUnhandled(std::current_exception());
    }
    IsRunning = false;
    IsCompleted = true;
    // Without this wait, a routine that ended at once would be stopped before StartHandler had
    // stored Coroutine.
    co_await Wait::NextFrame();
    CoroutineManager::Instance().Stop(this);
}

} // namespace Orvane::Core
