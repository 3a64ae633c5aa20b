#include "engine/base/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Wait.h"
#include "engine/tween/Tweens.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using Testing::RunFrames;

struct TweenTest : testing::Test {
    /// From the present value to 30 in 30 frames.
    Ptr<Tween> Count() {
        Ptr<Tween> tween = Tweens::To([this] { return Number; }, [this](float fValue) { Number = fValue; }, 30.0f, 1);
        tween->SetEase(Ease::Linear).OnComplete([this] { ++Completions; });
        return tween;
    }

    long After(int nFrames) const {
        RunFrames(nFrames);
        return std::lround(Number);
    }

    float Number = 0;
    int Completions = 0;
    Handle<SceneObject> Cat = SceneObject::Create("Cat");
};

TEST_F(TweenTest, PlaysWithoutAnOwnerFromWhereTheValueStandsAfterTheDelay) {
    const std::weak_ptr<Tween> tween = Count()->SetDelay(0.5f).shared_from_this();
    EXPECT_EQ(After(10), 0);
    Number = 10;
    EXPECT_EQ(After(20), 20);
    EXPECT_EQ(After(30), 30);
    EXPECT_EQ(Completions, 1);
    EXPECT_TRUE(tween.expired());
}

TEST_F(TweenTest, EachLoopTypeStartsTheNextLoopItsOwnWay) {
    for (const auto& [type, midway, end] :
         {std::tuple(LoopType::Restart, 10, 30), {LoopType::Yoyo, 20, 0}, {LoopType::Incremental, 40, 60}}) {
        Number = 0;
        Count()->SetLoops(2, type);
        EXPECT_EQ(After(40), midway);
        EXPECT_EQ(After(40), end);
    }
    Count()->SetLoops(Tween::Forever);
    RunFrames(200);
    EXPECT_EQ(Completions, 3);
}

TEST_F(TweenTest, AKeptTweenPausesGoesBackAndRestarts) {
    const Ptr<Tween> tween = Count();
    tween->SetAutoKill(false).SetDelay(1).Pause();
    tween->PlayBackwards();
    EXPECT_EQ(After(40), 0);
    tween->Restart();
    EXPECT_EQ(After(70), 30);
    tween->PlayBackwards();
    EXPECT_EQ(After(10), 20);
    tween->Restart();
    EXPECT_EQ(After(0), 0);
    EXPECT_EQ(After(35), 5);
    tween->PlayBackwards();
    EXPECT_EQ(After(20), 0);
    EXPECT_EQ(Completions, 1);

    tween->Kill();
    tween->Restart();
    EXPECT_EQ(After(70), 0);
}

TEST_F(TweenTest, ACompletionMayRestartOrKillItsOwnTween) {
    const Ptr<Tween> tween = Count();
    tween->OnComplete([this, tween] { ++Completions < 2 ? tween->Restart() : tween->Kill(); });
    EXPECT_EQ(After(40), 10);
    EXPECT_EQ(After(60), 30);
    EXPECT_EQ(Completions, 2);
    EXPECT_EQ(tween.use_count(), 1);
}

TEST_F(TweenTest, SpeedTimeScaleAndTheFixedClockApply) {
    Time::SetScale(0.5f);
    Count()->SetSpeed(3).SetClock(TweenClock::FixedStep);
    RunFrames();
    EXPECT_EQ(Number, 0) << "no fixed step is due yet";
    RunFrames(9);
    EXPECT_NEAR(Number, 8 * Time::FixedDelta * 3 * 30, 1e-3);
}

TEST_F(TweenTest, IsOverWhenAWaitOfItsLengthEnds) {
    for (const float seconds : {0.0f, 0.1f, 0.3f, 0.5f}) {
        Tweens::LocalMove(Cat, Vec3(seconds + 1), seconds);
        Testing::Finish(Wait::Seconds(seconds));
        EXPECT_EQ(Cat->LocalPosition(), Vec3(seconds + 1));
        Cat->SetLocalPosition(Vec3(0));
        RunFrames();
        EXPECT_EQ(Cat->LocalPosition(), Vec3(0));
    }
}

TEST_F(TweenTest, RotatesTheShortWayRound) {
    Cat->SetLocalEulerAngles({0, 0, 10});
    Tweens::LocalRotate(Cat, {0, 0, 330}, 1)->SetEase(Ease::Linear);
    RunFrames(15);
    EXPECT_NEAR(std::remainder(Cat->LocalEulerAngles().z, 360), -10, 1e-2);
}

TEST_F(TweenTest, EndsQuietlyWithItsObjectAndLoudlyOnceWhenItsSetterFails) {
    const Ptr<Tween> scaling = Tweens::Scale(Cat, Vec3(2), 1);
    Tweens::To([] { return 0.0f; }, [](float) { throw Error("no"); }, 1.0f, 1);
    RunFrames();
    Cat->Destroy();
    RunFrames(3);
    EXPECT_TRUE(scaling->IsKilled());
    EXPECT_EQ(Testing::LogCapture::Current().TakeErrors().size(), 1u);
}

} // namespace
} // namespace Orvane
