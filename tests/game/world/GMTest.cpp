/*
 * Feeds command lines to the player and checks the purse, boxes, cats and planets afterwards. A
 * line is a command name with its values behind equals signs. Malformed values throw, while
 * unknown names and values out of range are ignored. The later tests also save and relaunch, to
 * show that a state made by commands can be loaded again.
 */
#include "core/json/JsonParser.h"
#include "tests/game/WorldTest.h"

namespace Game::Testing {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pair;

using GMTest = WorldTest;

TEST_F(GMTest, ChangesThePurse) {
    // The diamonds come to 9 - 3 = 6, and the two speed-ups of the same ratio join into one entry
    // of 120 s.
    for (const char* line : {"resetgold", "addgold=2500.5", "adddia=9", "adddia=-3", "addspeed=2=60", "addspeed=2=60",
                             "resetturn", "addsbox"})
        Me().InputGMCommand(line);
    EXPECT_EQ(std::tie(Data().Gold, Data().Diamond, Data().TurnTableCount), std::tuple(2500.5, 6, 10));
    EXPECT_THAT(Data().SpeedUpList, ElementsAre(SpeedUpRatio{2, 120}));
    EXPECT_THAT(Data().SuperBox, ElementsAre(10101));

    Me().InputGMCommand("adddia=-7");
    EXPECT_EQ(Data().Diamond, 0) << "a purse is never negative";
}

TEST_F(GMTest, BadLinesChangeNothing) {
    // So much gold that another 1e308 would exceed the largest double, about 1.8e308.
    Data().Gold = 1e308;
    // Comparing the whole record as text also shows changes in fields that the lines do not name.
    const std::string before = JsonParser::ToJsonNode(Data())->ToString();
    for (const char* line : {"addgold", "addgold=", "adddia=1.5", "addspeed=2", "addcat=x"})
        EXPECT_THROW(Me().InputGMCommand(line), FormatError) << line;
    // These lines can be read but are refused without an exception, among them a name in the wrong
    // case and a speed-up of no duration.
    for (const char* line : {"", "AddGold=5", "addgold=NaN", "addgold=-Infinity", "addgold=1e308", "addgold=-1.5e308",
                             "addcat=10401", "addcat=5", "addcat=-2147483648", "addspeed=-2=60", "addspeed=0=60",
                             "addspeed=6=60", "addspeed=2=-60", "addspeed=2=0"})
        Me().InputGMCommand(line);
    EXPECT_EQ(JsonParser::ToJsonNode(Data())->ToString(), before);
    EXPECT_FALSE(Stages().IsPlanetUnlocked(2));
}

TEST_F(GMTest, AddCatOpensTheEarlierPlanets) {
    Me().InputGMCommand("addcat=10305");
    EXPECT_EQ(Me().CurrentDisplayPlanetID, 3);
    EXPECT_THAT(CatsOn(3), ElementsAre(Pair(10305, 1)));
    // The planet reached is open too, as the next launch requires of the current one.
    EXPECT_TRUE(Stages().IsPlanetUnlocked(2) && MapOf(2).IsUnlock && MapOf(3).IsUnlock);
    EXPECT_TRUE(Stages().IsPlanetUnlocked(3));
}

TEST_F(GMTest, SuperBoxesStopAtTheMostThatARecordHolds) {
    const std::size_t most = PlayerData::MostSuperBoxes().value();
    // One below the limit, so the first command fills the list and the second must change nothing.
    Data().SuperBox.assign(most - 1, 10101);
    Me().InputGMCommand("addsbox");
    Me().InputGMCommand("addsbox");
    EXPECT_EQ(Data().SuperBox.size(), most);
}

TEST_F(GMTest, AddCatOfAnEarlierPlanetVisitsItAndLeavesASaveThatLaunchesWhole) {
    Me().InputGMCommand("addcat=10305");
    Me().InputGMCommand("addcat=10102");
    // CurrentPlanetId is the farthest planet reached and stays at 3, while the displayed planet
    // goes back to that of the new cat.
    EXPECT_EQ(Data().CurrentPlanetId, 3);
    EXPECT_EQ(Me().CurrentDisplayPlanetID, 1);
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10102, 1)));
    Save();
    Relaunch();
    EXPECT_EQ(Data().CurrentPlanetId, 3);
    EXPECT_TRUE(Stages().IsPlanetUnlocked(3));
    EXPECT_THAT(CatsOn(3), ElementsAre(Pair(10305, 1)));
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10102, 1)));
    // The loader must not have had to report the record as damaged.
    EXPECT_THAT(LogCapture::Current().Lines(), Not(Contains(HasSubstr("damaged"))));
}

TEST_F(GMTest, FillingTheMapLeavesASaveThatLaunches) {
    Me().InputGMCommand("mapcat");
    EXPECT_EQ(MapOf(1).CatNum(), 18);
    EXPECT_EQ(MapOf(1).GetCatNum(10105), 3);
    Me().InputGMCommand("passcat");
    Me().InputGMCommand("cgn");
    Save();
    Relaunch();
    EXPECT_EQ(Stages().GetPlanetCurrentMapID(1), 1);
    // Twenty cats are as many as a map takes.
    EXPECT_EQ(MapOf(1).CatNum(), 20);
}

} // namespace
} // namespace Game::Testing
