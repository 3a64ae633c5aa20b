#include "engine/app/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/services/AdvertService.h"
#include "engine/services/SocialService.h"
#include "engine/services/local/AnalyticsFile.h"
#include "engine/services/local/LocalAdverts.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/flow/sdk/GameSDK.h"
#include "tests/game/LaunchedGameTest.h"

#include <sstream>

namespace Game::Testing {
namespace {

using LocalAdverts::Mode;
using testing::ElementsAre;
using testing::IsEmpty;

/// Rewarded videos that load only when the test says so, and that play at once when shown.
class HeldAdverts : public AdvertService {
public:
    // Load() does nothing, so the request stays open until the test itself calls On.Loaded().
    // Showing is only counted, and the test ends it with On.Closed().
    struct Held : Advert {
        void Load() override {}
        void Show() override { ++Shows; }
        // Drops the callbacks, so nothing can be reported through a disposed advert.
        void Dispose() override { On = {}; }
        int Shows = 0;
    };

    Ptr<Advert> Create(AdvertKind nKind, const std::string&, Handle<SceneObject>) override {
        // Other kinds get an advert too, but are not kept in Made, so its size counts rewarded
        // videos only.
        if (nKind != AdvertKind::RewardedVideo)
            return std::make_shared<Held>();
        // The list and the game share ownership, which lets the test fire callbacks on the very
        // object the game holds.
        return Made.emplace_back(std::make_shared<Held>());
    }

    std::vector<Ptr<Held>> Made;
};

class ServicesTest : public LaunchedGameTest {
protected:
    /// The names of the events so far that went to that service and start with the prefix.
    static std::vector<std::string> Events(std::string_view rPrefix, std::string_view rService = "attribution") {
        std::vector<std::string> names;
        std::istringstream lines(Files::ReadText(Paths::DataFolder() / AnalyticsFile::FileName));
        // Each line holds a time, a service, a name and then values. The three reads take the
        // first words, and getline in the loop's step drops the rest, so values with spaces cannot
        // shift the next line.
        for (std::string time, service, name, values; lines >> time >> service >> name; std::getline(lines, values))
            if (service == rService && name.starts_with(rPrefix))
                names.push_back(name);
        // The file is read anew on each call and covers everything logged so far, so expected
        // lists grow within a test.
        return names;
    }

    static bool IsShown(std::string_view rPath) { return static_cast<bool>(Scene::Current().Find(rPath)); }

    GameSDK::Outcome Note() {
        // Captures the fixture, so the callback must not run after the test has ended.
        return [this](bool bSucceeded) { mOutcomes.push_back(bSucceeded); };
    }

    std::vector<bool> TakeOutcomes() { return std::exchange(mOutcomes, {}); }

    void CloseAdvert() {
        // The close button appears some time after the card, so tapping without this wait could
        // come too early.
        Play.Until("AdvertCard/Close");
        Play.Tap("AdvertCard/Close");
    }

