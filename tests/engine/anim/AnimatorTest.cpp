/*
 * Checks easing, curves and the animator that plays states made of tracks over scene objects. The
 * animator cases share a small scene, a Box with a child Lid, and two states, Fall and Spin, each
 * one second long. Time moves only by the frames a case runs, so expected poses follow from the
 * frame count: ten frames are a third of a second.
 */
#include "engine/anim/Animator.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/Failure.h"
#include "tests/support/Frames.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using Testing::RunFrames;

constexpr int FramesPerSecond = 30;

TEST(EaseTest, EveryEaseRunsFromZeroToOneAndOnlyStepJumps) {
    for (const Ease ease :
         {Ease::Linear, Ease::In, Ease::Out, Ease::InOut, Ease::InBack, Ease::OutBack, Ease::OutBounce}) {
        EXPECT_FLOAT_EQ(Eased(ease, 0), 0);
        EXPECT_FLOAT_EQ(Eased(ease, 1), 1);
        // Neighbouring hundredths may differ by at most 0.06, so an ease that jumped anywhere on
        // its way would fail here.
        for (int step = 0; step < 100; ++step)
            EXPECT_NEAR(Eased(ease, float(step) / 100), Eased(ease, float(step + 1) / 100), 0.06f);
    }
    EXPECT_EQ(Eased(Ease::Step, 0.99f), 0);
    EXPECT_GT(Eased(Ease::OutBack, 0.6f), 1);
}

TEST(AnimationCurveTest, EasesBetweenItsKeysAndHoldsOutsideThem) {
    // Halfway between two keys this ease has covered a quarter of the way: 10 + 10 * 0.25 = 12.5
    // at 1.5, and 20 - 20 * 0.25 = 15 at 3. Before the first key and after the last one the
    // nearest value holds.
    const AnimationCurve curve{{{1, 10}, {2, 20}, {4, 0}}, Ease::In};
    for (const Vec2 point : {Vec2(0, 10), {1.5f, 12.5f}, {2, 20}, {3, 15}, {9, 0}})
        EXPECT_FLOAT_EQ(curve.Evaluate(point.x), point.y) << point.x;
    // A curve without keys gives back the time it is asked for.
    EXPECT_EQ(AnimationCurve().Evaluate(0.25f), 0.25f);
}

struct AnimatorTest : testing::Test {
    // The members below are made first, so Player already exists here. It was added without
    // states, which is why the original stays still until a case calls Play, while a clone has its
    // states from the start.
    AnimatorTest() {
        Player->States = {
            {.Name = "Fall", .Tracks = {{"Lid", "Position", Ease::Linear, {{0, 0, 30}, {1, 0, 0}}}}},
            {.Name = "Spin", .Loop = true, .Tracks = {{"", "Rotation", Ease::Linear, {{0, 0}, {1, 300}}}}}};
    }

    // Adds a state beside the two of the fixture and starts it at once, so frames run afterwards
    // count from its beginning.
    void PlayTracks(std::vector<AnimationTrack> rTracks) {
        Player->States.push_back({.Name = "Test", .Tracks = std::move(rTracks)});
        Player->Play("Test");
    }

    Handle<SceneObject> Box = SceneObject::Create("Box");
    Handle<SceneObject> Lid = SceneObject::Create("Lid", Box);
    Handle<SpriteRenderer> Picture = Lid->AddComponent<SpriteRenderer>();
    Handle<Animator> Player = Box->AddComponent<Animator>();
};

TEST_F(AnimatorTest, ACloneStartsItsDefaultStateOnItsOwnChildrenEachTimeItIsShown) {
    const Handle<SceneObject> clone = Box->Clone();
    // The first pose is in place before any frame has run: Fall, the first state in the list, puts
    // the lid at 30.
    EXPECT_EQ(clone->Find("Lid")->LocalPosition().y, 30);
    RunFrames(10);
    EXPECT_NEAR(clone->Find("Lid")->LocalPosition().y, 20, 1e-3);
    EXPECT_EQ(Lid->LocalPosition().y, 0);

    clone->GetComponent<Animator>()->Play("Spin");
    clone->SetActive(false);
    clone->SetActive(true);
    // Being shown again starts the default state from its beginning; Spin, which was playing when
    // the clone was hidden, is not resumed.
    EXPECT_EQ(clone->Find("Lid")->LocalPosition().y, 30);
}

TEST_F(AnimatorTest, AStateAskedForWhileHiddenStartsWhenShownAndLoops) {
    Box->SetActive(false);
    Player->Play("Spin");
    RunFrames(5);
    Box->SetActive(true);
    RunFrames(FramesPerSecond + 10);
    // The five hidden frames do not count. The 40 frames after showing are 4/3 seconds, so the
    // second turn is a third done: 300 / 3 = 100 degrees, while the normalized time keeps counting
    // whole turns.
    EXPECT_NEAR(Box->LocalEulerAngles().z, 100, 1e-2);
    EXPECT_NEAR(Player->NormalizedTime(), 4.0 / 3, 1e-4);
}

