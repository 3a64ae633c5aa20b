/*
 * Plays a new game by touch alone until a given cat is reached, then starts it again to see that
 * the progress was kept. The fixture drives a TouchPlayer and watches for standstill, while the
 * test records the tutorial's steps through an event.
 */
#include "framework/events/EventManager.h"
#include "game/flow/GameEvent.h"
#include "game/world/Player.h"
#include "game/world/stage/StageRoot.h"
#include "tests/game/LaunchedGameTest.h"
#include "tests/game/playthrough/TouchPlayer.h"

namespace Game::Testing {
namespace {

class WholeGame : public LaunchedGameTest {
protected:
    /// Fails when the player goes too long without meeting a new kind of cat.
    void PlayUntilBestCatIs(int nCatID) {
        constexpr double PatienceSeconds = 300;
        StageManager& world = Player::Instance().StageMgr;
        TouchPlayer player(Play);
        // IDs grow with planet and level, so 10125 comes before 10203 and a plain comparison will
        // do.
        while (world.GetCurHighLevelCatID() < nCatID) {
            const int kinds = world.GetTotalCatsType();
            // Real time, set anew with each new kind of cat, so a long game passes as long as it
            // moves on.
            const double giveUpAt = Time::RealSinceStartup() + PatienceSeconds;
            while (world.GetTotalCatsType() == kinds) {
                ASSERT_LT(Time::RealSinceStartup(), giveUpAt) << "stuck at " << kinds << " kinds:\n" << Play.Tree();
                player.Act();
            }
        }
    }
};

TEST_F(WholeGame, ANewPlayerGetsThroughTheTutorialAndOnToTheSecondPlanetByTouchesAlone) {
    // Shared with the handler, which may stay bound after the test's own variables are gone.
    const auto steps = std::make_shared<std::vector<int>>();
    EventManager::Instance().Binding(GameEvent::GAME_NAVIGATION_STEP,
                                     [steps](const EventArg& rArg) { steps->push_back(rArg.Get<int>(0)); });

    // A failed assertion in the helper only leaves the helper, so it has to be passed on here.
    ASSERT_NO_FATAL_FAILURE(PlayUntilBestCatIs(10203));
    EXPECT_THAT(*steps, testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12));

    Play.Restart();
    Play.Until("10203-0");
    EXPECT_TRUE(StageRoot::Instance().IsShowing(2, 1));
    EXPECT_EQ(Player::Instance().GetCatNumByID(1, 10125), 1);
    EXPECT_EQ(Player::Instance().StageMgr.GetPlanetByID(3)->GetPlanetProduction(), 0)
        << "the map would let it be visited";
}

} // namespace
} // namespace Game::Testing
