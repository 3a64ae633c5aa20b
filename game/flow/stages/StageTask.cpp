/*
 * Wraps a task's own work with logging and a completed flag, which GameStage polls.
 */
#include "game/flow/stages/StageTask.h"

#include "engine/base/Log.h"

namespace Game::Core {

bool StageTask::Init() {
    if (OnInit())
        return true;
    Log::Error("GameStage {0} Init Failed.", name);
    return false;
}

Task<> StageTask::Run_Async() {
    // Cleared for a repeated run. If the work throws, the flag stays false and the failure remains
    // in the returned task.
    isCompleted = false;
    co_await OnRun_Async();
    isCompleted = true;
}

} // namespace Game::Core
