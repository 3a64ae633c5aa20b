#include "engine/store/Database.h"
#include "net/NetTypes.h"
#include "tests/support/LeaderboardProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/tools/leaderboard/LoopbackClient.h"
#include "tests/tools/leaderboard/Requests.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <csignal>
#include <fstream>

namespace Game::Leaderboard {
namespace {

namespace fs = std::filesystem;
using namespace Orvane::Testing;
using namespace testing;
using namespace std::chrono_literals;
using Orvane::Database;

/// The service's boards in one SQLite file, which the test strikes as a damaged disk, a hand edit or another program
/// would.
class LeaderboardFileTest : public Test {
protected:
    LeaderboardFileTest() { Net::RegisterNetTypes(); }

    static std::string Standing(const LeaderboardProcess& rService, const std::string& rRequest) {
        return StandingAfter(rService.Port(), rRequest);
    }

    /// Ann and Bo on the board "Score".
    void MakeBoards() {
        LeaderboardProcess service(mFile);
        EXPECT_EQ(Standing(service, Request("a", "5", "Ann")), "0 Ann");
        EXPECT_EQ(Standing(service, Request("b", "3", "Bo")), "1 Ann Bo");
    }

    /// Entries as SQLite's own shell would put them in.
    void Insert(const std::vector<std::string>& rValues) const {
        Database file(mFile);
        for (const std::string& values : rValues)
            file.Execute(fmt::format("INSERT INTO entry(board, uid, score, name, icon) VALUES({0})", values).c_str());
    }

