/*
 * Checks what an absence pays: production times the seconds away, up to the hour that the
 * technology allows. Leave empties the gold, moves the clock and lets the pop-up come, so the gold
 * read afterwards is what the absence brought.
 */
#include "game/flow/tables/RofRows.h"
#include "tests/game/screens/ScreenTest.h"

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class OfflineEarningsTest : public ScreenTest {
protected:
    static constexpr double GoldPerSecond = 1000;
    /// What the cats earn while the test looks on.
    static constexpr double Slack = 10 * GoldPerSecond;

    /// The technology allows an hour.
    OfflineEarningsTest() {
        StartWith({{10101, 1}}, 0);
        Data().TechList = {{RofTechRow::OfflineTechID, 1}};
        Me().StageMgr.FindMap(1, 1)->ProductionPS = GoldPerSecond;
    }

    // A negative number sets the clock back.
    void Leave(double fSeconds) {
        Data().Gold = 0;
        Play.Away(fSeconds);
        Settle();
    }
};

TEST_F(OfflineEarningsTest, EachAbsencePaysUpToTheCapAndCollectingAddsNothing) {
    // 1500 s at 1000 a second give 1.5 million. The 90,000 s of the second case are cut to 3600 s
    // and give 3.6 million.
    const std::tuple<int, double, const char*> cases[] = {{1500, 1.5e6, "+1.50M"}, {90'000, 3.6e6, "+3.60M"}};
    for (const auto& [seconds, gold, text] : cases) {
        Leave(seconds);
        EXPECT_EQ(Play.TextOf("Earned/Amount"), text);
        Tap("CollectBtn");
        EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Gift));
        EXPECT_EQ(Play.TextOf("GiftName"), text);
        EXPECT_NEAR(Data().Gold, gold, Slack);
        Tap("GiftName");
    }
}

TEST_F(OfflineEarningsTest, AVideoDoublesTheAmountOnShowEvenAfterAnotherAbsence) {
    Leave(9000);
    Leave(100);
    // The gold paid on return is removed, so only the video's share is counted: another 3.6
    // million, while the gift names the doubled 7.2 million.
    Data().Gold = 0;
    Tap("VideoBtn");
    WatchAdvert();
    EXPECT_THAT(OpenPopups(), ElementsAre(ViewName::Gift));
    EXPECT_EQ(Play.TextOf("GiftName"), "+7.20M");
    EXPECT_NEAR(Data().Gold, 3.6e6, Slack);
}

TEST_F(OfflineEarningsTest, NothingIsPaidForAClockSetBackOrWithoutTheTechnology) {
    Leave(-9000);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_NEAR(Data().Gold, 0, Slack);
    Data().TechList.clear();
    Leave(9000);
    EXPECT_THAT(OpenPopups(), IsEmpty());
    EXPECT_NEAR(Data().Gold, 0, Slack);
}

} // namespace
} // namespace Game::Testing
