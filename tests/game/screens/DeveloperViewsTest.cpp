/*
 * Drives the developer console and a few views opened by name, and checks what they change. Run
 * opens the console with F1, types one line, presses RunBtn and closes it again, so a command
 * takes the same path as one entered by hand. Results are read from the save, the screen and the
 * captured log, where an accepted line leaves one "ok!". Open serves the other views and keeps the
 * game running until the view is there.
 */
#include "game/world/tutorial/GameNavigation.h"
#include "tests/game/screens/ScreenTest.h"
#include "tests/support/LogCapture.h"
#include "ui/view/ViewManager.h"

namespace Game::Testing {
namespace {

using Orvane::Testing::LogCapture;
using Orvane::Testing::TookErrors;
using testing::ElementsAre;

class DeveloperViewsTest : public ScreenTest {
protected:
    /// In a console of its own, which must start empty and keep the line.
    void Run(const std::string& rLine) {
        Play.Strike(Key::F1);
        Settle();
        EXPECT_EQ(Play.TextOf("CommandField/Text"), "");
        Play.Tap("CommandField");
        Play.Type(rLine);
        Play.Tap("RunBtn");
        EXPECT_EQ(Play.TextOf("CommandField/Text"), rLine);
        Play.Tap("GMView/Panel/CloseBtn");
        EXPECT_FALSE(IsShown("GMView"));
    }

    static auto OkCount() { return std::ranges::count(LogCapture::Current().Lines(), "ok!"); }

    // Keeps the game running until the opening task is done, and only then reads its result. The
    // callback, if given, goes to the view manager with the request.
    Ptr<View> Open(const std::string& rViewName, ViewCallback rOpened = nullptr) {
        const Task<Ptr<View>> opening =
            ViewManager::Instance().OpenAsync(rViewName, View::State::Popup, std::move(rOpened));
        Play.Until([&opening] { return opening.IsDone(); }, rViewName);
        return opening.Result();
    }
};

TEST_F(DeveloperViewsTest, TheConsoleChangesThePurse) {
    StartWith({{10101, 1}}, 7);
    Run("addgold=2500.5");
    Run("adddia=9");
    EXPECT_EQ(Data().Gold, 2507.5);
    EXPECT_EQ(Play.TextOf("Diamonds/Amount"), "9");
    for (const char* line : {"resetgold", "resetdia", "resetturn", "addspeed=3=60", "addsbox", ""})
        Run(line);
    EXPECT_EQ(std::tie(Data().Gold, Data().Diamond, Data().TurnTableCount), std::tuple(0, 0, 10));
    EXPECT_TRUE(IsShown("SpeedX3"));
    EXPECT_THAT(Data().SuperBox, ElementsAre(10101));
    // Two purse commands and the six lines of the loop make 8, so the empty line is answered with
    // "ok!" as well.
    EXPECT_EQ(OkCount(), 8);
}

TEST_F(DeveloperViewsTest, TheConsolesCatsReachAStageThatGoesOnWorking) {
    StartWith({{10106, 1}}, 0);
    Run("mapcat");
    EXPECT_EQ(Me().StageMgr.GetCatNumByID(1, 10101), 3);
    Run("passcat");
    EXPECT_TRUE(Me().StageMgr.CheckCurrentMapCatIsFull(1, 1));
    // The console's cats must also be there after a restart, when the stage is built anew.
    Play.Restart();
    Play.Until("10105-2");
    Play.Wait(3);

    // Adding a cat of planet 3 also makes that planet the current one.
    Run("addcat=10305");
    Play.Until("10305-0");
    EXPECT_EQ(Me().StageMgr.CurPlanetID(), 3);
}

TEST_F(DeveloperViewsTest, TheConsoleEndsANewPlayersTutorial) {
    // Without StartWith the game begins as a new player's, with the tutorial's tips on screen.
    Play.Until("Tips");
    Run("cgn");
    EXPECT_FALSE(GameNavigation::CheckIsInGuide());
    Play.Restart();
    Play.Until("CatteryBtn");
    // Gives the tips time to come up, so that their absence means something.
    Play.Wait(2);
    EXPECT_FALSE(IsShown("Tips"));
}

TEST_F(DeveloperViewsTest, AMalformedCommandIsLoggedAndChangesNothing) {
    StartWith({{10101, 1}}, 7);
    Play.AllowError("must be a number");
    // Covers what the four commands below could touch. The tuple holds copies, so the state taken
    // before them does not move with the save.
    const auto state = [] {
        return std::tuple(Data().Gold, Data().Diamond, Data().SpeedUpList.size(), Data().CurrentPlanetId);
    };
    const auto before = state();
    // No value at all, a fraction for diamonds, a missing second value, and text in place of an
    // ID.
    for (const char* line : {"addgold", "adddia=1.5", "addspeed=3", "addcat=猫"}) {
        Run(line);
        EXPECT_TRUE(TookErrors("must be a number")) << line;
    }
    EXPECT_EQ(OkCount(), 0);
    EXPECT_EQ(state(), before);
}

TEST_F(DeveloperViewsTest, TheCountingSamplesTickOnceAFrame) {
    StartWith({{10101, 1}}, 0);
    // The first text of each list is taken in the opened callback, the second as soon as Open
    // returns, and the others one frame apart.
    const std::map<std::string, std::vector<std::string>> samples{{"Test", {"Test1", "Test0", "Test1", "Test2"}},
                                                                  {"BGTest", {"BGTest1", "BGTest2", "BGTest4"}}};
    for (const auto& [name, texts] : samples) {
        std::vector<std::string> shown;
        const Ptr<View> view = Open(name, [&](const Ptr<View>& rView) { shown.push_back(TextOf(rView->SceneObject)); });
        for (; shown.size() < texts.size(); Play.RunFrame())
            shown.push_back(TextOf(view->SceneObject));
        EXPECT_EQ(shown, texts);
    }
}

TEST_F(DeveloperViewsTest, TheOtherUnusedViewsOpenAndAnswerTheirButtons) {
    StartWith({{10101, 1}}, 0);
    EXPECT_TRUE(Open("MainFrame")->IsBackCache);
    Settle();
    EXPECT_EQ(Play.TextOf("MainFrame/Panel/Title"), "Tavrel");
    EXPECT_EQ(TextOf(Row(3)), "Test3");
    // The button's answer is an error in the log, so it is allowed before the tap and looked for
    // afterwards.
    Play.AllowError("Test1");
    Tap("TestBtn");
    EXPECT_TRUE(TookErrors("Test1"));

    Open("NewCatSharePanel");
    Settle();
    Play.AllowError("分享按钮被点击");
    Tap("ShareBtn");
    EXPECT_TRUE(TookErrors("分享按钮被点击"));
    Tap("CloseBtn");
    // MainFrame was never closed, so it is what remains once the share panel is gone.
    EXPECT_THAT(OpenPopups(), ElementsAre("MainFrame"));
}

} // namespace
} // namespace Game::Testing
