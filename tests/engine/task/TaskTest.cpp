/*
 * Exercises coroutines in three settings: tasks completed by hand through a CompletionSource,
 * timed waits, and routines that run on a component. The task tests follow outcomes through
 * co_await and check how long a pending task keeps its object alive. The routine tests share a
 * Host that records its steps, which show how far a run got.
 */
#include "engine/base/Runtime.h"
#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Wait.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using namespace Testing;
using testing::ElementsAre;

// Taken by value, the input lives in the coroutine's frame across the suspension. Its failure or
// cancellation leaves through co_await, as nothing here catches it.
Task<int> Doubled(Task<int> rInput) {
    co_return 2 * co_await rInput;
}

struct Worker : Object {
    Task<int> AnswerAfter(Task<> rWait) {
        co_await rWait;
        co_return Answer;
    }
    int Answer = 42;
};

TEST(Task, PassesOnResultsFailuresAndCancellation) {
    const CompletionSource<int> good, bad, cancelled;
    const Task<int> fromGood = Doubled(good.GetTask());
    const Task<int> fromBad = Doubled(bad.GetTask());
    const Task<int> fromCancelled = Doubled(cancelled.GetTask());
    float progress = 0;
    good.GetTask().OnProgress([&](float fProgress) { progress = fProgress; });
    EXPECT_FALSE(fromGood.IsDone());

    good.ReportProgress(0.5f);
    good.SetResult(4);
    bad.TrySetException(std::make_exception_ptr(IoError("no")));
    cancelled.TryCancel();

    EXPECT_EQ(progress, 0.5f);
    EXPECT_EQ(fromGood.Result(), 8);
    EXPECT_THROW(fromBad.Result(), IoError);
    EXPECT_EQ(fromCancelled.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(good.SetResult(5), InvalidOperationError);
}

TEST(Task, AFailureNobodyAwaitsIsLoggedOnce) {
    {
        const CompletionSource<int> source;
        // Both nested tasks fail, but the inner one has an awaiter, so one log entry is expected,
        // not two.
        Doubled(Doubled(source.GetTask()));
        source.TrySetException(std::make_exception_ptr(IoError("lost")));
    }
    EXPECT_THAT(LogCapture::Current().TakeErrors(), ElementsAre("Unhandled exception: lost"));
}

TEST(Task, HoldsItsObjectExactlyAsLongAsItCanStillRun) {
    // The worker's only strong pointer outside the coroutine ends with this lambda, so the weak
    // one shows whether the pending task still holds the worker.
    const auto start = [](Task<> rWait, Task<int>& rTask) {
        const auto worker = std::make_shared<Worker>();
        rTask = worker->AnswerAfter(std::move(rWait));
        return std::weak_ptr(worker);
    };
    Task<int> task;

    auto worker = start(Wait::NextFrame(), task);
    EXPECT_FALSE(worker.expired());
    EXPECT_EQ(Finish(task), 42);
    EXPECT_TRUE(worker.expired());

    std::optional<CompletionSource<>> source(std::in_place);
    worker = start(source->GetTask(), task);
    // With its source gone the wait can never complete, so the worker is released although the
    // task is still held and not done.
    source.reset();
    EXPECT_TRUE(worker.expired());
    EXPECT_FALSE(task.IsDone());

    source.emplace();
    worker = start(source->GetTask(), task);
    Runtime::Shutdown();
    EXPECT_TRUE(worker.expired());
}

TEST(Wait, SecondsFollowTheTimeScaleAndRealSecondsDoNot) {
    Time::SetScale(0.5f);
    const Task<> scaled = Wait::Seconds(1);
    const Task<> real = Wait::RealSeconds(1);
    Finish(real);
    // A frame is 1/30 of a second here. At half scale these 30 frames bring only 0.5 scaled
    // seconds, so the other wait ends at 60.
    EXPECT_EQ(Time::FrameCount(), 30);
    Finish(scaled);
    EXPECT_EQ(Time::FrameCount(), 60);
}

struct Host : Component {
    Routine Outer() {
        Steps.push_back("begin");
        co_await Inner();
        Steps.push_back("after inner");
        co_await Wait::EndOfFrame();
        Steps.push_back("end of frame");
    }

    Routine Inner() {
        const auto isOpen = [this] { return IsGateOpen; };
        co_await Wait::Until(isOpen);
        Steps.push_back("inner");
        if (DuringInner)
            DuringInner();
    }

    std::vector<std::string> Steps;
    bool IsGateOpen = false;
    std::function<void()> DuringInner;
};

class Routines : public testing::Test {
protected:
    // The members build on each other in this order. Outer runs at once up to the closed gate, so
    // a test body starts with "begin" already recorded.
    Handle<SceneObject> mObject = SceneObject::Create("Host");
    Ptr<Host> mHost = std::static_pointer_cast<Host>(mObject->AddComponent<Host>()->shared_from_this());
    Ptr<RoutineRun> mRun = mHost->StartRoutine(mHost->Outer());
};

TEST_F(Routines, RunAtOnceAndResumeThroughNestedWaits) {
    RunFrames(3);
    EXPECT_THAT(mHost->Steps, ElementsAre("begin"));
    mHost->IsGateOpen = true;
    RunFrames();
    EXPECT_THAT(mHost->Steps, ElementsAre("begin", "inner", "after inner", "end of frame"));
    EXPECT_FALSE(mRun->IsRunning());
}

TEST_F(Routines, EndWithTheirComponentAndStopAskingTheirCondition) {
    // Gives up the fixture's own strong pointer, which would otherwise keep the host alive.
    const std::weak_ptr<Host> weak = std::exchange(mHost, nullptr);
    mObject->Destroy();
    RunFrames(2);
    EXPECT_FALSE(mRun->IsRunning());
    EXPECT_TRUE(weak.expired());
}

TEST_F(Routines, EndWhenTheirObjectIsDeactivated) {
    mObject->SetActive(false);
    mObject->SetActive(true);
    mHost->IsGateOpen = true;
    RunFrames(2);
    EXPECT_THAT(mHost->Steps, ElementsAre("begin"));
}

TEST_F(Routines, MayDestroyTheirOwnHost) {
    // Called from within Inner, on the very host whose object is destroyed. The fixture's mHost
    // keeps the Host in memory, so its steps can still be read.
    mHost->DuringInner = [this] { mObject->Destroy(); };
    mHost->IsGateOpen = true;
    RunFrames(2);
    EXPECT_THAT(mHost->Steps, ElementsAre("begin", "inner"));
}

TEST_F(Routines, ANestedFailureEndsTheCallerAndIsLogged) {
    // The exception passes from Inner through the co_await in Outer, so "after inner" is not
    // recorded, and one log entry is expected for both.
    mHost->DuringInner = [] { throw IoError("tripped"); };
    mHost->IsGateOpen = true;
    RunFrames(2);
    EXPECT_THAT(mHost->Steps, ElementsAre("begin", "inner"));
    EXPECT_THAT(LogCapture::Current().TakeErrors(), ElementsAre("Unhandled exception: tripped"));
}

} // namespace
} // namespace Orvane
