/*
 * Checks which paths StoreFile takes for a store, and what it reads from a file that another
 * connection has locked. Each case lays out save.db next to a real store elsewhere, and a common
 * test body compares the verdict of FaultOf: no value for a usable path, otherwise a message. The
 * reading test stands apart from the fixture and expects either the rows or no value.
 */
#include "engine/store/StoreFile.h"

#include "engine/store/Database.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace Testing;

struct LinkCase {
    const char* Name;
    /// Makes "save.db" in the folder, which holds "elsewhere/mine.db", a store.
    std::function<void(const fs::path& rFile, const fs::path& rMine)> Make;
    /// What the fault says after the file's path; empty for none.
    const char* Fault;
};

class StoreFileTest : public TestWithParam<LinkCase> {
protected:
    StoreFileTest() {
        fs::create_directory(Folder / "elsewhere");
        Database(Mine).Execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
    }

    TempFolder Folder;
    // Built from Folder, which must stay declared above it, since members are initialised in the
    // order of their declaration.
    fs::path File = Folder / "save.db";
    fs::path Mine = Folder / "elsewhere" / "mine.db";
};

TEST_P(StoreFileTest, UsesALinkToAnOrdinaryFileAndNothingElse) {
    GetParam().Make(File, Mine);
    const std::optional<std::string> fault = StoreFile::FaultOf(File);
    if (*GetParam().Fault == '\0') {
        EXPECT_EQ(fault, std::nullopt);
        return;
    }
    // Must stop the test on failure, since the next line reads the optional.
    ASSERT_TRUE(fault);
    EXPECT_THAT(*fault, HasSubstr(GetParam().Fault));
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Each, StoreFileTest,
    Values(LinkCase{"File", [](const fs::path& rFile, const fs::path& rMine) { fs::copy_file(rMine, rFile); }, ""},
           LinkCase{"LinkToAFile",
                    [](const fs::path& rFile, const fs::path& rMine) { fs::create_symlink(rMine, rFile); }, ""},
           LinkCase{"LinkToALink",
                    [](const fs::path& rFile, const fs::path& rMine) {
                        fs::create_symlink(rMine, rMine.string() + ".link");
                        fs::create_symlink(rMine.string() + ".link", rFile);
                    },
                    ""},
           LinkCase{"LinkToNothing",
                    [](const fs::path& rFile, const fs::path& rMine) {
                        fs::create_symlink(rMine.string() + ".gone", rFile);
                    },
                    "save.db is a link that leads nowhere"},
           LinkCase{"LinkToADevice",
                    [](const fs::path& rFile, const fs::path&) { fs::create_symlink("/dev/zero", rFile); },
                    "save.db is a link to what is no ordinary file"},
           LinkCase{
               "LinkToAFolder",
               [](const fs::path& rFile, const fs::path& rMine) { fs::create_symlink(rMine.parent_path(), rFile); },
               "save.db is a link to what is no ordinary file"},
           // Its log lies beside the file that it leads to, where SQLite keeps it.
           LinkCase{"LinkToAFileWhoseLogIsAPipe",
                    [](const fs::path& rFile, const fs::path& rMine) {
                        fs::create_symlink(rMine, rFile);
                        mkfifo((rMine.string() + "-wal").c_str(), 0600);
                    },
                    "mine.db-wal is no ordinary file"},
           LinkCase{"LogBesideTheLinkIsNotItsOwn",
                    [](const fs::path& rFile, const fs::path& rMine) {
                        fs::create_symlink(rMine, rFile);
                        // This pipe is save.db-wal, but the store behind the link is mine.db,
                        // whose log would be mine.db-wal, so no fault is expected.
                        mkfifo((rFile.string() + "-wal").c_str(), 0600);
                    },
                    ""}),
    [](const auto& rInfo) { return rInfo.param.Name; });

TEST(StoreFileReadTest, ReadsAFileThatAnotherProgramHoldsShutAndNothingThatIsNoStore) {
    const TempFolder folder;
    const fs::path file = folder / "save.db";
    Database holder(file, Database::Journal::WriteAhead);
    holder.Execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
    holder.Execute("INSERT INTO kv VALUES('a', '1')");
    // Copies the row from the log into the database file. It comes before BEGIN, as a checkpoint
    // cannot run inside a transaction.
    holder.Execute("PRAGMA wal_checkpoint(FULL)");
    // In write-ahead mode BEGIN EXCLUSIVE alone still lets others read. This locking mode shuts
    // them out, from the next access to the file on.
    holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
    holder.Execute("BEGIN EXCLUSIVE");
    holder.Execute("SELECT count(*) FROM kv");
    EXPECT_EQ(StoreFile::ReadAsItStands(file), (StoreFile::Values{{"a", "1"}}));

    // Opening a pipe to read normally blocks until a writer comes, and none does here, so a plain
    // open would hang the test.
    mkfifo((folder / "pipe.db").c_str(), 0600);
    EXPECT_EQ(StoreFile::ReadAsItStands(folder / "pipe.db"), std::nullopt) << "without waiting on it";
    fs::create_directory(folder / "folder.db");
    EXPECT_EQ(StoreFile::ReadAsItStands(folder / "folder.db"), std::nullopt);
}

} // namespace
} // namespace Orvane
