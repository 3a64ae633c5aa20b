/*
 * Makes disk writes fail from a chosen one on and checks what the store holds during the failure
 * and after it. The first test moves the failing write one further each round until a whole save
 * fits in before it; the second starts a new game with no working write at all. In both, the game
 * must keep its changes in memory, log one error and save once Mend has been called.
 */
#include "engine/app/Application.h"
#include "engine/platform/Paths.h"
#include "engine/store/KeyValueStore.h"
#include "game/world/Player.h"
#include "tests/game/LaunchedGameTest.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoredTexts.h"

namespace Game::Testing {
namespace {

using namespace Orvane::Testing;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

constexpr const char* SaveFailure = "The game cannot be saved";
/// Both periodic saves come round in this time.
constexpr double SaveSeconds = 2.1;

/// The disk comes first, so that the game's store is opened on it.
class FailingDiskTest : protected FaultyDisk, public LaunchedGameTest {
protected:
    FailingDiskTest() { Play.AllowError(SaveFailure); }

    static std::string Stored(const std::string& rTable) {
        return StoredTexts(Paths::DataFolder())[DataStorageTable::kConstDataTablePrefix + rTable];
    }

    // The quotes around the name and the number make the match exact: "Num" with 1 matches neither
    // "BoxNum" nor a value of 12.
    static auto Holds(const char* rField, int nValue) {
        return HasSubstr(fmt::format(R"("{0}":"{1}")", rField, nValue));
    }

    static std::vector<std::string> TakeErrors() { return LogCapture::Current().TakeErrors(); }
};

TEST_F(FailingDiskTest, WhicheverWriteFailsTheErrorIsLoggedOnceAndSavingResumes) {
    Player& player = Player::Instance();
    Planet& planet = player.StageMgr.Planets.at(1);
    // Lets the launch's own changes be saved first, so that round 1 counts only the writes of its
    // own save.
    Play.Wait(SaveSeconds);
    int write = 1;
    for (;; ++write) {
        SCOPED_TRACE(write);
        FailFrom(write);
        // Diamonds and boxes both equal the round's number, so in round 5 a stored 4 is the old
        // state and a 5 the new.
        player.AddDiamonds(1);
        planet.CurMap().BoxNum = write;
        planet.SetDirty();
        Application::SetFocused(false);
        Application::SetFocused(true);
        // Losing the focus saves at once. With both records clean, the save ended before the
        // failing write, and every earlier position has been tried.
        if (!planet.Data().IsDirty() && !player.Data().IsDirty())
            break;
        Play.Wait(SaveSeconds);
        ASSERT_TRUE(Mend());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(SaveFailure)));
        // The failure may fall before or after a record is committed, so old and new are both
        // right, but nothing else is.
        EXPECT_THAT(Stored("PlayerData"), AnyOf(Holds("Diamond", write - 1), Holds("Diamond", write)));
        EXPECT_THAT(Stored("PlanetData2"), AnyOf(Holds("BoxNum", write - 1), Holds("BoxNum", write)));

        Play.RunFrame();
        EXPECT_THAT(Stored("PlayerData"), Holds("Diamond", write));
        EXPECT_THAT(Stored("PlanetData2"), Holds("BoxNum", write));
    }
    EXPECT_FALSE(Mend());
    EXPECT_GT(write, 10);
}

TEST_F(FailingDiskTest, ALaunchAndTheTutorialGoOnWithoutTheDisk) {
    Play.Quit();
    KeyValueStore::Instance().DeleteAll();
    // The deletion must reach the disk before writes begin to fail, or the relaunch would find the
    // old player.
    KeyValueStore::Instance().Flush();
    FailFrom(1);
    Play.Restart();
    Play.Until("Tutorial/FocusRim");
    Play.Wait(0.5);
    Play.Tap("CatSpawnBox(Clone)");
    Play.Until("OVNewCatToShare");
    Play.Wait(0.5);
    Play.Tap("ReceiveBtn");
    Play.Until("UnlockCatterHome");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
    EXPECT_EQ(Stored("PlayerData"), "");

    Mend();
    Play.Wait(SaveSeconds);
    EXPECT_THAT(Stored("PlayerData"), Holds("GameNavigationStep", Player::Instance().Data().GameNavigationStep));
    EXPECT_THAT(Stored("PlanetData1"), Holds("Num", 1));
}

} // namespace
} // namespace Game::Testing