    TempFolder mFolder;
    fs::path mFile = mFolder / "leaderboard.db";
};

TEST_F(LeaderboardFileTest, PassesOverEntriesThatTheGameCannotShowAlsoAfterARestart) {
    MakeBoards();
    std::vector<std::string> damaged;
    for (const char* score : {"'abc'", "''", "X'00ff'", "9e999", "-9e999", "1e300", "-5"})
        damaged.push_back(fmt::format("'Score', 'bad{0}', {1}, 'Bad', 'headIcon0'", damaged.size(), score));
    damaged.push_back("'Score', 'blobName', 4, X'00ff', 'headIcon0'");
    damaged.push_back(fmt::format("'Score', 'longName', 4, '{0}', 'headIcon0'", std::string(257, 'n')));
    damaged.push_back("'Score', X'00ff', 4, 'Blob', 'headIcon0'");
    damaged.push_back("'Score', 'blobIcon', 4, 'Bad', X'00ff'");
    Insert(damaged);

    const std::string passedOver = fmt::format("{0} held 11 entries with no score that the game can show, or no uId, "
                                               "name or icon within its cap: they are passed over",
                                               mFile.string());
    {
        LeaderboardProcess service(mFile);
        EXPECT_EQ(Standing(service, Request("c", "4", "Cy")), "1 Ann Cy Bo");
        EXPECT_EQ(Standing(service, Request("b", "9", "Bo")), "0 Bo Ann Cy");
        EXPECT_TRUE(service.AwaitOutput(passedOver, Patiently)) << service.Output();
    }
    LeaderboardProcess again(mFile);
    EXPECT_EQ(Standing(again, Request("d", "1", "Di")), "3 Bo Ann Cy Di");
    EXPECT_EQ(again.Stop(SIGTERM), 0);
    EXPECT_THAT(again.Output(), Not(HasSubstr("passed over")));
    EXPECT_EQ(Database(mFile).Execute("SELECT count(*) FROM damaged_entry").at(0).at(0), "11");
}

/// SQLite cannot tell a text that is no UTF-8; the service can, when it is about to show it.
TEST_F(LeaderboardFileTest, PassesOverANameThatIsNoUtf8AndCountsIt) {
    MakeBoards();
    LeaderboardProcess service(mFile);
    Insert({"'Score', 'bad', 4, CAST(X'41ff' AS TEXT), 'headIcon0'"});
    EXPECT_EQ(Standing(service, Request("a", "6", "Ann")), "0 Ann Bo");
    EXPECT_EQ(service.Stop(SIGTERM), 0);
    EXPECT_THAT(service.Output(), HasSubstr("1 entries of the boards passed over as damaged"));
}

TEST_F(LeaderboardFileTest, SetsADamagedFileAsideAndKeepsTheEntriesThatReadWell) {
    {
        LeaderboardProcess service(mFile);
        EXPECT_EQ(Standing(service, Request("a", "5", "Ann")), "0 Ann");
    }
    {
        Database file(mFile);
        file.Execute("WITH RECURSIVE number(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM number WHERE n < 3000) "
                     "INSERT INTO entry(board, uid, score, name, icon) "
                     "SELECT 'CatType', 'player' || n, n, 'Player', 'headIcon0' FROM number");
        // Identifiers far apart take no longer to go through.
        file.Execute("INSERT INTO entry VALUES(9000000000000000000, 'CatType', 'far', 1, 'Far', 'headIcon0')");
        file.Execute("INSERT INTO entry VALUES(-9000000000000000000, 'CatType', 'near', 1, 'Near', 'headIcon0')");
        file.Checkpoint();
    }
    const std::vector<Database::Row> leaves =
        Database(mFile).Execute("SELECT pageno FROM dbstat WHERE name = 'entry' AND pagetype = 'leaf' ORDER BY pageno");
    ASSERT_GT(leaves.size(), 4U);
    {
        // A page in the middle of the table's leaves is overwritten, as a failing disk might.
        std::fstream bytes(mFile, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>((std::stoi(leaves[leaves.size() / 2].at(0)) - 1) * 4096));
        bytes << std::string(4096, '\xA5');
    }

    LeaderboardProcess service(mFile);
    EXPECT_EQ(Standing(service, Request("b", "4", "Bo")), "1 Ann Bo");
    const fs::path aside = mFolder / "leaderboard-damaged-1.db";
    EXPECT_TRUE(fs::exists(aside));
    EXPECT_TRUE(service.AwaitOutput(
        fmt::format("It is kept as {0}, and a new one takes its place with the", aside.string()), Patiently))
        << service.Output();
    Database file(mFile);
    EXPECT_EQ(file.Execute("PRAGMA quick_check").at(0).at(0), "ok");
    const int kept = std::stoi(file.Execute("SELECT count(*) FROM entry WHERE board = 'CatType'").at(0).at(0));
    EXPECT_GT(kept, 1000);
    EXPECT_LT(kept, 3002);
    EXPECT_EQ(file.Execute("SELECT count(*) FROM entry WHERE uid IN ('far', 'near')").at(0).at(0), "2");
}

TEST_F(LeaderboardFileTest, TakesThePlaceOfWhatIsNoDatabaseOrNoFile) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
        {"no database", [](const fs::path& rFile) { std::ofstream(rFile) << std::string(8192, 'x'); }},
        {"another program's table", [](const fs::path& rFile) { Database(rFile).Execute("CREATE TABLE entry(x)"); }},
        {"a folder", [](const fs::path& rFile) { fs::create_directory(rFile); }},
        {"a pipe", [](const fs::path& rFile) { mkfifo(rFile.c_str(), 0600); }},
        {"a link to nothing", [](const fs::path& rFile) { fs::create_symlink("nowhere", rFile); }},
        {"a pipe as its log", [](const fs::path& rFile) { mkfifo((rFile.string() + "-wal").c_str(), 0600); }},
        {"a folder as its journal", [](const fs::path& rFile) { fs::create_directory(rFile.string() + "-journal"); }},
        {"a folder as its log's index", [](const fs::path& rFile) { fs::create_directory(rFile.string() + "-shm"); }},
    };
    for (const auto& [name, make] : cases) {
        const TempFolder folder;
        const fs::path file = folder / "leaderboard.db";
        make(file);
        LeaderboardProcess service(file);
        EXPECT_EQ(Standing(service, Request("a", "5", "Ann")), "0 Ann") << name;
        EXPECT_TRUE(service.AwaitOutput(fmt::format(". It is kept as {0}", (folder / "leaderboard-damaged-").string()),
                                        Patiently))
            << name << service.Output();
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << name;
    }
}

