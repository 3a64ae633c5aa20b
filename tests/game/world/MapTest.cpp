/*
 * Calls the rules of a map directly: which cats it takes, how pairs merge, what its boxes hold and
 * what it earns. The tests change a map, then read its slots and the events sent. TakeEvents hands
 * over the events since its last call, so several tests call it first to drop those of their own
 * preparation.
 */
#include "game/flow/GameEvent.h"
#include "tests/game/WorldTest.h"

namespace Game::Testing {
namespace {

using namespace GameEvent;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class MapTest : public WorldTest {
protected:
    static bool Merge(int nCatID) {
        // Both results start at -1, which shows that a refused merge writes the new ID too: it
        // must be 0 then, and the following ID after a success.
        int newCatID = -1;
        int index = -1;
        const bool merged = MapOf(CatID::GetPlanetID(nCatID)).CompoundCat(nCatID, false, newCatID, index);
        EXPECT_EQ(newCatID, merged ? nCatID + 1 : 0);
        return merged;
    }

    Map& Field = MapOf(1);
};

TEST_F(MapTest, TakesOnlyItsOwnKindsAndCountsBoxesOnlyForBeingFull) {
    // The strangers lie just above the planet's 25 kinds, on the next planet, below the first
    // kind, and at the far end of int.
    for (const int stranger : {10126, 10201, 10099, 0, INT_MIN})
        EXPECT_FALSE(Field.AddCat(stranger, 1)) << stranger;
    EXPECT_TRUE(Field.AddCat(10101, 18));
    // The map starts with one box: 18 cats and the box make 19, and the next cat makes it full at
    // 20. AddCat looks at the cats alone, so a twentieth cat still fits and the twenty-first is
    // refused.
    EXPECT_FALSE(Field.IsCatNumFull());
    EXPECT_TRUE(Field.AddCat(10101, 1));
    EXPECT_TRUE(Stages().CheckCurrentMapCatIsFull(1, 1));
    EXPECT_TRUE(Field.AddCat(10102, 1));
    EXPECT_FALSE(Field.AddCat(10102, 1));
    EXPECT_EQ(Field.ProductionPS, 19 * 10 + 20);
}

TEST_F(MapTest, AnnouncesAKindOnlyOnce) {
    Field.AddCat(10106, 2);
    Merge(10106);
    // 10106 is known by now, so this adds no event to the three below.
    Field.AddCat(10106, 1);
    EXPECT_THAT(TakeEvents(), ElementsAre(Sent{STAGE_CAT_UNLOCK, 1, 1, 10106}, Sent{STAGE_MAP_CAT_COUNT, 10106},
                                          Sent{STAGE_CAT_UNLOCK, 1, 1, 10107}));
    // The total goes by the highest kind known, level 7, plus one, not by the two kinds that
    // appeared here.
    EXPECT_EQ(Stages().GetTotalCatsType(), 8);
}

TEST_F(MapTest, AMergeDropsKindsMoreThanTenLevelsLower) {
    for (const int catID : {10101, 10102, 10103, 10113, 10113, 10113})
        Field.AddCat(catID, 1);
    EXPECT_TRUE(Merge(10113));
    // The distance counts from the merged kind, not from the new one: 10103 is exactly ten below
    // 10113 and stays, while 10101 and 10102 go.
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10103, 1), Pair(10113, 1), Pair(10114, 1)));
    // A dropped kind loses its cats but keeps its slot, so indexes into Cats stay valid.
    EXPECT_EQ(Field.Cats[1].ID, 10101);
    EXPECT_EQ(Field.ProductionPS, 30 + 130 + 140);
}

TEST_F(MapTest, RefusesMerges) {
    Field.AddCat(10120, 1);
    EXPECT_FALSE(Merge(10120)) << "a single cat";
    MapOf(3).AddCat(10305, 2);
    EXPECT_FALSE(Merge(10305)) << "no next kind";
    MapOf(2).AddCat(10202, 2);
    EXPECT_FALSE(Merge(10202)) << "the next kind is another planet's";
    // Completes the pair, so that the top cat is the only thing left to prevent the merge.
    Field.AddCat(10120, 1);
    Field.AddCat(10125, 1);
    EXPECT_FALSE(Merge(10120)) << "the top cat is there";
}

TEST_F(MapTest, MergesTheHighestPairAutomatically) {
    for (const int catID : {10103, 10103, 10105, 10105, 10106})
        Field.AddCat(catID, 1);
    TakeEvents();
    Field.AutoCompoundCat();
    // One call merges one pair: the 10103 stay, and the new pair of 10106 waits for another call.
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10103, 2), Pair(10106, 2)));
    EXPECT_EQ(TakeEvents().back(), (Sent{STAGE_AUTO_COMPOUND, 1, 1, 10105, 10106, 1, false}));
}

TEST_F(MapTest, BoxesFollowTheBestCatPresent) {
    Field.BoxNum = 4;
    Field.AddCat(10111, 1);
    // A box holds the kind ten below the best one present, so 10111 gives 10101 and 10112 gives
    // 10102.
    EXPECT_EQ(Field.OpenBox(false), 10101);
    Field.AddCat(10112, 1);
    EXPECT_EQ(Field.OpenBox(true), 10102);
    EXPECT_EQ(TakeEvents().back(), (Sent{STAGE_AUTO_OPEN_BOX, 1, 1, 10102, 0}));
    // Taking the best cat away lowers the content again: cats present count, not kinds once known.
    Field.Cats[12].Num = 0;
    EXPECT_EQ(Field.OpenBox(false), 10101);
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Field.AddCat(10125, 1);
    EXPECT_EQ(Field.OpenBox(true), 10115);
    EXPECT_EQ(TakeEvents().back(), (Sent{STAGE_AUTO_OPEN_BOX, 1, 1, 10115, 0})) << "beside the top cat too";
    // The four boxes went to the four calls before, so this one returns 0.
    EXPECT_EQ(Field.OpenBox(true), 0);
    EXPECT_EQ(Field.GetCatNum(10115), 1) << "no box was left";
}

TEST_F(MapTest, TotalsStopAtALockedPlanetAndTheBestCatLeavesOutTheTop) {
    Field.AddCat(10125, 1);
    // With only the top cat there, the answer is the ID below the first kind, which stands for
    // level 0.
    EXPECT_EQ(Stages().GetCurHighLevelCatID(), 10100);
    Field.AddCat(10107, 1);
    EXPECT_EQ(Stages().GetCurHighLevelCatID(), 10107);
    Stages().Planets[2].Unlock();
    MapOf(3).AddCat(10301, 1);
    // The cats of the first planet earn 250 and 70, and the one on planet 3 adds nothing.
    EXPECT_EQ(Stages().GetTotalProduction(), 250 + 70);
    EXPECT_EQ(Stages().GetTotalCatsType(), 26);
}

} // namespace
} // namespace Game::Testing
