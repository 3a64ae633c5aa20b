/*
 * Checks how the world runs the stages of a game mode: by number, one after another, with the
 * tasks of a stage side by side. Play installs a mode that hands over a given list and returns the
 * task of the whole run. Each ManualTask logs its steps and stays busy until the test completes
 * its Ending, so the tests decide when a stage may end and read the order from the log.
 */
#include "game/flow/stages/GameStageManager.h"

#include "core/async/CoroutineManager.h"
#include "game/flow/World.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Game {
namespace {

using namespace Orvane::Testing;
using testing::ElementsAre;

/// Logs its steps, and runs until the test ends it.
struct ManualTask : StageTask {
    bool OnInit() override {
        Log::Info("init {0}", name);
        // The name picks the outcome, so Named("broken") gives a task whose initialisation fails.
        return name != "broken";
    }

    Task<> OnRun_Async() override {
        Log::Info("run {0}", name);
        return Ending.GetTask();
    }

    CompletionSource<> Ending;
};

using Stages = std::vector<std::pair<int, std::vector<Ptr<StageTask>>>>;

struct ListedMode : GameMode {
    void OnBuildStages() override {
        for (const auto& [number, tasks] : Listed)
            AddGameStage(number, tasks);
    }

    Stages Listed;
};

Ptr<ManualTask> Named(const char* rName) {
    const auto task = std::make_shared<ManualTask>();
    task->name = rName;
    return task;
}

Task<> Play(Stages rStages) {
    CoroutineManager::Instance().Initialize();
    const auto mode = std::make_shared<ListedMode>();
    mode->Listed = std::move(rStages);
    // The function holds the mode by shared pointer, which keeps it alive after Play has returned.
    GameMode::GetCurrentMode() = [mode] { return mode; };
    return World::Instance().Initialize();
}

TEST(GameStages, WithNothingToWaitForNoFramePasses) {
    // The status is read without running a frame, so the run must have finished inside the call.
    EXPECT_EQ(World::Instance().Initialize().Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Play({{1, {}}, {2, {std::make_shared<StageTask>()}}}).Status(), TaskStatus::Succeeded);
    // Two stages with one number are refused by an exception out of the call itself, not through
    // the returned task.
    EXPECT_THROW(Play({{1, {}}, {1, {}}}), ArgumentError);
}

TEST(GameStages, RunInTheOrderOfTheirNumbersEachWaitingForAllItsTasks) {
    const auto first = Named("a"), second = Named("b"), last = Named("broken");
    const Task<> run = Play({{3, {last}}, {1, {first, second}}, {2, {}}});
    // Ends only one of the two tasks of stage 1. Two frames later "run broken" is still absent
    // from the log, as "a" holds the stage back.
    second->Ending.SetResult();
    RunFrames(2);
    // All tasks are initialised before the first one runs, in stage order although stage 3 was
    // listed first. A failed initialisation is logged, yet the task still runs in its turn.
    EXPECT_THAT(LogCapture::Current().Lines(),
                ElementsAre("init a", "init b", "init broken", "GameStage broken Init Failed.", "run a", "run b"));
    EXPECT_TRUE(TookErrors("Init Failed"));

    first->Ending.SetResult();
    RunFrames();
    // Stage 2 has no tasks and completes by itself, which lets stage 3 begin.
    EXPECT_TRUE(GameStageManager::Instance().gameStages[2]->isStageCompleted);
    EXPECT_EQ(LogCapture::Current().Lines().back(), "run broken");
    EXPECT_FALSE(run.IsDone());
    last->Ending.SetResult();
    Finish(run);
}

TEST(GameStages, ATaskThatFailsFailsTheRunThoughAnotherIsStillBusy) {
    const auto busy = Named("busy"), failing = Named("failing");
    const Task<> run = Play({{1, {busy, failing}}, {2, {Named("never")}}});
    failing->Ending.TrySetException(std::make_exception_ptr(IoError("lost")));
    // "busy" is left unfinished on purpose: the error must come through without waiting for it,
    // and the next stage must not start.
    EXPECT_THROW(Finish(run), IoError);
    EXPECT_FALSE(GameStageManager::Instance().gameStages[1]->isStageCompleted);
    EXPECT_EQ(LogCapture::Current().Lines().back(), "run failing");
}

} // namespace
} // namespace Game
