#include "tests/game/monkey/Monkey.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/app/GameMainLogic.h"
#include "game/screens/goldunits/GoldPanelMBController.h"
#include "tests/game/stage/StageTest.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Setting.h"
#include "tests/support/TempFolder.h"

namespace Game::Testing {
namespace {

constexpr int ActionsBetweenRests = 200;

struct Start {
    const char* Name;
    /// None: a new game.
    std::optional<Drive::Progress> Progress;
    /// The game starts again from its save this often, or a long run would soon leave that part of it behind.
    int ActionsPerGame = 5000;
};

void PrintTo(const Start& rStart, std::ostream* rOutput) {
    *rOutput << rStart.Name;
}

const Start Starts[] = {
    {"NewGame", std::nullopt, 400},
    {"Early", {{.Cats = {{1, 3}, {4, 2}, {8, 4}}, .Gold = 1e9, .Diamonds = 20}}},
    {"Middle", {{.PlanetID = 5, .Cats = {{2, 3}, {12, 4}, {22, 8}}, .Gold = 1e45, .Diamonds = 300, .TechLevel = 3}}},
    {"LastPlanet",
     {{.PlanetID = 10, .Cats = {{1, 6}, {20, 4}, {23, 4}}, .Gold = 1e85, .Diamonds = 50, .TechLevel = 7}}},
};

/// A logged error ends the run by an exception. MOSSGROVE_MONKEY_ACTIONS and MOSSGROVE_MONKEY_SEED set its course.
class MonkeyTest : public StageTest, public testing::WithParamInterface<Start> {
protected:
    void StartOver() {
        std::optional<Drive::Progress> progress = GetParam().Progress;
        if (progress)
            progress->LastPlayed = Time::LocalNow();
        Play.Restart(progress ? Drive::SaveOf(*progress) : Drive::SavedGame());
    }

    static void ExpectSoundPurse() {
        const PlayerData& data = Player::Instance().Data();
        EXPECT_TRUE(std::isfinite(data.Gold) && data.Gold >= 0) << data.Gold;
        EXPECT_GE(data.Diamond, 0);
    }

    /// The technologies never rest, so the game's logic is held while the stage catches up.
    void ExpectStageAtRest() {
        IGameLogicManager& logic = *GameMainLogic::Instance().MainLogicObj;
        ASSERT_TRUE(logic.IsStarted());
        logic.SetIsStarted(false);
        Play.Until([] { return !Stage().IsSwitching; }, "the stage");
        ExpectStageEqualsModel();
        logic.SetIsStarted(true);
    }

    /// All of drawing that needs no window.
    void Draw() {
        for (const Handle<Camera>& camera : Camera::Running())
            Graphics::Collect(*camera, mDrawList);
    }

    TempFolder Folder;
    LeaderboardProcess Leaderboard{Folder / "leaderboard.db"};

private:
    DrawList mDrawList;
};

TEST_P(MonkeyTest, CannotBreakTheGame) {
    const int actions = Setting("MOSSGROVE_MONKEY_ACTIONS", 600);
    const int seed = Setting("MOSSGROVE_MONKEY_SEED", 1);
    Play.UseLeaderboard(Leaderboard.Url());
    // The table of gold units logs the row it scrolls to as an error.
    Play.AllowError(GoldPanelMBController::ShownRowNote);
    LogCapture::Current().AllowErrors(GoldPanelMBController::ShownRowNote);
    Monkey monkey(Play, seed);
    for (int action = 0; action < actions && !HasFailure(); ++action) {
        SCOPED_TRACE(fmt::format("seed {0}, action {1}", seed, action));
        if (action % GetParam().ActionsPerGame == 0)
            StartOver();
        ASSERT_NO_THROW(monkey.Act());
        ExpectSoundPurse();
        Draw();
        if ((action + 1) % ActionsBetweenRests == 0) {
            ASSERT_TRUE(monkey.FindTheWayBack()) << Play.Tree();
            ExpectStageAtRest();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From, MonkeyTest, testing::ValuesIn(Starts), testing::PrintToStringParamName());

} // namespace
} // namespace Game::Testing
