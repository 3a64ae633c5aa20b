/*
 * Covers moving on to the next planet and showing another one. DoUnlockNextPlanet checks the
 * condition itself and changes nothing when it is not met. A display change goes through the
 * UpdateStageMap callback and is announced only when that reports completion.
 */
#include "game/flow/GameEvent.h"
#include "tests/game/WorldTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

using TravelTest = WorldTest;

TEST_F(TravelTest, TheOldPlanetKeepsOneOfEveryKindItHasKnown) {
    MapOf(1).AddCat(10103, 5);
    // Adding zero cats makes the kind known without placing one, which tells known kinds from
    // present ones below.
    MapOf(1).AddCat(10107, 0);
    Me().AddSuperBox(1);
    EXPECT_FALSE(Me().CanMoveNextPlanet());
    Me().DoUnlockNextPlanet();
    EXPECT_EQ(Stages().CurPlanetID(), 1);
    EXPECT_THAT(Data().SuperBox, ElementsAre(10101)) << "a move that did not happen costs nothing";

    MapOf(1).AddCat(10125, 3);
    EXPECT_TRUE(Me().CanMoveNextPlanet());
    Me().InputGMCommand("cgn");
    Save();
    Me().DoUnlockNextPlanet();
    Save();
    Relaunch();
    // The five 10103 shrink to one and the absent 10107 gains one, while the top kind keeps all
    // three.
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10103, 1), Pair(10107, 1), Pair(10125, 3)));
    EXPECT_EQ(MapOf(1).BoxNum, 0);
    // The old planet goes on earning: one cat at 30, one at 70 and three at 250.
    EXPECT_EQ(Stages().GetTotalProduction(), 30 + 70 + 750);
    EXPECT_EQ(Me().CurrentDisplayPlanetID, 2);
    EXPECT_TRUE(Stages().IsPlanetUnlocked(2) && MapOf(2).IsUnlock);
    EXPECT_THAT(CatsOn(2), IsEmpty());
    EXPECT_THAT(Data().SuperBox, IsEmpty());
}

TEST_F(TravelTest, TheConditionCountsCatsAndTheLastPlanetLeadsNowhere) {
    Me().InputGMCommand("addcat=10225");
    // A single top cat is not enough here, but a second one is.
    EXPECT_FALSE(Me().CanMoveNextPlanet());
    MapOf(2).AddCat(10225, 1);
    EXPECT_TRUE(Me().CanMoveNextPlanet());

    Me().InputGMCommand("addcat=10325");
    EXPECT_FALSE(Me().CanMoveNextPlanet());
    // With no planet after the third, the call must leave the player there.
    Me().DoUnlockNextPlanet();
    EXPECT_EQ(Stages().CurPlanetID(), 3);
}

TEST_F(TravelTest, TheDisplayIsAnnouncedWhenTheStageHasSwitched) {
    std::vector<std::pair<int, int>> asked;
    std::function<void()> completion;
    Me().UpdateStageMap = [&](int nPlanetID, int nMapID, std::function<void()> rCompleted) {
        asked.emplace_back(nPlanetID, nMapID);
        // Keeping the completion instead of calling it lets the test decide when the switch ends.
        completion = std::move(rCompleted);
    };
    Me().ChangeDisplayPlanet(2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    completion();
    Me().ResetDisplayPlanet();
    completion();
    // The reset asks for map 0, but its announcement names the map that is shown, 1.
    EXPECT_THAT(asked, ElementsAre(Pair(2, 1), Pair(1, 0)));
    EXPECT_THAT(TakeEvents(),
                ElementsAre(Sent{GameEvent::STAGE_DISPLAY_PLANET, 2, 1}, Sent{GameEvent::STAGE_DISPLAY_PLANET, 1, 1}));
}

} // namespace
} // namespace Game::Testing
