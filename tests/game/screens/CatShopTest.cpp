/*
 * Plays the cat shop through its buttons and compares the gold, the cats owned and the stage
 * afterwards. A test seeds the save with StartWith, which takes pairs of cat ID and count and then
 * the gold, opens the shop with CatteryBtn and reads its rows by index. Expected prices come from
 * PriceOf, so they follow the cat table and not fixed amounts. GoldShortageTest starts with an
 * empty purse, so that a tap on a price leads to the video offer, which its tests accept, let fail
 * or decline.
 */
#include "engine/services/local/LocalAdverts.h"
#include "game/flow/LogicUtilTool.h"
#include "game/screens/cattery/ShopRules.h"
#include "game/screens/common/Lookup.h"
#include "game/world/stage/StageRoot.h"
#include "tests/game/screens/ScreenTest.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// nPurchases is the number already bought: 0 gives the price of the first cat of a kind, 1 that of
// the second.
double PriceOf(int nCatID, int nPurchases = 0) {
    return Deref(Lookup::CatRow(nCatID)).PriceByCount(nPurchases);
}

TEST(ShopRules, TheShopStaysThreeLevelsBehindTheBestCat) {
    // Rows count from 0. Best level 8 opens 8 - 3 = 5 rows, so row 4 sells and row 5 is locked.
    // Levels 0 to 4 all leave one row open.
    const struct {
        int BestLevel, OpenRows, FirstShownRow;
    } cases[] = {{0, 1, 0}, {1, 1, 0}, {4, 1, 0}, {5, 2, 0}, {6, 3, 2}, {7, 4, 2}, {8, 5, 4}, {24, 21, 20}};
    for (const auto& [bestLevel, openRows, firstShownRow] : cases) {
        SCOPED_TRACE(bestLevel);
        EXPECT_FALSE(ShopRules::IsLocked(openRows - 1, bestLevel));
        EXPECT_TRUE(ShopRules::IsLocked(openRows, bestLevel));
        EXPECT_EQ(ShopRules::FirstShownRow(bestLevel), firstShownRow);
    }
}

using CatShopTest = ScreenTest;

TEST_F(CatShopTest, TheExactPriceBuysACatAndRaisesThePrice) {
    // Level 5 opens two rows, so row 1, cat 10102, is on sale, and the purse holds exactly its
    // first price.
    StartWith({{10105, 1}}, PriceOf(10102));
    Tap("CatteryBtn");
    EXPECT_FALSE(Row(1)->Find("UpgradeBtn/Short")->IsActive());
    Play.Tap(Drive::WindowRect(*Row(1)->Find("UpgradeBtn"))->Center());

    EXPECT_EQ(Data().Gold, 0);
    EXPECT_EQ(Me().GetCatNumByID(1, 10102), 1);
    EXPECT_EQ(StageRoot::Instance().GetCurCatsNumber(), 2);
    EXPECT_EQ(TextOf(Row(1)->Find("UpgradeBtn/Price")), LogicUtilTool::UnitConversion(PriceOf(10102, 1)));
    EXPECT_THAT(TextOf(Row(1)->Find("Purchased")), HasSubstr("1"));
    EXPECT_TRUE(Row(0)->Find("UpgradeBtn/Short")->IsActive()) << "other rows follow the gold too";

    // Gold is set without a tap, and a single frame must be enough for the row to drop its
    // shortage mark.
    Data().Gold = PriceOf(10102, 1);
    Play.RunFrame();
    EXPECT_FALSE(Row(1)->Find("UpgradeBtn/Short")->IsActive());
}

TEST_F(CatShopTest, ALockedRowSellsNothingAndAFullMapSaysSo) {
    // 23 cats leave one free place, since the full map's message names 24.
    StartWith({{10101, 22}, {10105, 1}}, 1e12);
    Tap("CatteryBtn");
    Tap(Row(2)->Find("LockedBtn"));
    EXPECT_EQ(Data().Gold, 1e12);
    EXPECT_EQ(LastSound(), "ui_open");

    Tap(Row(0)->Find("UpgradeBtn"));
    // A row on sale and a locked one must both answer with the full-map message. Waiting for the
    // old toast to go makes sure the text read belongs to this tap.
    for (const Handle<SceneObject>& button : {Row(0)->Find("UpgradeBtn"), Row(2)->Find("LockedBtn")}) {
        Play.UntilGone("Toast");
        Tap(button);
        EXPECT_THAT(Play.TextOf("Toast/Box/Text"), HasSubstr("24"));
    }
    EXPECT_EQ(Me().GetPurchaseCount(10101), 1);
    EXPECT_TRUE(IsShown("Scene1/Full"));
}

