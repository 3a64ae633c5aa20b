#include "engine/app/Application.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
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

class ServicesTest : public LaunchedGameTest {
protected:
    /// The names of the events so far that went to that service and start with the prefix.
    static std::vector<std::string> Events(std::string_view rPrefix, std::string_view rService = "attribution") {
        std::vector<std::string> names;
        std::istringstream lines(Files::ReadText(Paths::DataFolder() / AnalyticsFile::FileName));
        for (std::string time, service, name, values; lines >> time >> service >> name; std::getline(lines, values))
            if (service == rService && name.starts_with(rPrefix))
                names.push_back(name);
        return names;
    }

    static bool IsShown(std::string_view rPath) { return static_cast<bool>(Scene::Current().Find(rPath)); }

    GameSDK::Outcome Note() {
        return [this](bool bSucceeded) { mOutcomes.push_back(bSucceeded); };
    }

    std::vector<bool> TakeOutcomes() { return std::exchange(mOutcomes, {}); }

    void CloseAdvert() {
        Play.Until("AdvertCard/Close");
        Play.Tap("AdvertCard/Close");
    }

    /// Gets the launch's first request over with; the next advert is then loaded.
    void WarmUp() {
        GameSDK::Instance().AdShow("First", nullptr);
        CloseAdvert();
        Play.UntilGone("Toast");
    }

private:
    std::vector<bool> mOutcomes;
};

TEST_F(ServicesTest, TheFirstVideoFailsAtOnceAndThenPlays) {
    LocalAdverts::SetMode(Mode::Validated);
    GameSDK::Instance().AdShow("SpeedUp", Note());
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    EXPECT_EQ(Play.TextOf("Toast/Box/Text"), "The video isn't ready yet.");
    CloseAdvert();
    EXPECT_THAT(TakeOutcomes(), ElementsAre(true, true));
    EXPECT_THAT(Events("advideo"), ElementsAre("advideo_start_SpeedUp", "advideo_SpeedUp_fail",
                                               "advideo_SpeedUp_success", "advideo_SpeedUp_success"));
    Play.Wait(6);
    EXPECT_FALSE(IsShown("AdvertCard")) << "the next one is loaded, not shown";
}

TEST_F(ServicesTest, TheFirstVideosToastReadsAboveTheCardAndIsGoneBeforeTheCardCanClose) {
    GameSDK::Instance().AdShow("TurnTable", Note());
    Play.Until("AdvertCard");
    // The canvas draws in the order of its tree, so what comes later in it lies on top.
    std::vector<std::string> order;
    const std::function<void(const SceneObject&)> visit = [&order, &visit](const SceneObject& rObject) {
        order.push_back(rObject.Name());
        for (const Ptr<SceneObject>& child : rObject.ChildList())
            visit(*child);
    };
    visit(*Play.Get("RootCanvas"));
    EXPECT_GT(std::ranges::find(order, "Toast"), std::ranges::find(order, "AdvertCard"));
    EXPECT_GT(Play.Get("Toast")->GetComponent<CanvasGroup>()->Alpha, 0.9f);

    Play.Until("AdvertCard/Close");
    EXPECT_FALSE(IsShown("Toast")) << "it faded while the card stopped game time";
    CloseAdvert();
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false, true));
    EXPECT_FALSE(IsShown("Toast"));
}

TEST_F(ServicesTest, AVideoPausesTheGameAndDoesNotTimeOutWhileItShows) {
    WarmUp();
    const auto pauseCount = std::make_shared<int>();
    EventManager::Instance().Binding(GameEvent::GAME_PAUSE, [pauseCount](const EventArg&) { ++*pauseCount; });
    GameSDK::Instance().AdShow("TurnTable", Note());
    EXPECT_EQ(*pauseCount, 1);
    Play.Wait(2.5);
    EXPECT_FALSE(IsShown("AdvertCard/Close"));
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
    Play.Wait(6);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
}

TEST_F(ServicesTest, AnAbortedVideoGivesNoReward) {
    WarmUp();
    LocalAdverts::SetMode(Mode::Aborted);
    GameSDK::Instance().AdShow("SpeedUp", Note());
    Play.UntilGone("AdvertCard");
    Play.Wait(6);
    EXPECT_THAT(TakeOutcomes(), ElementsAre(false));
    EXPECT_FALSE(IsShown("__globalsRoot/Wait"));
}

TEST_F(ServicesTest, InterstitialsKeepAHundredSecondsApart) {
    int endCount = 0;
    const auto showAfter = [&](double fSeconds) {
        Time::BeginFrame(fSeconds);
        GameSDK::Instance().ShowInterstitialAd([&endCount] { ++endCount; });
        return IsShown("AdvertCard");
    };
    Play.RunFrame();
    EXPECT_FALSE(showAfter(99));
    EXPECT_TRUE(showAfter(2));
    EXPECT_EQ(endCount, 1);
    CloseAdvert();
    EXPECT_EQ(endCount, 2);
    EXPECT_FALSE(showAfter(90));
    EXPECT_THAT(Events("interstitial"), ElementsAre("interstitial_start", "interstitial_success"));
    EXPECT_TRUE(showAfter(10));
}

TEST_F(ServicesTest, AShareReportsOneOutcomeWhenItIsKnown) {
    Play.GetWindow();
    GameSDK::Instance().Share(Note());
    Play.Wait(1);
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
    EXPECT_THAT(Events("share"), ElementsAre("share_start", "share_fail", "share_start", "share_success"));
    EXPECT_EQ(Play.TextOf("Toast/Box/Text"), "Link copied.");
    Play.Wait(2);
    EXPECT_FALSE(IsShown("Toast")) << "a short one";
}

TEST_F(ServicesTest, DayEventsComeOnceOnTheirCalendarDay) {
    using namespace std::chrono_literals;
    const auto startAfter = [this](std::chrono::minutes rAbsence) {
        Time::SetLocalNow(Time::LocalNow() + rAbsence);
        Play.Restart();
        Play.UntilGone("LoadingView");
        return Events("game_start_d");
    };
    EXPECT_THAT(startAfter(11h + 59min), IsEmpty());
    EXPECT_THAT(startAfter(2min), ElementsAre("game_start_d2"));
    EXPECT_THAT(startAfter(1h), ElementsAre("game_start_d2"));
    EXPECT_THAT(startAfter(4 * 24h), ElementsAre("game_start_d2"));
    EXPECT_THAT(startAfter(24h), ElementsAre("game_start_d2", "game_start_d7"));
    EXPECT_THAT(Events("game_start", "social"), ElementsAre("game_start_d2", "game_start_d7"));
}

} // namespace
} // namespace Game::Testing
