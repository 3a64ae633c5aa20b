/*
 * Plays the tutorial of the launched game through the hole that the guide's mask leaves open, and
 * checks that the hole lies on what the step needs. UntilHoleOf waits for a step and checks its
 * mask, and TapHoleOf adds the tap and waits until the step number has grown. The steps have to be
 * played in order, with the new-cat pop-up closed after step 0 and after the merge in step 4.
 * Tests of later steps begin from a saved step number instead, and a few look only at how the view
 * fits the window.
 */
#include "engine/anim/Animator.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/EventSystem.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/screens/common/Popups.h"
#include "game/world/tutorial/GameNavigation.h"
#include "game/world/tutorial/GameNavigationConfig.h"
#include "game/world/tutorial/GameNavigationStep.h"
#include "tests/game/stage/StageTest.h"

namespace Game::Testing {
namespace {

class Tutorial : public StageTest {
protected:
    static int Step() { return Player::Instance().Data().GameNavigationStep; }
    static GameNavigation& Guide() { return GameNavigation::Instance(); }
    // Read afresh on each call, in screen pixels, because the rim moves from step to step.
    static Rect Hole() {
        return Guide().FocusRim->Owner()->Find("Corners")->GetComponent<RectTransform>()->ScreenRect();
    }

    /// Waits for that step's hole, and checks that the mask covers the view's corners.
    void UntilHoleOf(int nStep) {
        // Both conditions are needed: the step number can be right while the rim is not shown.
        Play.Until([&] { return Step() == nStep && Guide().FocusRim->Owner()->IsActive(); }, "the hole");
        // Gives the hand's animation time to pass the 0.2 that the next check asks for.
        Play.Wait(0.5);
        EXPECT_GT(Guide().FocusArrayAnim->NormalizedTime(), 0.2f) << "the hand is frozen at step " << nStep;
        // The points lie one percent inside the view's edges. A press there must land on a child
        // of the mask, or the player could reach controls outside the hole.
        for (const Vec2 corner : {Vec2(0.01f, 0.01f), Vec2(0.99f, 0.01f), Vec2(0.01f, 0.99f), Vec2(0.99f, 0.99f)})
            EXPECT_EQ(EventSystem::HitTest(Stage().StageCamera->PixelRect().At(corner)).Target->Parent(),
                      Guide().Mask->Owner());
    }

    /// Within a pixel.
    static bool IsInHole(const Rect& rScreen) {
        // With a hole that starts at 100, a control that starts at 99 still passes and one at 98
        // does not.
        const Rect hole = Hole();
        return glm::all(glm::greaterThanEqual(rScreen.Min, hole.Min - 1.0f)) &&
               glm::all(glm::lessThanEqual(rScreen.Max(), hole.Max() + 1.0f));
    }

    // Projects two opposite corners only, which is enough for a camera that does not turn.
    static Rect OnScreen(const Rect& rStage) { return Rect::FromCorners(At(rStage.Min), At(rStage.Max())); }

    void TapHoleOf(int nStep) {
        UntilHoleOf(nStep);
        TapAt(Hole().Center());
        // Asks for a greater number, not for the next one, because some steps pass without a tap:
        // the tests go from hole 0 to hole 2 and from 5 to 7.
        Play.Until([&] { return Step() > nStep; }, "the next step");
    }

    void DismissNewCat() {
        Play.Until("OVNewCatToShare");
        Play.Wait(0.3);
        Play.Tap("OVNewCatToShare/Panel/CloseBtn");
    }

    // Sends the event alone and puts no cat on the map, so the guide has nothing but the ID to go
    // by.
    void ReportCat(int nCatID) {
        EventManager::Instance().Distribute(GameEvent::UI_UNLOCK_CAT_DELAY, nCatID);
        Play.Wait(2.5);
    }
};

// The parameter is the window's width and height in pixels.
class TutorialInWindow : public Tutorial, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(TutorialInWindow, EveryHoleLiesOnWhatCompletesItsStep) {
    Screen::SetSize({GetParam().first, GetParam().second});
    TapHoleOf(0);
    DismissNewCat();
    EXPECT_FALSE(GameNavigation::IsUnlockCatteryHome());
    UntilHoleOf(2);
    // The caption is checked by itself because a label may reach beyond its button's rectangle.
    for (const char* part : {"CatteryBtn", "CatteryBtn/Caption"})
        EXPECT_TRUE(IsInHole(Play.Get(part)->GetComponent<RectTransform>()->ScreenRect())) << part;
    TapHoleOf(2);
    TapHoleOf(3);