TEST_F(CatShopTest, ItOpensAtTheBestCatOnSaleAndStopsSellingWhenThePlanetIsComplete) {
    // Level 24 opens 21 rows and shows row 20 first, so Row(0) is cat 10121 here.
    StartWith({{10124, 1}}, 1e20);
    Tap("CatteryBtn");
    Tap(Row(0)->Find("UpgradeBtn"));
    EXPECT_EQ(Me().GetCatNumByID(1, 10121), 1);

    // A 10125 in the map's last entry completes the planet, after which the same tap must leave
    // the count at 1.
    Me().StageMgr.FindMap(1, 1)->Cats.back() = {10125, 1};
    Tap(Row(0)->Find("UpgradeBtn"));
    EXPECT_EQ(Me().GetCatNumByID(1, 10121), 1);

    Tap("MoveToNextBtn");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(CatShopTest, ACatBoughtOnAVisitGoesHomeAndStaysOffTheStage) {
    StartWith({{10125, 1}, {10201, 1}}, 1e20);
    // Home is planet 2, and planet 1 is only visited. The purchase must raise planet 2's count
    // from 1 to 2, while the stage keeps the single cat of planet 1.
    Me().ChangeDisplayPlanet(1);
    Play.Until("VisitBackBtn");
    Tap("CatteryBtn");
    Tap(Row(0)->Find("UpgradeBtn"));

    EXPECT_EQ(Me().GetCatNumByID(2, 10201), 2);
    EXPECT_EQ(StageRoot::Instance().GetCurCatsNumber(), 1);
}

class GoldShortageTest : public ScreenTest {
protected:
    /// The best cat on sale is 10103, and has been bought twice.
    GoldShortageTest() {
        // Level 6 shows row 2 first, so Row(0) is cat 10103.
        StartWith({{10106, 1}}, 0);
        Data().CatPurchaseCountDic.Set(10103, 2);
        Tap("CatteryBtn");
    }

    // Sets how the advert will end before asking for it. The purse is emptied each time, so that
    // the tap meets a shortage even after an earlier reward.
    void AskForVideo(LocalAdverts::Mode nMode) {
        LocalAdverts::SetMode(nMode);
        Data().Gold = 0;
        Tap(Row(0)->Find("UpgradeBtn"));
        Tap("WatchVideoBtn");
    }
};

TEST_F(GoldShortageTest, AWatchedVideoPaysOnceHoweverOftenItIsReported) {
    // The first request of a launch also reports a failure, which closes the offer before the reward arrives.
    for (const auto mode : {LocalAdverts::Mode::Validated, LocalAdverts::Mode::Validated, LocalAdverts::Mode::Ok}) {
        AskForVideo(mode);
        WatchAdvert();
        // The purse was at 0 when the video was asked for, so a reward paid twice would show as
        // double the price.
        EXPECT_EQ(Data().Gold, PriceOf(10103, 2));
        ASSERT_THAT(OpenPopups(), ElementsAre(ViewName::CatShop, ViewName::Gift));
        EXPECT_EQ(Play.TextOf("GiftName"), "+" + LogicUtilTool::UnitConversion(Data().Gold));
        Tap("GiftName");
    }
}

TEST_F(GoldShortageTest, AVideoThatFailsClosesTheOfferWithoutGold) {
    // One watched video comes first, to use up the extra failure that a launch's first request
    // reports. What follows is then due to the mode under test.
    AskForVideo(LocalAdverts::Mode::Ok);
    WatchAdvert();
    Tap("GiftName");
    for (const auto mode : {LocalAdverts::Mode::Aborted, LocalAdverts::Mode::NoFill}) {
        AskForVideo(mode);
        Play.Wait(15);
        EXPECT_EQ(Data().Gold, 0);
        ASSERT_THAT(OpenPopups(), ElementsAre(ViewName::CatShop));
    }
}

TEST_F(GoldShortageTest, DecliningPutsTheTreasureBoxAwayForTwoMinutes) {
    Tap(Row(0)->Find("UpgradeBtn"));
    EXPECT_TRUE(IsShown("BoxBtn"));
    Tap("DeclineBtn");
    // 118 seconds away and 2 of waiting make up the two minutes, so time spent outside the game
    // counts too.
    Play.Away(118);
    EXPECT_FALSE(IsShown("BoxBtn"));
    Play.Wait(2);
    EXPECT_TRUE(IsShown("BoxBtn"));
}

} // namespace
} // namespace Game::Testing
