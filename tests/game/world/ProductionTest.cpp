/*
 * Moves the clock with Pass and checks the gold credited for it. FrequencyProduction pays while
 * the game runs, and OfflineProduction pays for time away. Both are followed here through
 * LastIncProductionTime, which the fixture sets to the present so that only the seconds passed by
 * a test count.
 */
#include "tests/game/WorldTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// No gold, 10 a second, just credited.
class ProductionTest : public WorldTest {
protected:
    ProductionTest() {
        MapOf(1).AddCat(10101, 1);
        Data().Gold = 0;
        Data().LastIncProductionTime = Me().NowTimeStamp;
    }

    static double CreditAfter(int nSeconds) {
        const double before = Data().Gold;
        Pass(nSeconds);
        Me().FrequencyProduction();
        return Data().Gold - before;
    }

    static double EarnOffline(int nSeconds) {
        Pass(nSeconds);
        Me().OfflineProduction();
        // The stamp has to move even when nothing is paid, or the same time could be paid for
        // again.
        EXPECT_EQ(Data().LastIncProductionTime, Me().NowTimeStamp);
        return Me().LastOfflineProduction;
    }
};

TEST_F(ProductionTest, CreditsOneSecondWheneverTheClockHasMovedOn) {
    // Braces evaluate their elements from left to right, which this sequence needs. Four seconds
    // at once still pay 10, and a step back pays 0 but lets the next second pay again.
    EXPECT_THAT((std::vector{CreditAfter(1), CreditAfter(0), CreditAfter(4), CreditAfter(-2), CreditAfter(1),
                             CreditAfter(-3600), CreditAfter(1)}),
                ElementsAre(10, 0, 10, 0, 10, 0, 10))
        << "a clock that goes back stops nothing";
}

TEST_F(ProductionTest, ASpeedUpLastsOneCreditLongerThanItsTime) {
    Me().SpeedUp(2, 3);
    for (const double credit : {20, 20, 20, 20, 10})
        EXPECT_EQ(CreditAfter(1), credit);
}

TEST_F(ProductionTest, SpeedUpsExtendOrMultiplyWithoutOverflowing) {
    Me().SpeedUp(2, 60);
    Me().SpeedUp(3, 60);
    Me().SpeedUp(2, 60);
    // Different ratios multiply, 2 x 3 = 6, while the second speed-up of ratio 2 adds its 60 s to
    // the first.
    EXPECT_EQ(Me().CalcCurRatio(), 6);
    EXPECT_EQ(Me().GetSpeedUpRatioKeepTime(2), 120);
    Me().AddGoldFromSecond(100);
    // 100 s at 10 each: the ratio of 6 does not apply to this gift.
    EXPECT_EQ(Data().Gold, 1000);

    Me().SpeedUp(2, INT_MAX);
    // 2^30 x 2 x 3 does not fit an int, so the ratio stops at INT_MAX, as the time above does.
    Me().SpeedUp(1 << 30, 5);
    EXPECT_EQ(Me().GetSpeedUpRatioKeepTime(2), INT_MAX);
    EXPECT_EQ(Me().CalcCurRatio(), INT_MAX);
}

TEST_F(ProductionTest, TimeAwayIsPaidStretchByStretchUpToTheCap) {
    Me().ReceiveTechFromTechID(2, 1);
    Me().SpeedUp(3, 300);
    Me().SpeedUp(2, 100);
    // Only 600 of the 1000 s are paid: 100 s at 60, 200 s at 30 and 300 s at 10 make 6000 + 6000 +
    // 3000.
    EXPECT_EQ(EarnOffline(1000), 15'000);
    EXPECT_EQ(Data().Gold, 15'000);
    EXPECT_THAT(Data().SpeedUpList, IsEmpty());

    Me().SpeedUp(2, 700);
    EXPECT_EQ(EarnOffline(5000), 12'000);
    // The speed-up also loses just the 600 s that were paid, which leaves 100 of its 700.
    EXPECT_THAT(Data().SpeedUpList, ElementsAre(SpeedUpRatio{2, 100}));
    EXPECT_EQ(EarnOffline(-50), 0) << "the clock was set back";
    EXPECT_EQ(EarnOffline(30), 600);
}

TEST_F(ProductionTest, WithoutTheTechnologyTimeAwayOnlyUsesUpSpeedUps) {
    Me().SpeedUp(2, 100);
    Me().SpeedUp(3, 50);
    Pass(59);
    EXPECT_FALSE(Me().IsOfflineOverTime());
    Pass(1);
    EXPECT_TRUE(Me().IsOfflineOverTime());
    EXPECT_EQ(EarnOffline(0), 0);
    // The 60 s away end the speed-up of 50 s and leave 40 of the other's 100, although they pay
    // nothing.
    EXPECT_THAT(Data().SpeedUpList, ElementsAre(SpeedUpRatio{2, 40}));
}

TEST_F(ProductionTest, ANewPlayerHasNotBeenAway) {
    Me().ReceiveTechFromTechID(2, 1);
    // A stamp of 0 means never credited. Read as a time, it would make a new player seem to have
    // been away since the clock's zero.
    Data().LastIncProductionTime = 0;
    EXPECT_FALSE(Me().IsOfflineOverTime());
    EXPECT_EQ(EarnOffline(100), 0);
}

} // namespace
} // namespace Game::Testing
