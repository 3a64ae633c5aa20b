/*
 * Plays out merges started by a finger, by a direct drop check and by the automatic merge. Two
 * cats of one ID become one of the next, so two 10103 leave one 10104. The player's data counts
 * the result at once while its picture appears later, so the cases compare visible and owned cats
 * separately. Several cases also take a cat away during a press or an effect, since its pooled
 * object may soon serve another cat.
 */
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/tables/RofManager.h"
#include "tests/game/stage/StageTest.h"

namespace Game::Testing {
namespace {

class Merging : public StageTest {
protected:
    void Carry(Vec2 rFrom, Vec2 rTo) {
        Drag(At(rFrom), At(rTo));
        Play.RunFrame();
    }

    /// Drops a cat where it stands, with no frame in which gold could be earned or anything could move.
    static void Drop(StageCatObject& rCat) { Stage().CheckAndCompres(&rCat); }
};

TEST_F(Merging, ADropMergesWithTheNearestOfItsKindOnly) {
    Begin({{10103, 3}, {10104, 1}});
    Stand({{-2, -2}, {0.5f, 1}, {1.5f, 1}, {2, -2}});
    // The cat lands 0.5 from the 10104 at (2, -2) and 3 from the nearest 10103, so it stays where
    // it was put.
    Carry({-2, -2}, {1.5f, -2});
    EXPECT_EQ(VisibleCats(), (Counts{{10103, 3}, {10104, 1}}));
    EXPECT_NEAR(PlaceOf(CatAt(0)).x, 1.5f, 0.01f);

    Stand({{-2, -2}});
    // Here the partners lie 0.7 and 0.3 away. The nearer one, at (1.5, 1), gives the new cat its
    // place and its index 2; the 1 in its name says that it is the second 10104, counted from
    // zero.
    Carry({-2, -2}, {1.2f, 1});
    EXPECT_EQ(VisibleCats(), (Counts{{10103, 1}, {10104, 1}})) << "the new cat waits for the puff";
    EXPECT_EQ(PlaceOf(CatAt(2)), Vec2(1.5f, 1));
    EXPECT_EQ(CatAt(2).Owner()->Name(), "10104-1");
    EXPECT_EQ(CatAt(0).Index, 0);
    ExpectStageEqualsModel();
    EXPECT_EQ(Home().GetCatNum(10104), 2);
}

TEST_F(Merging, ADraggedCatStaysInTheWalkingArea) {
    Begin({{10101, 1}});
    Stand({{0, 0}});
    // The target lies beyond the area on both axes, so the cat ends exactly on the upper corner.
    Carry({0, 0}, {2.7f, 4.5f});
    EXPECT_EQ(PlaceOf(CatAt(0)), Vec2(Stage().CatMoveMax->LocalPosition()));
}

TEST_F(Merging, ACompletedPlanetSendsThePlayerOnInstead) {
    Begin({{10120, 2}, {10125, 1}});
    const auto calls = std::make_shared<int>();
    // Nobody else is to answer the event.
    EventManager::Instance().Initialize();
    EventManager::Instance().Binding(GameEvent::STAGE_MOVE_TO_NEXT, [calls](const EventArg&) { ++*calls; });
    Stand({{-2, 0}, {2, 0}});
    Drop(CatAt(0));
    EXPECT_EQ(*calls, 0);
    Stand({{1.8f, 0}});
    // At a distance of 0.2 the pair is close enough, but with 10125 on the map the event is sent
    // and both 10120 stay.
    Drop(CatAt(0));
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(Home().GetCatNum(10120), 2);
}

TEST_F(Merging, CatsMoreThanTenLevelsLowerLeaveAndAreRefunded) {
    Begin({{10101, 2}, {10102, 1}, {10103, 1}, {10113, 2}});
    Stand({{-2, 0}, {-2, 0}, {-2, 0}, {-2, 0}, {2, 0}, {2, 0}});
    const auto priceOf = [](int nID) { return RofManager::Instance().RofCatTable().GetDataByID(nID)->Price; };
    const double before = Player::Instance().Data().Gold;
    Drop(CatAt(5));
    // The distance is counted from the merging 10113, not from the 10114 it becomes: 10101 and
    // 10102 are 12 and 11 levels lower and leave, while 10103 is exactly 10 lower and stays.
    EXPECT_DOUBLE_EQ(Player::Instance().Data().Gold - before, 2 * priceOf(10101) + priceOf(10102));
    ExpectStageEqualsModel();
    EXPECT_EQ(VisibleCats(), (Counts{{10103, 1}, {10114, 1}}));
}

TEST_F(Merging, AnAutomaticMergeOfTheHeldCatEndsThePress) {
    Begin({{10101, 2}}, 2);
    Stand({{-2, 1.9f}, {2, 1.9f}});
    for (const CatSpawnBox& box : Stage().CatSpawnObjects)
        box.GO->SetLocalPosition({0, -2.5f, 0});
    PressAt(At({-2, 1.9f}));
    MoveTo(At({-1.5f, 1.5f}));
    ASSERT_TRUE(CatAt(0).IsDrag);
    Home().AutoCompoundCat();
    Play.Wait(1);

    // Both objects come out of the pool again, while the finger is still down.
    Home().OpenBox(true);
    Home().OpenBox(true);
    Play.RunFrame();
    // The two new cats share one spot close to the finger's path. If the old press still held one
    // of them, it would be moved, or merged with the other on release.
    Stand({{0, 1}, {1, -1}, {1, -1}});
    MoveTo(At({0.8f, -0.8f}));
    ReleaseAt(At({0.8f, -0.8f}));
    ExpectStageEqualsModel();
    EXPECT_EQ(VisibleCats(), (Counts{{10101, 2}, {10102, 1}}));
    EXPECT_EQ(PlaceOf(CatAt(1)), Vec2(1, -1));
    EXPECT_EQ(PlaceOf(CatAt(2)), Vec2(1, -1));
}

TEST_F(Merging, ACatThatIsMergedAsTheFingerLiftsIsNotDropped) {
    Begin({{10101, 4}});
    Stand({{2, 1}, {-2, -2}, {2, -2}, {-2, 1}});
    PressAt(At({-2, 1}));
    MoveTo(At({1.8f, 1}));
    // The stage acts on a release in the frame after it.
    Input::Post(MouseButtonEvent{MouseButton::Left, false, At({1.8f, 1})});
    Play.RunFrame();
    ASSERT_TRUE(CatAt(3).IsDrag);
    // The merge comes between the release and the stage's answer to it. It uses two of the four
    // 10101; a drop that still counted could use up the other two.
    Home().AutoCompoundCat();
    ExpectStageEqualsModel();
    EXPECT_EQ(VisibleCats(), (Counts{{10101, 2}, {10102, 1}}));
}

TEST_F(Merging, ThePressOfARemovedCatDoesNotPassToTheNextUserOfItsObject) {
    Begin({{10101, 1}});
    Stand({{0, 0}});
    PressAt(At({0, 0}));
    // The object is freed and taken again under the finger, so a press remembered by object alone
    // would drag the new cat to (1, 1).
    Stage().RemoveCatObject(&CatAt(0));
    Stage().AddCat(10101, 0, {-2, -2, 0}, false, false);
    MoveTo(At({1, 1}));
    EXPECT_EQ(PlaceOf(CatAt(0)), Vec2(-2, -2));
}

TEST_F(Merging, ACatThatFliesIntoAMergeIsNoPartner) {
    Begin({{10101, 4}});
    Stand({{2, 1}, {-2, -2}, {2, 1}, {2, 1}});
    Home().AutoCompoundCat();
    // Others of its kind were put on the same spot, but a cat already on its way into a merge must
    // not be used twice. A second merge would leave no 10101.
    Drop(CatAt(0));
    ExpectStageEqualsModel();
    EXPECT_EQ(VisibleCats(), (Counts{{10101, 2}, {10102, 1}}));
}

TEST_F(Merging, AnEffectThatEndsAfterASwitchLeavesTheReusedObjectAlone) {
    Begin({{10101, 2}});
    Home().AutoCompoundCat();
    const Handle<SceneObject> hidden = CatAt(0).Owner();
    Stage().UpdateMap(2, 1);
    // The next cat takes the same object, and is hidden too.
    ASSERT_EQ(Stage().AddCat(10201, 0, Vec3(0), false, false)->Owner(), hidden);
    // The end of the merge effect would show the object it was started for. Hidden by hand, the
    // object reveals such a late call by becoming active.
    hidden->SetActive(false);
    Play.Wait(0.3);
    Stage().UpdateMap(3, 1);
    Play.Wait(0.45);
    EXPECT_FALSE(hidden->IsActiveSelf());
    ExpectStageEqualsModel();
}

} // namespace
} // namespace Game::Testing
