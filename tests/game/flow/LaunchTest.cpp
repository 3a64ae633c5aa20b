/*
 * Launches the whole game and judges it from outside: by the player's data, the texts in the
 * key-value store, the loading view, the cameras and the log. The tests of the fixture find a game
 * that is already running and steer it through Play, which passes time and restarts it. The last
 * two tests start the game themselves, since the content or data folder must be spoilt before
 * anything is loaded.
 */
#include "engine/app/Application.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/store/KeyValueStore.h"
#include "framework/app/GameLoading.h"
#include "framework/app/GameMainLogic.h"
#include "game/screens/loading/LoadingView_Orvane.h"
#include "game/world/Player.h"
#include "tests/game/LaunchedGameTest.h"
#include "tests/support/Frames.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unwritable.h"

namespace Game::Testing {
namespace {

using namespace Orvane::Testing;
using testing::HasSubstr;

using LaunchTest = LaunchedGameTest;

// Looks the map up afresh at each call, so a test can use it after Play.Restart() without holding
// a reference from before.
Map& FirstMap() {
    return Player::Instance().StageMgr.Planets[0].CurMap();
}

TEST_F(LaunchTest, StartsTheMainLoopAndReadsThePlayerBack) {
    EXPECT_TRUE(GameMainLogic::Instance().MainLogicObj->IsStarted());
    EXPECT_THAT(KeyValueStore::Instance().GetString("DATA_STORAGE_PlayerData"), HasSubstr(R"("Gold":"100000000")"));
    const std::string id = Player::Instance().Data().uId;

    FirstMap().Cats[1] = {10101, 1};
    // The cat was written straight into its slot, so the production is worked out again before
    // ProductionPS is read.
    FirstMap().RefreshProduction();
    const double production = FirstMap().ProductionPS;
    Play.Wait(1);
    const double gold = Player::Instance().Data().Gold;
    Play.Wait(3);
    // The first second only sets the starting point; the three that follow must add exactly three
    // times the production, so nothing else may earn or spend meanwhile.
    EXPECT_EQ(Player::Instance().Data().Gold, gold + 3 * production);

    Play.Restart();
    Play.UntilGone("LoadingView");
    EXPECT_EQ(Player::Instance().Data().uId, id);
    EXPECT_EQ(Player::Instance().Data().Gold, gold + 3 * production);
}

TEST_F(LaunchTest, PausingAndQuittingSaveAtOnce) {
    Player::Instance().InputGMCommand("cgn");
    Player::Instance().AddCatSpawnBox(4);
    // The store is read right after this call, without a wait in between, so the save has to
    // happen within it.
    Application::SetFocused(false);
    // Four boxes were added and five are stored, so one lay there already; the one added below
    // makes the 6 after the restart.
    EXPECT_THAT(KeyValueStore::Instance().GetString("DATA_STORAGE_PlanetData1"), HasSubstr(R"("BoxNum":"5")"));
    EXPECT_THAT(KeyValueStore::Instance().GetString("DATA_STORAGE_PlayerData"), HasSubstr(R"(Step":"12")"));
    Application::SetFocused(true);

    Player::Instance().InputGMCommand("adddia=7");
    Player::Instance().AddCatSpawnBox(1);
    Play.Restart();
    Play.UntilGone("LoadingView");
    EXPECT_EQ(FirstMap().BoxNum, 6);
    EXPECT_EQ(Player::Instance().Data().Diamond, 7);
}

TEST_F(LaunchTest, TheLoadingBarWaitsShortOfTheEnd) {
    const LoadingView_Orvane& view = LoadingView_Orvane::Instance();
    GameLoading::Instance().StartLoading(1, "Wait for it");
    Play.Wait(0.45);
    EXPECT_NEAR(view.LoadingBar->GetValue(), 0.45, 0.05);
    Play.Wait(2);
    // At 0.45 seconds the bar stood near 0.45, yet after 2.45 it must still be between 0.859 and
    // 0.901: it holds there until Hide() takes it to 1.
    EXPECT_NEAR(view.LoadingBar->GetValue(), 0.88, 0.021);
    EXPECT_EQ(Play.TextOf("LoadingView/Tips"), "Wait for it");
    GameLoading::Instance().Hide();
    EXPECT_EQ(view.LoadingBar->GetValue(), 1);
    EXPECT_EQ(view.TextTips->Text(), "");
}

TEST_F(LaunchTest, AWideWindowShowsAColumn) {
    Screen::SetSize({1280, 720});
    Play.RunFrame();
    // The column is 450 wide at a height of 720 and stands in the middle: (1280 - 450) / 2 = 415
    // on either side. The window of 405 below is narrower than that, so the camera takes all of
    // it.
    for (const char* name : {"Main Camera", "UICamera"})
        EXPECT_EQ(Play.Get(name)->GetComponent<Camera>()->PixelRect(), (Rect{{415, 0}, {450, 720}})) << name;
    Screen::SetSize({405, 720});
    Play.RunFrame();
    EXPECT_EQ(Play.Get("UICamera")->GetComponent<Camera>()->PixelRect(), (Rect{{0, 0}, {405, 720}}));
}

TEST(Launch, WithoutTablesItSaysWhyOnTheLoadingViewAndSavesNothing) {
    RegisterTypes();
    const TempFolder content;
    copy(Paths::ContentFolder(), content.Path(), std::filesystem::copy_options::recursive);
    // Switched before BundleFolder() is asked, so that the bundle is removed from the copy and the
    // shipped content stays whole.
    Paths::SetContentFolder(content.Path());
    ASSERT_TRUE(remove(Paths::BundleFolder() / "game/rofconfig.ab"));

    Assets::OpenScene("Start");
    RunSeconds(3);
    Scene::Current().NotifyQuit();
    EXPECT_THAT(LogCapture::Current().TakeErrors(), testing::Contains(HasSubstr("rofconfig")));
    EXPECT_EQ(LoadingView_Orvane::Instance().TextTips->Text(), Application::StartFailure());
    EXPECT_THAT(LoadingView_Orvane::Instance().TextTips->Text(),
                testing::AllOf(testing::StartsWith("The game cannot start. "), HasSubstr("game/rofconfig.ab")));
    EXPECT_FALSE(GameMainLogic::Instance().MainLogicObj->IsStarted());
    EXPECT_FALSE(KeyValueStore::Instance().HasKey("DATA_STORAGE_PlayerData"));
}

TEST(Launch, WhereNoStoreCanBeMadeItSaysWhyInItsLogAndOverTheWindow) {
    const std::filesystem::path data = Paths::DataFolder();
    create_directory(data / KeyValueStore::FileName);
    // The log file has to exist before the folder turns unwritable: text can still be added to it,
    // while a new file could not be made.
    Files::WriteText(data / LogFile::FileName, "");
    {
        const Unwritable unwritable(data);
        if (!unwritable.IsEffective())
            GTEST_SKIP() << "this user writes a folder whatever its permissions";
        RegisterTypes();
        Drive::Driver play({.Leaderboard = Drive::NoLeaderboard});
        play.AllowError("The game cannot start");
        ASSERT_TRUE(Application::StartFailure());
        EXPECT_THAT(*Application::StartFailure(), HasSubstr(KeyValueStore::ReplacementName));
        play.Wait(1);
        EXPECT_EQ(LoadingView_Orvane::Instance().TextTips->Text(), Application::StartFailure());
        EXPECT_FALSE(GameMainLogic::Instance().MainLogicObj->IsStarted());
        EXPECT_THROW(play.Quit(), Drive::DriveError);
    }
    EXPECT_THAT(LogCapture::Current().TakeErrors(),
                testing::ElementsAre(testing::StartsWith("The game cannot start. ")));
    EXPECT_THAT(Files::ReadText(data / LogFile::FileName), HasSubstr("error: The game cannot start. "));
    EXPECT_THAT(LogCapture::Current().Lines(),
                testing::Contains(HasSubstr("save.db is a folder, and it cannot be set aside")));
}

} // namespace
} // namespace Game::Testing
