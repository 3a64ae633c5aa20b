// The real program on the real clock, ended without warning.

#include "core/json/JsonParser.h"
#include "core/util/TextTool.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Paths.h"
#include "engine/store/KeyValueStore.h"
#include "tests/game/WorldTest.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/Setting.h"
#include "tests/support/StoredTexts.h"
#include "tests/support/TempFolder.h"

#include <fmt/chrono.h>

#include <csignal>
#include <random>
#include <thread>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;
using testing::HasSubstr;
using testing::Not;

constexpr int UsualKills = 4;
constexpr Seconds Patience = 100s;
constexpr Seconds LongestPlay = 8s;
constexpr Seconds LongestWaitForAWrite = 2500ms;

constexpr int MergeTechID = 3;
constexpr int OpenTechID = 4;
constexpr int FastestLevel = 8;
constexpr int MergeSeconds = 3;
constexpr int StartingBoxes = 10;

constexpr const char* LaunchedLine = "End init..";
constexpr const char* MergeLine = "Looking for a pair to merge";
constexpr const char* OpenLine = "A box of planet";
const std::string PlayerKey = DataStorageTable::kConstDataTablePrefix + std::string(PlayerData::TableName);
const std::string PlanetKey = DataStorageTable::kConstDataTablePrefix + PlanetData::TableName(1);

bool WaitUntil(const std::function<bool()>& rCondition, Seconds rLongest, Seconds rPause = 10ms) {
    const auto end = Clock::now() + rLongest;
    for (; !rCondition(); std::this_thread::sleep_for(rPause))
        if (Clock::now() > end)
            return false;
    return true;
}

/// One run of the game, with a log of its own.
class GameRun {
public:
    explicit GameRun(fs::path rFolder) : mFolder(std::move(rFolder)) {
        remove(mFolder / LogFile::FileName);
        mProcess.emplace(fmt::format("env SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '{0}' --size 45x80 "
                                     "--data-dir '{1}'",
                                     (Paths::ProgramFolder() / "mossgrove").string(), mFolder.string()));
    }

    std::string Log() const {
        const fs::path file = mFolder / LogFile::FileName;
        return exists(file) ? Files::ReadText(file) : "";
    }

    /// The lines with that text, from that second of the game clock on.
    int CountLines(const char* rText, std::time_t nSince = 0) const {
        const std::string since = fmt::format("{0:%F %T}", fmt::gmtime(nSince));
        const std::string log = Log();
        return static_cast<int>(std::ranges::count_if(TextTool::Split(log, '\n'), [&](std::string_view rLine) {
            return rLine >= since && rLine.find(rText) != rLine.npos;
        }));
    }

    void WaitForLaunch() const {
        if (!WaitUntil([this] { return CountLines(LaunchedLine) > 0; }, Patience))
            throw Error("The game did not launch. Its log:\n{0}", Log());
    }

    /// Whether the store's log of writes has changed since the last look: a write is under way, or has just been made.
    bool IsWriting() {
        const fs::path log = mFolder / fmt::format("{0}-wal", KeyValueStore::FileName);
        std::error_code missing;
        const LogMark mark{file_size(log, missing), last_write_time(log, missing)};
        return !missing && std::exchange(mLogMark, mark) != mark;
    }

    void End(int nSignal, int nExpectedStatus) {
        EXPECT_EQ(mProcess->End(nSignal), nExpectedStatus);
        EXPECT_THAT(Log(), Not(HasSubstr(" error: ")));
    }

private:
    using LogMark = std::pair<std::uintmax_t, fs::file_time_type>;

    fs::path mFolder;
    std::optional<ChildProcess> mProcess;
    LogMark mLogMark;
};

/// The fixture's own world only serves to write a saved game.
class KilledGameTest : public WorldTest {
protected:
    KilledGameTest() : WorldTest(Tables::Shipped) {
        Random::Seed(std::random_device()());
        Data().GameNavigationStep = 12;
        Me().ReceiveTechFromTechID(MergeTechID, FastestLevel);
        Me().ReceiveTechFromTechID(OpenTechID, FastestLevel);
        MapOf(1).BoxNum = StartingBoxes;
        Save();
    }

    ~KilledGameTest() override { fmt::print("{0} kills, {1} of them as a write began\n", mKills, mKillsAtAWrite); }

    /// Of all kills, this test's part.
    static int Kills(int nParts) { return std::max(Setting("MOSSGROVE_KILLS", UsualKills) / nParts, 1); }

    static void CopySavedGame(const TempFolder& rFolder) { copy(Paths::DataFolder(), rFolder.Path()); }