    UntilHoleOf(4);
    const Vec2 left = At(PlaceOf(CatAt(0)));
    const Vec2 right = At(PlaceOf(CatAt(1)));
    // The drag starts on one cat and ends on the other, so the hole has to leave both within
    // reach.
    EXPECT_TRUE(Hole().Contains(left) && Hole().Contains(right));
    Drag(left, right);
    DismissNewCat();

    UntilHoleOf(5);
    // The merge has left one cat, now at index 0. Its number badge has to be in the hole as well
    // as its sprite, and value() fails the test if no badge is shown.
    EXPECT_TRUE(IsInHole(OnScreen(CatAt(0).Sprite->Bounds())));
    EXPECT_TRUE(IsInHole(OnScreen(Stage().ShownBadgeOf(CatAt(0)).value())));
    TapHoleOf(5);
    TapHoleOf(7);
    TapHoleOf(8);
    // After the last tap the guide must leave nothing behind: no mask, and a cat that walks at its
    // ordinary speed.
    EXPECT_FALSE(Guide().Mask->Owner()->IsActive());
    EXPECT_EQ(CatAt(0).Speed, StageCatObject::MoveSpeed);
    ExpectStageEqualsModel();
}

TEST_F(Tutorial, AfterItsFirstNineStepsARelaunchKeepsTheWorldAndTheGold) {
    Begin({{10101, 2}, {10102, 1}}, 1, 9);
    // The two cats of kind 10101 share a place, so the check finds them as a pair, while the 10102
    // stands four units away.
    Stand({{-2, 0}, {-2, 0}, {2, 0}});
    Stage().CheckAndCompres(&CatAt(0));
    Play.Wait(3.2);
    const double gold = Player::Instance().Data().Gold;
    // Without gold the comparison after the relaunch would hold trivially, as 0 equals 0.
    ASSERT_GT(gold, 0);

    Play.Restart();
    Play.Until("MainPanel");
    EXPECT_EQ(Player::Instance().Data().Gold, gold);
    ExpectStageEqualsModel();
    // The merged pair became one 10102, which joins the one from the saved game.
    EXPECT_EQ(VisibleCats(), (Counts{{10102, 2}}));
    EXPECT_EQ(Home().BoxNum, 1);
    EXPECT_EQ(Step(), 9);
}

TEST_F(Tutorial, EscapeClosesNoPopUpWhoseCloseButtonTheMaskCovers) {
    TapHoleOf(0);
    DismissNewCat();
    TapHoleOf(2);
    UntilHoleOf(3);
    Play.Strike(Key::Escape);
    Play.Wait(0.5);
    EXPECT_EQ(Step(), 3);
    EXPECT_TRUE(Play.Get("CatteryPanelMessageBox")->IsActive());
    // The step can still be completed, so the key press left the guide in working order.
    TapHoleOf(3);
}

TEST_P(TutorialInWindow, TheMapCoversTheViewAndCatsStayInIt) {
    Screen::SetSize({GetParam().first, GetParam().second});
    Play.Wait(0.1);
    const Rect view = Stage().StageCamera->WorldRect();
    const Rect map = Stage().Planet0->Bounds();
    // Two opposite corners are enough to show that one upright rectangle contains another.
    EXPECT_TRUE(map.Contains(view.Min) && map.Contains(view.Max()));

    // The lower end of the walking area is the worst place: nearest to the view's left edge and to
    // the bottom panel.
    const Handle<StageCatObject> cat = Stage().AddCat(10125, 0, Stage().CatMoveMin->LocalPosition(), false, false);
    Play.RunFrame();
    const Rect bar = Play.Get("BottomPanelBG")->GetComponent<RectTransform>()->ScreenRect();
    EXPECT_GE(cat->Sprite->Bounds().Min.x, view.Min.x);
    // Screen heights grow upwards, so the lower edge of the cat's number must not lie below the
    // top of the bar.
    EXPECT_GE(At(cat->SpNum->Bounds().Min).y, bar.Max().y);
}

// The sizes cover two windows of 9:16, a wide one, one taller than twice its width, and one of
// 1080 x 2150 just short of that limit, which is 2160.
INSTANTIATE_TEST_SUITE_P(Sizes, TutorialInWindow,
                         testing::Values(std::pair(720, 1280), std::pair(405, 720), std::pair(1080, 2340),
                                         std::pair(1280, 720), std::pair(1080, 2150)));

TEST_F(Tutorial, NoCatSpeaksWhileTheOverlayDimsTheStage) {
    TapHoleOf(0);
    DismissNewCat();
    UntilHoleOf(2);
    for (const char* part : {"CatteryBtn", "CatteryBtn/Caption"})
        EXPECT_TRUE(IsInHole(Play.Get(part)->GetComponent<RectTransform>()->ScreenRect())) << part;
    TapHoleOf(2);
    TapHoleOf(3);
    UntilHoleOf(4);
    // Longer than a bubble and the pause after it.
    for (int quarter = 0; quarter < 4 * 16; ++quarter) {
        // Looking every quarter of a second, 64 times over 16 s, finds a bubble that comes and
        // goes in between, and the assertion stops at the first one.
        Play.Wait(0.25);
        ASSERT_FALSE(Scene::Current().Find("Speaker")) << quarter / 4.0 << " s into the merging step";
    }
}

TEST_F(Tutorial, TheButtonInTheHoleCannotBeScrolledOutOfReach) {
    TapHoleOf(0);
    DismissNewCat();
    TapHoleOf(2);
    UntilHoleOf(3);
    // Both gestures start on the button, where the hole lets them through to the list, and the
    // centre must be the same after a second in which any scrolling could settle.
    const Vec2 button = Hole().Center();
    TurnWheel(button, -3);
    Drag(button, button + Vec2(0, 250));
    Play.Wait(1);
    EXPECT_EQ(Hole().Center(), button);
    TapHoleOf(3);
}

TEST_F(Tutorial, StepsAsideWhileAnotherPopUpCoversItsHole) {
    // The close button of the second pop-up can be tapped only if the mask has given way.
    // TapHoleOf then waits for the same step again, which shows that hole and mask have come back.
    const auto interrupt = [&](int nStep) {
        UntilHoleOf(nStep);
        Popups::Open(ViewName::TreasureBox);
        Play.Wait(0.5);
        Play.Tap("BoxPanel/Panel/CloseBtn");
        Play.UntilGone("BoxPanel");
        TapHoleOf(nStep);
    };
    interrupt(0);
    DismissNewCat();
    interrupt(2);
    interrupt(3);
}

TEST_F(Tutorial, OnlyAScreenTwiceAsTallAsWideIsLetterboxed) {
    Screen::SetSize({1080, 2340});
    Play.RunFrame();
    // 2340 is more than 2 x 1080, so the view is cut to 1920 high, and half of the remaining 420
    // pixels, 210, lies below it. At 2159, one pixel under the limit, the view fills the window.
    EXPECT_EQ(Stage().StageCamera->PixelRect(), (Rect{{0, 210}, {1080, 1920}}));
    Screen::SetSize({1080, 2159});
    Play.RunFrame();
    EXPECT_EQ(Stage().StageCamera->PixelRect(), (Rect{{0, 0}, {1080, 2159}}));
}

TEST_F(Tutorial, TheLastStepsWaitForACatOfAtLeastTheirLevel) {
    Begin({{10101, 1}}, 0, 10);
    ReportCat(10109);
    EXPECT_TRUE(GameNavigation::IsUnlockSpeedUp());
    EXPECT_FALSE(GameNavigation::IsUnlockTurtable());
    ReportCat(10116);
    EXPECT_TRUE(GameNavigation::IsUnlockTurtable());
    EXPECT_FALSE(GameNavigation::IsUnlockCosmos());
    // 10115 is enough for this step, so the higher 10116 before it would have been too, yet it
    // completed only one step: each report moves the guide on once.
    ReportCat(10115);
    EXPECT_TRUE(GameNavigation::IsUnlockCosmos());
    EXPECT_FALSE(GameNavigation::CheckIsInGuide());
    // With the guide at its end, a further report must not raise the step number.
    ReportCat(10120);
    EXPECT_EQ(Step(), 12);
}

TEST_F(Tutorial, AStepThatWaitsForNothingEndsAtOnceAndOpensItsPopUp) {
    Begin({{10101, 1}}, 0, 10);
    GameNavigationStep& step = GameNavigationConfig::GameNavigations()[10];
    step.NextStepType = GNSNextStepType::DirectNext;
    step.PostOpenView = "SetupPanel";
    EventManager::Instance().Distribute(GameEvent::UI_UNLOCK_CAT_DELAY, 10110);
    // No frame has run since the event was sent, so the step has to end while the event is being
    // delivered.
    EXPECT_EQ(Step(), 11);
    EXPECT_FALSE(Guide().Mask->Owner()->IsActive());
    Play.Until("SetupPanel");
    // The end of its announcement must not complete the next step too.
    Play.Wait(4);
    EXPECT_EQ(Step(), 11);
}

} // namespace
} // namespace Game::Testing
