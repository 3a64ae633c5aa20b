/*
 * Runs the same three tests on each screen that pays for a video, with a table row saying how to
 * open it, what to tap and how to count its payments. The counts are worked out from the player's
 * record rather than from calls, so a double payment shows as 2. LocalAdverts decides how the
 * video ends, and its mode has to be set before the button is tapped.
 */
#include "engine/services/local/LocalAdverts.h"
#include "game/flow/tables/Parameter.h"
#include "game/flow/tables/RofRows.h"
#include "tests/game/screens/ScreenTest.h"
#include "ui/view/ViewManager.h"

namespace Game::Testing {
namespace {

using LocalAdverts::Mode;

constexpr int AwaySeconds = 3000;

/// A screen that pays for a video.
struct Offer {
    const char* Name;
    /// The main panel's button that opens it; none for the offline earnings.
    const char* Opener;
    const char* View;
    const char* VideoButton;
    /// How often it has paid, read from the player's record.
    int (*Payments)(const PlayerData&);
};

/// How many grants of at most that many seconds it takes to make up the running speed-ups.
int SpeedUpGrants(const PlayerData& rData, int nSeconds) {
    // Rounds up, so a grant that has partly run down still counts as one. With 120 a grant, 95
    // seconds left give 214 / 120 = 1 and 240 give 359 / 120 = 2.
    int count = 0;
    for (const SpeedUpRatio& speedUp : rData.SpeedUpList)
        count += (speedUp.Time + nSeconds - 1) / nSeconds;
    return count;
}

int TreasuresTaken(const PlayerData& rData) {
    // A box prize holds four boxes, and the longest speed-up prize lasts 120 seconds.
    return static_cast<int>(rData.SuperBox.size()) / 4 + SpeedUpGrants(rData, 120);
}

int SpeedUpsBought(const PlayerData& rData) {
    return SpeedUpGrants(rData, 150);
}

/// At one gold a second.
int Doublings(const PlayerData& rData) {
    // The plain earnings of 3000 give 0 and doubled ones of 6000 give 1. Whole division ignores a
    // few seconds' surplus.
    return static_cast<int>(rData.Gold) / AwaySeconds - 1;
}

int SpinsSpent(const PlayerData& rData) {
    // What counts here is the spins missing from the daily allowance.
    return ValueOf(Parameter::DailySpins) - rData.TurnTableCount;
}

const Offer Offers[] = {
    {"TreasureBox", "BoxBtn", ViewName::TreasureBox, "VideoBtn", TreasuresTaken},
    {"SpeedUp", "SpeedUpBtn", ViewName::SpeedUp, "VideoBtn", SpeedUpsBought},
    {"OfflineEarnings", nullptr, ViewName::OfflineEarnings, "VideoBtn", Doublings},
    {"LuckyWheel", "TurnPlateBtn", ViewName::LuckyWheel, "SpinBtn", SpinsSpent},
};

class VideoRewardsTest : public ScreenTest, public testing::WithParamInterface<Offer> {
protected:
    VideoRewardsTest() {
        StartWith({{10105, 1}}, 0);
        Data().TechList = {{RofTechRow::OfflineTechID, 1}};
        // This has to follow StartWith, which sets production to zero. Doublings relies on the
        // rate of exactly 1.
        Me().StageMgr.FindMap(1, 1)->ProductionPS = 1;
        if (GetParam().Opener)
            Play.Tap(GetParam().Opener);
        else
            Play.Away(AwaySeconds);
        Settle();
    }

    void AskFor(Mode nOutcome) {
        LocalAdverts::SetMode(nOutcome);
        // Taps through Play and not through Tap, which would wait as well. A test can thus act
        // right after asking, such as closing the screen.
        Play.Tap(GetParam().VideoButton);
    }

    void ExpectPayments(int nCount) {
        constexpr double LongerThanASpinOrATimeOut = 5.5;
        Play.Wait(LongerThanASpinOrATimeOut);
        EXPECT_EQ(GetParam().Payments(Data()), nCount);
        // The speed-up panel is the one screen here that pays without a gift pop-up. The
        // string_view makes this compare the text and not the pointers.
        const bool showsGift = GetParam().View != std::string_view(ViewName::SpeedUp);
        EXPECT_EQ(std::ranges::count(OpenPopups(), ViewName::Gift), showsGift ? nCount : 0);
    }
};

TEST_P(VideoRewardsTest, FailedVideosPayNothingAndLeaveTheOfferStanding) {
    AskFor(Mode::NoFill);
    ExpectPayments(0);
    AskFor(Mode::Aborted);
    Play.Until("AdvertCard");
    Play.UntilGone("AdvertCard");
    ExpectPayments(0);
    AskFor(Mode::Ok);
    WatchAdvert();
    ExpectPayments(1);
}

TEST_P(VideoRewardsTest, AVideoThatReportsSuccessTwicePaysOnce) {
    AskFor(Mode::Validated);
    WatchAdvert();
    ExpectPayments(1);
}

TEST_P(VideoRewardsTest, AVideoThatOutlastsItsScreenStillPays) {
    AskFor(Mode::Ok);
    // The screen is taken away before its video is closed, so the payment cannot depend on the
    // screen still being open.
    ViewManager::Instance().Pop();
    WatchAdvert();
    ExpectPayments(1);
}

INSTANTIATE_TEST_SUITE_P(Screens, VideoRewardsTest, testing::ValuesIn(Offers),
                         [](const auto& rInfo) { return rInfo.param.Name; });

} // namespace
} // namespace Game::Testing
