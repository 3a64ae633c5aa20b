/*
 * Grants technologies, moves the clock and watches what RefreshMapAction makes them do to the
 * first map. Technology 1 adds boxes at intervals, and others open boxes and merge pairs. The
 * tests read the box count and the order of the events, since several technologies can act in one
 * refresh.
 */
#include "game/flow/GameEvent.h"
#include "tests/game/WorldTest.h"

namespace Game::Testing {
namespace {

using namespace GameEvent;
using testing::ElementsAre;
using testing::IsEmpty;

class TechnologyTest : public WorldTest {
protected:
    // The clock moves first and the refresh runs once after it, so a long wait gives one turn, not
    // one for each second.
    static int BoxesAfter(int nSeconds) {
        Pass(nSeconds);
        Me().RefreshMapAction();
        return MapOf(1).BoxNum;
    }
};

TEST_F(TechnologyTest, LevelsArePaidForUpToTheLast) {
    EXPECT_FALSE(Me().TechLevelUp(1));
    EXPECT_FALSE(Me().AddTech(9));
    EXPECT_TRUE(Me().AddTech(1));
    EXPECT_FALSE(Me().AddTech(1));
    EXPECT_EQ(BoxesAfter(1), 1) << "level 0 does nothing";

    // One short of both prices: the first level costs 500, which leaves 899, and the second costs
    // 900. The increment below adds the missing one after the comparison.
    Data().Gold = 1399;
    EXPECT_TRUE(Me().TechLevelUp(1));
    EXPECT_FALSE(Me().TechLevelUp(1));
    EXPECT_EQ(Data().Gold++, 899);
    EXPECT_TRUE(Me().TechLevelUp(1));
    // With this much gold, only the last level can be the reason for the refusal.
    Data().Gold = 1e9;
    EXPECT_FALSE(Me().TechLevelUp(1));
    EXPECT_EQ(Me().GetTechByID(1)->Level, 2);
}

TEST_F(TechnologyTest, BoxesComeAfterTheCoolDownWhileThereIsRoom) {
    Me().ReceiveTechFromTechID(1, 1);
    // The first box comes at once, and the next when 30 s have passed, not at 29.
    EXPECT_THAT((std::vector{BoxesAfter(0), BoxesAfter(29), BoxesAfter(1)}), ElementsAre(2, 2, 3));
    EXPECT_EQ(TakeEvents().back(), (Sent{STAGE_BOX_ADDED, 1, 1, 3}));

    // 17 cats and 3 boxes fill the 20 places, so the box that is due has to wait.
    MapOf(1).AddCat(10101, 17);
    EXPECT_EQ(BoxesAfter(30), 3);
    MapOf(1).Cats[1].Num = 0;
    EXPECT_EQ(BoxesAfter(0), 3) << "this second has had its turn";
    EXPECT_EQ(BoxesAfter(1), 4) << "the refusal did not restart the cool-down";

    // The cats are gone and there is room for more, but the boxes stop at 10.
    MapOf(1).BoxNum = 9;
    EXPECT_THAT((std::vector{BoxesAfter(30), BoxesAfter(30)}), ElementsAre(10, 10));
}

TEST_F(TechnologyTest, ACoolDownLastsAsLongWhenTheClockIsSetBack) {
    Me().ReceiveTechFromTechID(1, 1);
    EXPECT_EQ(BoxesAfter(0), 2);
    Pass(10);
    // The 10 s before the change still count: with 19 more the wait is at 29 s, and the last
    // second completes it.
    EXPECT_THAT((std::vector{BoxesAfter(-3600), BoxesAfter(19), BoxesAfter(1)}), ElementsAre(2, 2, 3))
        << "30 s after the last box by the clock that went back";

    // The clock went back while the game was closed: the saved stamp lies ahead of it.
    Me().GetTechByID(1)->LastDoTime = Me().NowTimeStamp + 3600;
    // The stamp was written directly, so the record has to be marked as changed before Save.
    Data().SetDirty();
    Save();
    Relaunch();
    // A stamp that lies ahead is taken as the present, so the player waits 30 s and not an hour
    // more.
    EXPECT_THAT((std::vector{BoxesAfter(0), BoxesAfter(29), BoxesAfter(1)}), ElementsAre(3, 3, 4));
}

TEST_F(TechnologyTest, NewBoxesComeLastAndNothingActsWhileTheMoveIsOnOffer) {
    MapOf(1).AddCat(10101, 1);
    for (const int id : {1, 4, 3})
        Me().ReceiveTechFromTechID(id, 1);
    BoxesAfter(0);
    std::vector<int> codes;
    for (const Sent& event : TakeEvents())
        codes.push_back(event.front());
    // The map's first box gives a second 10101, the pair merges into 10102, and only then does the
    // new box arrive, so it is not opened in the same turn. The order in which the technologies
    // were granted does not matter.
    EXPECT_THAT(codes, ElementsAre(STAGE_CAT_UNLOCK, STAGE_AUTO_OPEN_BOX, STAGE_MAP_CAT_COUNT, STAGE_CAT_UNLOCK,
                                   STAGE_AUTO_COMPOUND, STAGE_BOX_ADDED));

    // The top cat puts the move to the next planet on offer, which halts even technologies whose
    // cool-down is over.
    MapOf(1).AddCat(10125, 1);
    TakeEvents();
    BoxesAfter(100);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

TEST_F(TechnologyTest, SuperBoxesHoldTheKindSixBelowTheBest) {
    // With no cat on the map the box falls back to the first kind, 10101. Later, 10110 gives
    // 10104.
    Me().AddSuperBox(1);
    MapOf(1).AddCat(10110, 1);
    Me().AddSuperBox(3);
    EXPECT_EQ(TakeEvents().back(), (Sent{STAGE_NEW_SUPER_BOX, 10104, 3}));
    EXPECT_TRUE(Me().RemoveSuperBox(10104));
    EXPECT_FALSE(Me().RemoveSuperBox(10105));
    // Removing takes one box of the kind, so two of the three remain.
    EXPECT_THAT(Data().SuperBox, ElementsAre(10101, 10104, 10104));
}

} // namespace
} // namespace Game::Testing