    /// Gets the launch's first request over with; the next advert is then loaded.
    void WarmUp() {
        // Passes no callback, so the warm-up leaves nothing in mOutcomes for the test's own
        // checks.
        GameSDK::Instance().AdShow("First", nullptr);
        CloseAdvert();
    }

private:
    std::vector<bool> mOutcomes;
};

TEST_F(ServicesTest, TheFirstVideoWaitsUnderTheOverlayForItsAdvertAndPlaysWithoutAToast) {
    LocalAdverts::SetMode(Mode::Validated);
    GameSDK::Instance().AdShow("SpeedUp", Note());
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    EXPECT_TRUE(IsShown("__globalsRoot/Wait"));
    Play.Until("AdvertCard");
    EXPECT_FALSE(IsShown("Toast"));
    CloseAdvert();
    // In Validated mode one viewing reports success twice, to the callback as well as in the log
    // below.
    EXPECT_THAT(TakeOutcomes(), ElementsAre(true, true));
    EXPECT_THAT(Events("advideo"),
                ElementsAre("advideo_start_SpeedUp", "advideo_SpeedUp_success", "advideo_SpeedUp_success"));
    EXPECT_FALSE(IsShown("__globalsRoot/Wait"));
    // Longer than the time-out, which would fail the request now if it were still running.
    Play.Wait(6);
    EXPECT_FALSE(IsShown("Toast")) << "its time-out has nothing left to end";
    EXPECT_FALSE(IsShown("AdvertCard")) << "the next one is loaded, not shown";
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
}

TEST_F(ServicesTest, AFirstVideoThatNeverLoadsFailsOnceByItsTimeOut) {
    LocalAdverts::SetMode(Mode::NoFill);
    GameSDK::Instance().AdShow("SpeedUp", Note());
    Play.Wait(4.9);
    EXPECT_TRUE(IsShown("__globalsRoot/Wait"));
    EXPECT_FALSE(IsShown("Toast"));
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    // 4.9 + 0.3 = 5.2 seconds, just past the limit. The two waits pin the time-out between these
    // values.
    Play.Wait(0.3);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    EXPECT_EQ(Play.TextOf("Toast/Box/Text"), "The video isn't ready yet.");
    EXPECT_FALSE(IsShown("__globalsRoot/Wait"));

    // The next request starts a new load, which can succeed.
    LocalAdverts::SetMode(Mode::Ok);
    GameSDK::Instance().AdShow("SpeedUp", Note());
    CloseAdvert();
    EXPECT_THAT(TakeOutcomes(), ElementsAre(true));
}

TEST_F(ServicesTest, AnAdvertThatLoadsAfterTheTimeOutWaitsForTheNextRequest) {
    const auto adverts = std::make_shared<HeldAdverts>();
    // Must be installed before the first request, so that the game creates its video here.
    AdvertService::Install(adverts);
    // 5.2 is past the time-out and 4.95 just within it, but so close that the request still fails.
    // In both cases the loaded advert stays unshown until the next request.
    for (const double loadedAfter : {5.2, 4.95}) {
        SCOPED_TRACE(loadedAfter);
        GameSDK::Instance().AdShow("SpeedUp", Note());
        ASSERT_EQ(adverts->Made.size(), 1u);
        // Holds its own reference, as the entry is erased from the list at the end of the round.
        const Ptr<HeldAdverts::Held> advert = adverts->Made.front();
        Play.Wait(loadedAfter);
        advert->On.Loaded();
        Play.Wait(1);
        EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
        EXPECT_EQ(advert->Shows, 0) << "the player was told that no video comes";

        GameSDK::Instance().AdShow("SpeedUp", Note());
        EXPECT_EQ(advert->Shows, 1);
        advert->On.Closed();
        EXPECT_THAT(TakeOutcomes(), ElementsAre(true));
        // Makes the next round's advert the front one again and keeps the expected size at 1.
        adverts->Made.erase(adverts->Made.begin());
        // The failure's toast must be gone before the next round starts.
        Play.UntilGone("Toast");
    }
}

TEST_F(ServicesTest, ASecondRequestWhileTheFirstWaitsTakesOverItsVideo) {
    GameSDK::Instance().AdShow("TurnTable", Note());
    std::vector<bool> secondOutcomes;
    // A list of its own tells which of the two callbacks was called.
    GameSDK::Instance().AdShow("SpeedUp", [&secondOutcomes](bool bSucceeded) { secondOutcomes.push_back(bSucceeded); });
    Play.Until("AdvertCard");
    CloseAdvert();
    Play.Wait(6);
    EXPECT_THAT(TakeOutcomes(), IsEmpty()) << "a request still pending loses its callback";
    EXPECT_THAT(secondOutcomes, ElementsAre(true));
    EXPECT_FALSE(IsShown("AdvertCard")) << "one video serves both";
    EXPECT_FALSE(IsShown("Toast"));
    EXPECT_FALSE(IsShown("__globalsRoot/Wait"));
}

TEST_F(ServicesTest, AVideoPausesTheGameAndDoesNotTimeOutWhileItShows) {
    WarmUp();
    // The binding is not removed here and may outlive the test body, so the counter is shared with
    // the lambda instead of being captured by reference.
    const auto pauseCount = std::make_shared<int>();
    EventManager::Instance().Binding(GameEvent::GAME_PAUSE, [pauseCount](const EventArg&) { ++*pauseCount; });
    GameSDK::Instance().AdShow("TurnTable", Note());
    EXPECT_EQ(*pauseCount, 1);
    Play.Wait(2.5);
    EXPECT_FALSE(IsShown("AdvertCard/Close"));
    // The video has now been up for about 12.5 seconds, far beyond the time-out, and must still
    // end in success.
    Play.Wait(10);
    CloseAdvert();
    Play.Wait(6);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(true));
    EXPECT_FALSE(IsShown("__globalsRoot/Wait"));
}

TEST_F(ServicesTest, WithoutFillTheRequestTimesOutOnce) {
    WarmUp();
    LocalAdverts::SetMode(Mode::NoFill);
    GameSDK::Instance().AdShow("SpeedUp", Note());
    Play.Wait(4.9);
    EXPECT_TRUE(IsShown("__globalsRoot/Wait"));
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    Play.Wait(0.3);
    EXPECT_FALSE(IsShown("__globalsRoot/Wait"));
    // Outlasts a second time-out, so the single false below also shows that the failure is not
    // repeated.
    Play.Wait(6);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
}

TEST_F(ServicesTest, AnAbortedVideoGivesNoReward) {
    WarmUp();
    LocalAdverts::SetMode(Mode::Aborted);
    GameSDK::Instance().AdShow("SpeedUp", Note());
    // Nobody taps Close here: an aborted video ends by itself.
    Play.UntilGone("AdvertCard");
    Play.Wait(6);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    EXPECT_FALSE(IsShown("__globalsRoot/Wait"));
}

TEST_F(ServicesTest, InterstitialsKeepAHundredSecondsApart) {
    int endCount = 0;
    const auto showAfter = [&](double fSeconds) {
        // Moves the game's clock by the given step without running the game's frames, so long gaps
        // cost nothing.
        Time::BeginFrame(fSeconds);
        GameSDK::Instance().ShowInterstitialAd([&endCount] { ++endCount; });
        return IsShown("AdvertCard");
    };
    Play.RunFrame();
    EXPECT_FALSE(showAfter(99));
    // 99 + 2 = 101 seconds, past the minimum gap of a hundred.
    EXPECT_TRUE(showAfter(2));
    // A refused request calls back at once, a shown advert only when it is closed. So the count is
    // 1 from the refusal and becomes 2 after closing.
    EXPECT_EQ(endCount, 1);
    CloseAdvert();
    EXPECT_EQ(endCount, 2);
    EXPECT_FALSE(showAfter(90));
    // Refused requests leave no event: of three so far, only the one shown is logged.
    EXPECT_THAT(Events("interstitial"), ElementsAre("interstitial_start", "interstitial_success"));
    EXPECT_TRUE(showAfter(10));
}

TEST_F(ServicesTest, AShareReportsOneOutcomeWhenItIsKnown) {
    Play.GetWindow();
    GameSDK::Instance().Share(Note());
    Play.Wait(1);
    // The dialog is still open, so neither success nor failure may be reported yet.
    EXPECT_THAT(TakeOutcomes(), IsEmpty());
    Play.Tap("ShareDialog/Panel/Cancel");
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    EXPECT_FALSE(IsShown("Toast"));

    // One that has not been initialized yet.
    SocialService::Install(SocialService::MakeLocal());
    GameSDK::Instance().Share(Note());
    Play.Wait(1);
    Play.Tap("ShareDialog/Panel/Copy");
    EXPECT_FALSE(IsShown("ShareDialog"));
    EXPECT_THAT(TakeOutcomes(), ElementsAre(true));
    EXPECT_THAT(Application::Clipboard(), testing::EndsWith(":90/mossgrove"));
    // Holds the events of both shares, the cancelled one first.
    EXPECT_THAT(Events("share"), ElementsAre("share_start", "share_fail", "share_start", "share_success"));
    EXPECT_EQ(Play.TextOf("Toast/Box/Text"), "Link copied.");
    Play.Wait(2);
    EXPECT_FALSE(IsShown("Toast")) << "a short one";
}

TEST_F(ServicesTest, DayEventsComeOnceOnTheirCalendarDay) {
    using namespace std::chrono_literals;
    const auto startAfter = [this](std::chrono::minutes rAbsence) {
        // The clock moves before the restart, so the launch already sees the new date. Absences
        // add up over the calls.
        Time::SetLocalNow(Time::LocalNow() + rAbsence);
        Play.Restart();
        Play.UntilGone("LoadingView");
        return Events("game_start_d");
    };
    // Days are counted by date, the first launch being day 1. It happens around noon: 11:59 hours
    // later is still that day, and two minutes more cross midnight into day 2. Another hour
    // changes nothing, four days lead to day 6, and one more to day 7.
    EXPECT_THAT(startAfter(11h + 59min), IsEmpty());
    EXPECT_THAT(startAfter(2min), ElementsAre("game_start_d2"));
    EXPECT_THAT(startAfter(1h), ElementsAre("game_start_d2"));
    EXPECT_THAT(startAfter(4 * 24h), ElementsAre("game_start_d2"));
    EXPECT_THAT(startAfter(24h), ElementsAre("game_start_d2", "game_start_d7"));
    // The social service gets the same two events as the attribution service.
    EXPECT_THAT(Events("game_start", "social"), ElementsAre("game_start_d2", "game_start_d7"));
}

} // namespace
} // namespace Game::Testing
