/*
 * Plays the lucky wheel from the tap that opens it to the gift that ends a spin. A spin starts
 * with a tap on SpinBtn and an advert watched to its end, and is over once the gift has been
 * tapped away. The spins left live in TurnTableCount and the day they belong to in
 * TurnTableDateTime, so the day tests move the clock and read the count that the wheel shows.
 */
#include "engine/base/Random.h"
#include "game/flow/Ticks.h"
#include "game/screens/wheel/Wheel.h"
#include "tests/game/screens/ScreenTest.h"
#include "tools/drive/Inspection.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int SecondsPerHour = 3600;

class LuckyWheelTest : public ScreenTest {
protected:
    // Each test starts with the wheel already open; a test that restarts the game or closes the
    // wheel has to tap TurnPlateBtn again.
    LuckyWheelTest() {
        StartWith({{10105, 1}}, 0);
        Tap("TurnPlateBtn");
    }

    void StartSpin() {
        Play.Tap("SpinBtn");
        WatchAdvert();
    }

    void FinishSpin() {
        Play.Until(ViewName::Gift);
        Settle();
        Tap("GiftName");
    }

    /// By where things are drawn, so that a template laid out wrongly shows.
    std::string LabelUnderPointer() const {
        // The slot whose label lies nearest to the pointer counts as the one pointed at, so a disc
        // that stops at a wrong angle yields another prize's name.
        const Vec2 pointer = Play.CenterOf("Wheel/Pointer");
        const auto distance = [pointer](const Handle<SceneObject>& rSlot) {
            return glm::distance(pointer, Drive::WindowRect(*rSlot->Find("Label")).value().Center());
        };
        return TextOf(std::ranges::min(Play.Get("Wheel/Disc")->Children(), {}, distance));
    }

    std::string SpinsShown() const { return Play.TextOf("Spins/Pill"); }

    /// The first seed whose first draw is that prize.
    static std::uint32_t SeedFor(int nPrize) {
        // Makes the same single draw as a spin: a roll below the total weight, turned into a prize
        // index. The loop has no upper bound, so an index that no roll yields would keep it
        // running.
        const std::vector<int> weights = Wheel::WeightsOf(Wheel::MakePrizes());
        for (std::uint32_t seed = 0;; ++seed) {
            Random::Seed(seed);
            if (Wheel::RandomAwardByProb(weights, Random::Range(0, Wheel::TotalWeight(weights))) == nPrize)
                return seed;
        }
    }
};

TEST_F(LuckyWheelTest, EachPrizeIsTheOneUnderThePointer) {
    // In the order of the prize indices, since the position in this table is what SeedFor gets. A
    // field left out means that the prize gives nothing of that kind.
    const struct {
        const char* Label;
        int Diamonds = 0, GoldHours = 0, Ratio = 1;
        std::size_t Boxes = 0;
    } prizes[] = {
        {.Label = "30 diamonds", .Diamonds = 30}, {.Label = "12 h of gold", .GoldHours = 12},
        {.Label = "8 h of gold", .GoldHours = 8}, {.Label = "20 diamonds", .Diamonds = 20},
        {.Label = "Gold ×5", .Ratio = 5},         {.Label = "10 diamonds", .Diamonds = 10},
        {.Label = "Super boxes", .Boxes = 4},     {.Label = "Gold ×3", .Ratio = 3},
    };
    // At one gold a second, 12 h are 43,200 gold. Dividing by 3600 gives 12 again and drops the
    // few coins earned meanwhile.
    Me().StageMgr.FindMap(1, 1)->ProductionPS = 1;
    // The loop spins eight times, while a new day brings only five spins.
    Data().TurnTableCount = Wheel::SlotCount;
    for (int position = 0; const auto& prize : prizes) {
        SCOPED_TRACE(prize.Label);
        Data().Diamond = 0;
        Data().Gold = 0;
        // Otherwise the ×5 of the fifth prize would still be running when the later ones are
        // checked.
        Data().SpeedUpList.clear();
        Data().SuperBox.clear();
        Play.Tap("SpinBtn");
        Play.Until("AdvertCard/Close");
        // Seeded only once the advert can be closed, so that random draws made while it came up do
        // not use up the one meant for the prize.
        Random::Seed(SeedFor(position++));
        WatchAdvert();
        Play.Until(ViewName::Gift);
        Settle();

        EXPECT_EQ(LabelUnderPointer(), prize.Label);
        EXPECT_EQ(Play.TextOf("GiftName"), prize.Label);
        EXPECT_EQ(Data().Diamond, prize.Diamonds);
        EXPECT_EQ(static_cast<int>(Data().Gold) / SecondsPerHour, prize.GoldHours);
        EXPECT_EQ(Data().SuperBox.size(), prize.Boxes);
        EXPECT_EQ(Me().CalcCurRatio(), prize.Ratio);
        // A prize without a speed-up asks for ratio 1, which must have no time left.
        EXPECT_NEAR(Me().GetSpeedUpRatioKeepTime(static_cast<float>(prize.Ratio)), prize.Ratio > 1 ? 120 : 0, 1);
        Tap("GiftName");
    }
}

