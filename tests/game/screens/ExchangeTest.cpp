/*
 * Checks what the diamond exchange pays, how its rate is found and where its buttons lead. The
 * best cat decides the rate, so the tests begin by choosing the cats, then tap through the popup
 * and compare the purse and the open popups.
 */
#include "game/screens/common/Lookup.h"
#include "game/screens/exchange/ExchangeRate.h"
#include "tests/game/screens/ScreenTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using ExchangeTest = ScreenTest;

TEST_F(ExchangeTest, TradesAtOneRateWhileDiamondsLast) {
    StartWith({{10110, 1}}, 0);
    // Enough for exactly two trades at 20 diamonds each.
    Data().Diamond = 40;
    // 10107 is three levels below the best cat and so sets the rate. A purchase of it is already
    // on record, and both trades must still pay the same 53.50M.
    Me().IncrementPurchaseCount(10107);
    Tap("Diamonds/Amount");
    EXPECT_EQ(Play.TextOf("GoldCard/Info"), "You receive\n53.50M");
    for (const int trades : {1, 2}) {
        EXPECT_FALSE(IsShown("TradeBtn/Short"));
        Tap("TradeBtn");
        EXPECT_EQ(Play.TextOf("GiftName"), "x53.50M");
        EXPECT_EQ(Data().Gold, trades * 53'500'000);
        Tap("GiftName");
    }
    EXPECT_TRUE(IsShown("TradeBtn/Short"));
    Tap("TradeBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::DiamondExchange, ViewName::Hint));
    EXPECT_EQ(Data().Gold, 107'000'000);
    EXPECT_EQ(Data().Diamond, 0);
}

TEST_F(ExchangeTest, TheRateFollowsTheBestCatButNeverFallsBelowThePlanetsFirst) {
    // Three levels down, 10104 gives 10101 and 10205 gives 10202. A count of 0 means no cat at
    // all, and the planet's first is still used.
    for (const auto& [best, count, priced] : {std::tuple(10101, 0, 10101), {10104, 1, 10101}, {10205, 1, 10202}}) {
        StartWith({{best, count}}, 0);
        EXPECT_EQ(ExchangeRate::Gold(), 10 * Lookup::CatRow(priced)->Price) << best;
    }
}

TEST_F(ExchangeTest, NothingLeadsToTheWheelBeforeItIsUnlocked) {
    StartWith({{10105, 1}}, 0);
    Tap("Diamonds/Amount");
    // Step 10 is the last with the wheel locked, and 11 the first with it open. Neither tap may
    // add a popup before that.
    Data().GameNavigationStep = 10;
    Tap("TradeBtn");
    Tap("WheelBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::DiamondExchange));
    EXPECT_TRUE(IsShown("WheelBtn/Lock"));
    Data().GameNavigationStep = 11;
    Tap("WheelBtn");
    EXPECT_FALSE(IsShown("WheelBtn/Lock"));
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::DiamondExchange, ViewName::LuckyWheel));
}

TEST_F(ExchangeTest, TheShopHintGivesWayToTheExchange) {
    StartWith({{10105, 1}}, 0);
    Popups::Open("ShopTipMessageBox");
    Settle();
    EXPECT_EQ(Play.TextOf("ExchangeBtn"), "Go to Exchange");
    Tap("ExchangeBtn");
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::DiamondExchange));
    Tap("CloseBtn");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

} // namespace
} // namespace Game::Testing