    template <class TRecord>
    static Ptr<TRecord> RecordOf(const std::string& rText) {
        return Deref(JsonParser::Parse(rText)).ToObject<TRecord>();
    }

    /// Writes take so little of the time that chance would hardly hit one, so half the kills wait for the next.
    void KillWithin(GameRun& rGame, Seconds rLongest) {
        std::this_thread::sleep_for(rLongest * Random::Range(0.0f, 1.0f));
        rGame.IsWriting();
        // A commit takes longer than a look, so a kill at once after a change lands inside the write.
        const bool isAtAWrite =
            Random::Range(0, 2) == 0 && WaitUntil([&] { return rGame.IsWriting(); }, LongestWaitForAWrite, 100us);
        rGame.End(SIGKILL, SIGKILL);
        ++mKills;
        mKillsAtAWrite += isAtAWrite;
    }

    /// Launches and quits in the ordinary way, and gives the time that the launch took.
    static Seconds ExpectTheNextLaunchToLoad(const TempFolder& rFolder) {
        Texts before = StoredTexts(rFolder.Path());
        const Clock::time_point start = Clock::now();
        GameRun game(rFolder.Path());
        game.WaitForLaunch();
        const Seconds launchTime = Clock::now() - start;
        game.End(SIGTERM, EXIT_SUCCESS);

        EXPECT_FALSE(exists(rFolder / "save-damaged-1.db"));
        const auto player = RecordOf<PlayerData>(StoredTexts(rFolder.Path())[PlayerKey]);
        EXPECT_GE(player->Gold, Player::StartingGold);
        if (before.contains(PlayerKey)) {
            EXPECT_EQ(player->uId, RecordOf<PlayerData>(before[PlayerKey])->uId);
        }
        return launchTime;
    }

    void KillLaunches(bool bHasSavedGame) {
        Seconds launchTime = ExpectTheNextLaunchToLoad(TempFolder());
        for (int left = Kills(4); left > 0 && !HasFailure(); --left) {
            const TempFolder folder;
            if (bHasSavedGame)
                CopySavedGame(folder);
            GameRun game(folder.Path());
            KillWithin(game, launchTime);
            if (bHasSavedGame)
                ExpectLittleLost(game, folder);
            launchTime = ExpectTheNextLaunchToLoad(folder);
        }
    }

    /// A loaded machine stalls the game, so play is measured by what the log says was done. The technologies act three
    /// seconds apart or more: to lose two turns of one is to lose more than three seconds.
    void ExpectLittleLost(const GameRun& rGame, const TempFolder& rFolder) {
        Texts stored = StoredTexts(rFolder.Path());
        const auto player = RecordOf<PlayerData>(stored[PlayerKey]);
        EXPECT_EQ(player->uId, Data().uId);
        EXPECT_LE(rGame.CountLines(MergeLine, player->TechList.at(0).LastDoTime + MergeSeconds), 1) << rGame.Log();
        const int savedOpenings = StartingBoxes - RecordOf<PlanetData>(stored[PlanetKey])->Maps.at(0).BoxNum;
        EXPECT_LE(rGame.CountLines(OpenLine) - savedOpenings, 1) << rGame.Log();
    }

private:
    int mKills = 0;
    int mKillsAtAWrite = 0;
};

TEST_F(KilledGameTest, DuringTheFirstLaunch) {
    KillLaunches(false);
}

TEST_F(KilledGameTest, DuringALaterLaunch) {
    KillLaunches(true);
}

TEST_F(KilledGameTest, DuringPlay) {
    for (int left = Kills(2); left > 0 && !HasFailure(); --left) {
        const TempFolder folder;
        CopySavedGame(folder);
        GameRun game(folder.Path());
        game.WaitForLaunch();
        ASSERT_TRUE(
            WaitUntil([&] { return game.CountLines(MergeLine) > 0 && game.CountLines(OpenLine) > 0; }, Patience));
        KillWithin(game, LongestPlay);
        ExpectLittleLost(game, folder);
        ExpectTheNextLaunchToLoad(folder);
    }
}

TEST(RealProgramTest, TellsInItsLogWhatHappenedBeforeTheLogOpened) {
    const TempFolder folder;
    Files::WriteText(folder / KeyValueStore::FileName, std::string(9000, 'x'));
    GameRun game(folder.Path());
    game.WaitForLaunch();
    game.End(SIGTERM, EXIT_SUCCESS);
    EXPECT_THAT(game.Log(), HasSubstr("warning: Cannot use " + (folder / KeyValueStore::FileName).string()));
    EXPECT_THAT(game.Log(), HasSubstr("The file is kept as " + (folder / "save-damaged-1.db").string()));
}

} // namespace
} // namespace Game::Testing