TEST_F(LeaderboardFileTest, MakesTheFileAnewWhenItIsDeletedOrReplacedWhileItRuns) {
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases = {
        {"deleted",
         [](const fs::path& rFile) {
             for (const fs::path& file : Database::FilesOf(rFile))
                 fs::remove(file);
         }},
        {"replaced by a folder",
         [](const fs::path& rFile) {
             fs::remove(rFile);
             fs::create_directory(rFile);
         }},
        {"deleted with its folder", [](const fs::path& rFile) { fs::remove_all(rFile.parent_path()); }},
        {"replaced by a link",
         [](const fs::path& rFile) {
             const fs::path other = rFile.string() + ".other";
             Database(other).Execute("CREATE TABLE other(x)");
             fs::remove(rFile);
             fs::create_symlink(other, rFile);
         }},
        {"replaced by another file",
         [](const fs::path& rFile) {
             const fs::path other = rFile.string() + ".other";
             Database(other, Database::Journal::Rollback).Execute("CREATE TABLE other(x)");
             fs::rename(other, rFile);
         }},
    };
    for (const auto& [name, strike] : cases) {
        const TempFolder folder;
        const fs::path file = folder / "leaderboard.db";
        LeaderboardProcess service(file);
        EXPECT_EQ(Standing(service, Request("a", "5", "Ann")), "0 Ann") << name;
        strike(file);
        EXPECT_EQ(Standing(service, Request("b", "3", "Bo")), "0 Bo") << name;
        EXPECT_EQ(Standing(service, Request("c", "4", "Cy")), "0 Cy Bo") << name;
        EXPECT_TRUE(service.AwaitOutput("has been deleted or replaced while the service ran", Patiently)) << name;
        EXPECT_EQ(Database(file).Execute("SELECT count(*) FROM entry").at(0).at(0), "2") << name;
    }
}

/// The file of an older service, kept with a rollback journal, takes up the log.
TEST_F(LeaderboardFileTest, AnswersEveryUpdateWhileAnotherProgramHoldsAReadTransaction) {
    {
        Database old(mFile, Database::Journal::Rollback);
        old.Execute("CREATE TABLE entry(id INTEGER PRIMARY KEY, board TEXT NOT NULL, uid TEXT NOT NULL, score REAL NOT "
                    "NULL, name TEXT NOT NULL, icon TEXT NOT NULL, UNIQUE(board, uid))");
        old.Execute("CREATE INDEX standing ON entry(board, score DESC, id)");
        old.Execute("INSERT INTO entry(board, uid, score, name, icon) VALUES('Score', 'a', 5, 'Ann', 'headIcon0')");
    }
    LeaderboardProcess service(mFile);
    EXPECT_EQ(Standing(service, Request("b", "3", "Bo")), "1 Ann Bo");
    EXPECT_EQ(Database(mFile).Execute("PRAGMA journal_mode").at(0).at(0), "wal");

    Database reader(mFile);
    reader.Execute("BEGIN");
    EXPECT_EQ(reader.Execute("SELECT count(*) FROM entry").at(0).at(0), "2");
    int answered = 0;
    for (int score = 0; score < 20; ++score)
        answered += Standing(service, Request("c", std::to_string(score), "Cy")).starts_with("503") ? 0 : 1;
    EXPECT_EQ(answered, 20);
    EXPECT_EQ(reader.Execute("SELECT count(*) FROM entry").at(0).at(0), "2") << "the reader keeps its own state";
    reader.Execute("COMMIT");
}

} // namespace
} // namespace Game::Leaderboard
