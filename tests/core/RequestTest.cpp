/*
 * Runs asynchronous requests frame by frame and checks when and how their tasks end. Start runs
 * the first step of a routine at once, and RunFrames drives the rest; the task ends through
 * SetResult, an exception or Stop. The children of the coroutine root show whether a routine still
 * has a host. The later tests cover timed waits, file loading and downloads from a local server,
 * where a failure shows in IsDone instead of an exception.
 */
#include "core/async/CoroutineRequest.h"
#include "core/async/WaitAsync.h"
#include "core/async/WebRequestAssist.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scene.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace Orvane::Core {
namespace {

using namespace Testing;

enum class Ending { Result, Silence, Failure, TwoResults };

struct Job : AsyncRequest<Job> {
    Routine Work(int nFrames, Ending nEnding) {
        // Steps is a member, not a local, so a test can still read how far the routine came after
        // stopping it.
        for (; Steps < nFrames; ++Steps)
            co_await Wait::NextFrame();
        if (nEnding == Ending::Failure)
            throw IoError("the job broke");
        if (nEnding != Ending::Silence)
            SetResult();
        if (nEnding == Ending::TwoResults)
            SetResult();
    }

    int Steps = 0;
};

struct Errand : CoroutineRequest<Errand> {};

class Requests : public testing::Test {
protected:
    // Routines need the manager. The plain TEST below does without this fixture and gets a
    // NullError.
    Requests() { CoroutineManager::Instance().Initialize(); }

    Task<Ptr<Job>> Start(int nFrames, Ending nEnding) { return mJob->Start(mJob->Work(nFrames, nEnding)); }
    static int Hosts() { return Scene::Current().Find("___CoroutineRoot")->ChildCount(); }

    Ptr<Job> mJob = std::make_shared<Job>();
};

TEST(CoroutineManager, StartsNothingBeforeItIsInitialized) {
    EXPECT_THROW(WaitAsync::WaitForEndOfFrame(), NullError);
}

TEST_F(Requests, AResultInTheFirstStepCompletesAtOnceAndTheHostGoesAFrameLater) {
    const std::weak_ptr<Job> watched = mJob;
    EXPECT_EQ(Start(0, Ending::Result).Result(), mJob);
    mJob->Stop();
    // The routine is over, but its host goes only with the next frame, and Stop does not hasten
    // that.
    EXPECT_EQ(Hosts(), 1);
    // With the test's own reference gone, the weak pointer expires only if nothing else still
    // holds the job.
    mJob = nullptr;
    RunFrames();
    EXPECT_EQ(Hosts(), 0);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Requests, ARoutineThatEndsWithoutAResultLeavesItsTaskPending) {
    const auto task = Start(1, Ending::Silence);
    RunFrames(2);
    EXPECT_EQ(Hosts(), 0);
    // Running to the end is not a result, so whoever awaits this task waits until Stop cancels it.
    EXPECT_FALSE(task.IsDone());
    mJob->Stop();
    EXPECT_EQ(task.Status(), TaskStatus::Cancelled);
}

TEST_F(Requests, StopCancelsTheTaskAndItsRoutine) {
    const auto task = Start(5, Ending::Result);
    RunFrames();
    mJob->Stop();
    EXPECT_EQ(Hosts(), 0);
    RunFrames(5);
    // One frame took the loop to its second wait; the five frames after Stop add nothing.
    EXPECT_EQ(mJob->Steps, 1);
    EXPECT_THROW(task.Result(), CancelledError);
}

TEST_F(Requests, AFailureReachesTheAwaiter) {
    // With 0 frames the routine throws in its first step, with 2 in a later frame.
    for (const int frames : {0, 2}) {
        mJob = std::make_shared<Job>();
        EXPECT_THROW(Finish(Start(frames, Ending::Failure)), IoError);
        EXPECT_EQ(Hosts(), 0);
    }
}

TEST_F(Requests, AFailureAfterTheResultIsLogged) {
    // The second SetResult throws when the task already has its result, so the error goes to the
    // log and not to the awaiter.
    EXPECT_EQ(Finish(Start(1, Ending::TwoResults)), mJob);
    EXPECT_TRUE(TookErrors("already ended"));
}

TEST_F(Requests, ACoroutineRequestIsOverWhenItsRoutineIs) {
    const Ptr<Errand> errand = std::make_shared<Errand>()->Start(mJob->Work(2, Ending::Failure));
    const Task<> finished = errand->Finished();
    RunFrames();
    EXPECT_TRUE(errand->keepWaiting());
    EXPECT_FALSE(finished.IsDone());
    RunFrames();
    EXPECT_FALSE(errand->keepWaiting());
    // keepWaiting turns false in the frame of the failure; the task is checked one frame later.
    RunFrames();
    EXPECT_TRUE(finished.IsDone());
    EXPECT_TRUE(TookErrors("the job broke"));
}

TEST_F(Requests, WaitsLastTheirTime) {
    const auto second = WaitAsync::WaitForSeconds(1);
    const auto frame = WaitAsync::WaitForEndOfFrame();
    EXPECT_FALSE(frame.IsDone());
    RunFrames();
    EXPECT_TRUE(frame.IsDone());
    RunSeconds(0.9);
    EXPECT_FALSE(second.IsDone());
    RunSeconds(0.1);
    EXPECT_TRUE(second.IsDone());
}

TEST_F(Requests, AFileIsReadByUrlAndAMissingOneIsNotDone) {
    const TempFolder folder;
    Files::WriteText(folder / "note", "purr");
    const auto found = Finish(WWWAssist::LoadFile("file://" + (folder / "note").string()));
    EXPECT_TRUE(found->IsDone);
    EXPECT_EQ(found->Text, "purr");
    EXPECT_EQ(found->Bytes, ToBytes("purr"));
    EXPECT_FALSE(Finish(WWWAssist::LoadFile("file://" + (folder / "absent").string()))->IsDone);
}

TEST_F(Requests, OnlyASuccessfulReplyIsDone) {
    // Held in an optional so that reset can shut the server down in mid-test, while address is a
    // copy that outlives it.
    std::optional<LocalHttpServer> server(std::in_place, [](const LocalHttpServer::Request& rRequest) {
        // The names passed to download have no leading slash, so the slash here has to come from
        // the end of Url.
        return LocalHttpServer::Reply{rRequest.Path == "/cat" ? 200 : 404, "body"};
    });
    const std::string address = server->Url();
    const auto download = [&](const std::string& rPath) {
        return FinishInRealTime(WebRequestAssist::DownloadFile(address + rPath));
    };
    EXPECT_EQ(download("cat")->Text, "body");

    const auto refused = download("dog");
    EXPECT_FALSE(refused->IsDone);
    // The 404 reply carries a body too, but it is not passed on as Text.
    EXPECT_EQ(refused->Text, "");
    EXPECT_THAT(LogCapture::Current().Lines().back(), testing::HasSubstr("404"));

    server.reset();
    EXPECT_FALSE(download("cat")->IsDone);
}

} // namespace
} // namespace Orvane::Core