TEST_F(AnimatorTest, TracksDriveMembersFlagsAndSprites) {
    const auto texture = std::make_shared<Texture>(1, 1);
    const std::vector sprites{std::make_shared<Sprite>(texture), std::make_shared<Sprite>(texture)};
    Picture->Tint = {1, 0, 0};
    PlayTracks({{"Lid", "SpriteRenderer.Color", Ease::Linear, {{0, 1}, {1, 0}}},
                {"Lid", "SpriteRenderer.Sprite", Ease::Linear, {{0, 0}, {0.6f, 1}}, sprites},
                {"Lid", "Scale", Ease::Linear, {{0, 1}, {1, 3}}},
                {"Lid", "Active", Ease::Linear, {{0, 1}, {0.6f, 0}}}});
    RunFrames(FramesPerSecond / 2);
    // A single number on the colour track drives the alpha and leaves the tint's own colour alone.
    EXPECT_EQ(Color32::From(Picture->Tint).G, 0);
    EXPECT_NEAR(Picture->Tint.A, 0.5f, 1e-4);
    // A single number scales x and y alike and leaves z at 1.
    EXPECT_NEAR(glm::distance(Lid->LocalScale(), Vec3(2, 2, 1)), 0, 1e-4);
    // Sprite and flag tracks hold a key until the next one is reached, even with a linear ease. At
    // 0.5 seconds the key at 0.6 is still ahead; five frames later, at about 0.67, both have
    // changed.
    EXPECT_EQ(Picture->GetSprite(), sprites[0]);
    EXPECT_TRUE(Lid->IsActive());
    RunFrames(5);
    EXPECT_EQ(Picture->GetSprite(), sprites[1]);
    EXPECT_FALSE(Lid->IsActive());
}

TEST_F(AnimatorTest, TheWaitEndsWithTheStateAndTheNextOneFollows) {
    Player->States[0].Next = "Spin";
    Player->Play("Fall");
    const Task<> ended = Player->StateEnded();
    // One frame short of the second the wait is still open. Two more frames pass the end with room
    // for rounding, and the lid must rest exactly on its last key although the next state has
    // begun.
    RunFrames(FramesPerSecond - 1);
    EXPECT_FALSE(ended.IsDone());
    RunFrames(2);
    EXPECT_EQ(ended.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(Lid->LocalPosition().y, 0);
    EXPECT_EQ(Player->CurrentState(), "Spin");

    // For a looping state the wait ends with the turn under way, not with the state.
    const Task<> oneTurn = Player->StateEnded();
    RunFrames(FramesPerSecond + 1);
    EXPECT_EQ(oneTurn.Status(), TaskStatus::Succeeded);
}

TEST_F(AnimatorTest, TheWaitIsCancelledWhenTheAnimatorGoes) {
    Player->Play("Fall");
    const Task<> ended = Player->StateEnded();
    // Destroying the target of a running track must not upset the animator. Only four frames pass
    // in all, far less than the second Fall lasts, so the wait can end here only by the animator's
    // own destruction.
    Lid->Destroy();
    RunFrames(2);
    Box->Destroy();
    RunFrames(2);
    EXPECT_EQ(ended.Status(), TaskStatus::Cancelled);
}

TEST_F(AnimatorTest, ATrackMayHideItsOwnAnimator) {
    PlayTracks({{"", "Active", Ease::Step, {{0, 1}, {0.1f, 0}}}, {"", "Scale", Ease::Linear, {{0, 1}, {1, 2}}}});
    RunFrames(10);
    EXPECT_FALSE(Box->IsActive());
    // The animator stops with the object it hides at about 0.1 seconds, when the scale is near
    // 1.1. Had it played on for all ten frames, the scale would be about 1.33.
    EXPECT_LT(Box->LocalScale().x, 1.11f);
}

TEST_F(AnimatorTest, UnsoundTracksAreNamed) {
    const std::pair<AnimationTrack, const char*> cases[] = {
        {{"Lad", "Scale", {}, {{0, 1}}}, "Scale of \"Lad\": there is no such object"},
        {{"", "Size", {}, {{0, 1}}}, "no such property"},
        {{"", "SpriteRenderer.Color", {}, {{0, 1}}}, "has no \"SpriteRenderer\""},
        {{"Lid", "SpriteRenderer.Hue", {}, {{0, 1}}}, "no such member"},
        {{"Lid", "SpriteRenderer.Material", {}, {{0, 1}}}, "cannot be animated"},
        {{"Lid", "SpriteRenderer.Sprite", {}, {{0, 0}}}, "none of its 0 sprites"},
        {{"", "Scale", {}, {}}, "must each hold"},
        {{"", "Scale", {}, {{0, 1, 1}, {1, 1}}}, "must each hold"},
        {{"", "Scale", {}, {{1, 1}, {0, 1}}}, "order of time"},
    };
    for (const auto& [track, complaint] : cases) {
        // Each unsound track replaces those of Spin, so Check meets one fault at a time and the
        // complaint can be matched to it.
        Player->States[1].Tracks = {track};
        EXPECT_THAT(Testing::FailureOf([&] { Player->Check(); }), testing::HasSubstr(complaint));
    }
    EXPECT_THROW(Player->Play("Dance"), ArgumentError);
}

} // namespace
} // namespace Orvane
