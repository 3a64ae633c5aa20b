/*
 * Runs tweens of one second on a scene object and samples the animated values part way. The object
 * stays inactive while its tweens are configured, because activating it is what puts their
 * settings to use. Times are chosen so that each expected value follows from linear progress
 * between start and end.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/graphics/Image.h"
#include "framework/tween/CanvasAlphaTweening.h"
#include "framework/tween/ColorTweening.h"
#include "framework/tween/PositionTweening.h"
#include "framework/tween/RotateTweening.h"
#include "framework/tween/ScaleTweening.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace Orvane::Framework {
namespace {

using Testing::RunSeconds;

// At 10 units a second, this allows a timing error of a millisecond.
constexpr float Close = 0.01f;

class Tweening : public testing::Test {
protected:
    Tweening() {
        // The offset separates local from world positions: a local 10 is read as 110.
        mObject->Parent()->SetPosition({100, 0, 0});
        mObject->SetActive(false);
    }

    /// A tween of one second on the object, which is still inactive.
    template <class T, class TValue>
    Handle<T> Add(TValue rStart, TValue rEnd) {
        const Handle<T> tween = mObject->AddComponent<T>();
        tween->Start = rStart;
        tween->End = rEnd;
        tween->Duration = 1;
        return tween;
    }

    float X() const { return mObject->Position().x; }

    Handle<SceneObject> mObject = SceneObject::Create("Menu", SceneObject::Create("Parent"));
};

TEST_F(Tweening, WaitsAtItsStartAndPlaysBothWaysOnDemand) {
    const auto tween = Add<PositionTweening>(Vec3(10), Vec3(20));
    tween->IsLocal = true;
    tween->Delay = 0.5f;
    int completions = 0;
    tween->SetCompleted([&] { ++completions; });
    mObject->SetActive(true);
    RunSeconds(2);
    EXPECT_NEAR(X(), 110, Close);

    for (int round = 0; round < 2; ++round) {
        // Half a second of delay and half of the way from 10 to 20 give 15. The second round gives
        // the same, so playing again restarts both the delay and the motion.
        tween->Play();
        RunSeconds(1);
        EXPECT_NEAR(X(), 115, Close);
    }
    RunSeconds(1);
    // The run that was interrupted by the second round does not count as completed.
    EXPECT_EQ(completions, 1);
    // Going back from 20 for 0.2 s without a delay reaches 18. Stopping is final, so the next call
    // to play leaves it there.
    tween->PlayBackwards();
    RunSeconds(0.2);
    tween->Stop();
    tween->Play();
    RunSeconds(2);
    EXPECT_NEAR(X(), 118, Close);
}

TEST_F(Tweening, EnablingItAgainEndsTheEarlierTween) {
    const auto tween = Add<PositionTweening>(Vec3(10), Vec3(20));
    mObject->SetActive(true);
    tween->Play();
    RunSeconds(0.5);
    mObject->SetActive(false);
    // A surviving first tween would carry on towards 20; the new one waits at its new start.
    tween->Start = Vec3(0);
    mObject->SetActive(true);
    RunSeconds(1);
    EXPECT_NEAR(X(), 0, Close);
}

TEST_F(Tweening, EachFormAnimatesItsOwnProperty) {
    const Handle<Image> image = SceneObject::Create("Icon", mObject)->AddComponent<Image>();
    const auto material = std::make_shared<Material>();
    SceneObject::Create("Mesh", mObject)->AddComponent<MeshRenderer>()->Look = material;
    // A renderer without a material, which the colour tween has to pass over.
    SceneObject::Create("Plain", mObject)->AddComponent<MeshRenderer>();
    Add<ScaleTweening>(Vec3(1), Vec3(3));
    // The short way from 10 to 330 is 40 degrees backwards, so halfway is -10. The remainder below
    // makes 350 and -10 compare equal.
    Add<RotateTweening>(Vec3(0, 0, 10), Vec3(0, 0, 330))->IsLocal = true;
    Add<ColorTweening>(Color::Black, Color::White);
    Add<CanvasAlphaTweening>(1.0f, 0.5f);
    for (const Handle<TweeningAnimation>& tween : mObject->GetComponents<TweeningAnimation>())
        tween->IsAutoExecute = true;
    mObject->SetActive(true);
    RunSeconds(0.5);

    EXPECT_NEAR(mObject->LocalScale().y, 2, Close);
    EXPECT_NEAR(std::remainder(mObject->LocalEulerAngles().z, 360), -10, Close);
    EXPECT_NEAR(image->GetColor().R, 0.5f, Close);
    EXPECT_NEAR(material->MainColor().R, 0.5f, Close);
    EXPECT_NEAR(mObject->GetComponent<CanvasGroup>()->Alpha, 0.75f, Close);

    // Losing one of its targets must not stop the colour tween, which gets from 0.5 to 0.7 in 0.2
    // s. Destroying the object then ends it, so the material keeps 0.7 for the last second.
    image->Destroy();
    RunSeconds(0.2);
    mObject->Destroy();
    RunSeconds(1);
    EXPECT_NEAR(material->MainColor().R, 0.7f, Close);
}

TEST_F(Tweening, LoopsAsItIsSetTo) {
    const auto tween = Add<PositionTweening>(Vec3(0), Vec3(10));
    tween->IsAutoExecute = tween->IsLoop = true;
    tween->LoopType = LoopType::Yoyo;
    tween->LoopCount = Tween::Forever;
    mObject->SetActive(true);
    // Three full passes end at 10, and 0.2 s of the fourth, which runs backwards, leads to 8.
    RunSeconds(3.2);
    EXPECT_NEAR(X(), 8, Close);
}

TEST_F(Tweening, TheBareBaseReportsThatItBuildsNothing) {
    mObject->SetActive(true);
    mObject->AddComponent<TweeningAnimation>()->Play();
    EXPECT_TRUE(Testing::TookErrors("Create tweener failed."));
}

} // namespace
} // namespace Orvane::Framework