TEST_F(LuckyWheelTest, EachPrizeWinsItsShareOfTheRolls) {
    const std::vector<int> weights = Wheel::WeightsOf(Wheel::MakePrizes());
    std::vector<int> wins(weights.size());
    // Takes each possible roll once, so the counts are exact and need no random numbers.
    for (int roll = 0; roll < Wheel::TotalWeight(weights); ++roll)
        ++wins.at(Wheel::RandomAwardByProb(weights, roll));
    // The sum is 950, so the first prize, 30 diamonds, comes up in 40 of 950 rolls, about 4.2 %.
    EXPECT_THAT(wins, ElementsAre(40, 80, 80, 100, 150, 150, 150, 200));
}

TEST_F(LuckyWheelTest, ATurningWheelNeitherClosesNorAsksForAnotherVideo) {
    // The disc is still turning after this, so both taps that follow must go unheeded.
    StartSpin();
    Tap("SpinBtn");
    Tap("CloseBtn");
    EXPECT_FALSE(IsShown("AdvertCard"));
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::LuckyWheel));
    FinishSpin();
    EXPECT_EQ(SpinsShown(), "4");
    Tap("CloseBtn");
    EXPECT_THAT(OpenPopups(), IsEmpty());
}

TEST_F(LuckyWheelTest, SpentSpinsComeBackOnlyAfterMidnight) {
    Data().TurnTableCount = 1;
    StartSpin();
    FinishSpin();
    EXPECT_FALSE(IsShown("SpinBtn/Free"));

    Play.Restart();
    Play.Until("TurnPlateBtn");
    Play.Wait(2);
    Tap("TurnPlateBtn");
    // From noon: to yesterday, where the day of the last spin, now ahead, counts as today; and then to ten minutes
    // before that day's midnight.
    for (const int seconds : {-24 * SecondsPerHour, 12 * SecondsPerHour - 600}) {
        Play.Away(seconds);
        Tap("SpinBtn");
        EXPECT_FALSE(IsShown("AdvertCard"));
        EXPECT_TRUE(IsShown("SpinBtn/Tomorrow"));
        EXPECT_EQ(SpinsShown(), "0");
    }

    // The two moves above lead from noon to 23:50 of the day before, so these 600 s reach
    // midnight. The count is full again, and the spin just started leaves 4 of 5.
    Play.Away(600);
    StartSpin();
    EXPECT_EQ(SpinsShown(), "4");
    EXPECT_TRUE(IsShown("SpinBtn/Free"));
    FinishSpin();

    Tap("CloseBtn");
    Play.Away(24 * SecondsPerHour);
    Tap("TurnPlateBtn");
    EXPECT_EQ(SpinsShown(), "5");
}

TEST_F(LuckyWheelTest, ADayAheadOfTodayCountsAsTodaySoTheSpinsComeBackTomorrow) {
    // As a save from a machine whose clock was ahead.
    Data().TurnTableCount = 0;
    // The saved day lies five days ahead, yet the spins must be back at the next midnight, 12 h
    // after noon, and not after five days.
    Data().TurnTableDateTime = Ticks::Today() + 5 * Ticks::PerDay;
    Data().SetDirty();
    Play.Restart();
    Play.Until("TurnPlateBtn");
    Play.Wait(2);
    Tap("TurnPlateBtn");
    EXPECT_EQ(SpinsShown(), "0");
    Tap("CloseBtn");
    Play.Away(12 * SecondsPerHour);
    Tap("TurnPlateBtn");
    EXPECT_EQ(SpinsShown(), "5");
}

TEST_F(LuckyWheelTest, MidnightDuringTheVideoForfeitsNoSpins) {
    Data().TurnTableCount = 1;
    Play.Tap("SpinBtn");
    Play.Until("AdvertCard");
    Play.Away(12 * SecondsPerHour);
    WatchAdvert();
    // The new day's five spins less this one. Taken from the old day's last spin, the count would
    // be 0.
    EXPECT_EQ(SpinsShown(), "4");
}

} // namespace
} // namespace Game::Testing
