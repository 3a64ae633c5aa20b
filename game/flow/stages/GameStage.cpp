/*
 * Runs the tasks of one stage side by side and ends once each has set its completed flag. A stage
 * without tasks is complete at once.
 */
#include "game/flow/stages/GameStage.h"

#include "core/async/WaitAsync.h"

namespace Game::Core {

void GameStage::Init() {
    isStageCompleted = false;
    for (const Ptr<StageTask>& task : taskList)
        Deref(task).Init();
}

Task<> GameStage::Run_Async() {
    std::vector<Task<>> runs;
    runs.reserve(taskList.size());
    // All runs are started before the first wait; awaiting them here would put them in sequence.
    for (const Ptr<StageTask>& task : taskList)
        runs.push_back(Deref(task).Run_Async());

    while (!CheckStageIsCompleted()) {
        for (const Task<>& run : runs)
            if (run.IsDone())
                run.Result(); // Throws if the task failed or was cancelled.
        co_await WaitAsync::WaitForEndOfFrame();
    }
    isStageCompleted = true;
}

bool GameStage::CheckStageIsCompleted() const {
    return std::ranges::all_of(taskList, [](const Ptr<StageTask>& rTask) { return Deref(rTask).isCompleted; });
}

} // namespace Game::Core
