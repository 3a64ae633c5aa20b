/*
 * Checks how the store keeps its file, save.db, through flushes, locks, damage and faulty
 * surroundings. A typical case leaves something at the file's path or beside it, opens a
 * KeyValueStore on the folder, and looks at the result through the store, through a separate
 * Database connection, and in the log. A file that cannot be used is expected to move to
 * save-damaged-1.db with its contents untouched, and if it cannot even be moved, the store goes on
 * in a replacement file. Cases that rest on file permissions are skipped for users whom those do
 * not stop.
 */
#include "engine/store/KeyValueStore.h"

#include "engine/platform/Files.h"
#include "engine/store/Database.h"
#include "tests/support/BrokenFreeList.h"
#include "tests/support/Failure.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unwritable.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sys/stat.h>

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace Testing;

struct KeyValueStoreTest : Test {
    // Sorted by key, so tests can list the rows in a fixed order. The connection closes on return
    // and holds no lock afterwards.
    static std::vector<Database::Row> RowsOf(const std::filesystem::path& rFile) {
        return Database(rFile).Execute("SELECT key, value FROM kv ORDER BY key");
    }

    /// Flushes a text into a store on the folder, and reads it back from another.
    void ExpectAStoreThatWorks() const {
        // The result is dropped, so this store is closed before the next line opens another. Two
        // at once on a folder are refused.
        StoreHolding("a", "1");
        EXPECT_EQ(KeyValueStore(Folder.Path()).GetString("a"), "1");
    }

    /// A store on the folder that has flushed one text.
    std::unique_ptr<KeyValueStore> StoreHolding(const std::string& rKey, const std::string& rValue) const {
        // A caller that keeps the pointer keeps the folder taken. One that drops it closes the
        // store with that statement.
        auto store = std::make_unique<KeyValueStore>(Folder.Path());
        store->SetString(rKey, rValue);
        store->Flush();
        return store;
    }

    static void ExpectLogged(const std::string& rText) {
        EXPECT_THAT(LogCapture::Current().Lines(), Contains(HasSubstr(rText)));
    }

    // The paths below are built from it, so it has to come first.
    TempFolder Folder;
    fs::path File = Folder / KeyValueStore::FileName;
    fs::path Aside = Folder / "save-damaged-1.db";
    fs::path Replacement = Folder / KeyValueStore::ReplacementName;
};

TEST_F(KeyValueStoreTest, OnlyWhatWasFlushedSurvives) {
    // The length is given because the text holds a zero byte. Without it the string would end
    // after 17 of its 20 characters.
    const std::string awkward("'; DROP TABLE kv;\0--", 20);
    {
        KeyValueStore store(Folder.Path());
        store.SetString("kept", awkward);
        store.SetString("empty", "");
        store.SetString("deleted", "1");
        store.Flush();
        store.DeleteKey("deleted");
        store.Flush();
        store.SetString("unflushed", "1");
        // Read from memory: the same store sees what it has not flushed yet.
        EXPECT_EQ(store.GetString("unflushed"), "1");
    }
    const KeyValueStore store(Folder.Path());
    EXPECT_EQ(store.GetString("kept"), awkward);
    // An empty text is a stored value, so the default must not take its place.
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetString("unflushed", "default"), "default");
}

TEST_F(KeyValueStoreTest, AFlushThatFailsHalfWayWritesNothingAndIsMadeUpLater) {
    const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "old");
    // RAISE(FAIL) stops the insert but leaves earlier changes of the transaction standing. The
    // store has to roll them back itself, or "a" would be new and "b" missing.
    Database(File).Execute("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN new.key = 'b' "
                           "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    store->SetString("a", "new");
    store->SetString("b", "new");
    EXPECT_THAT(FailureOf([&] { store->Flush(); }), HasSubstr("save.db: disk full"));
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "old")));

    Database(File).Execute("DROP TRIGGER refuse");
    // Nothing is set again: the failed flush must have left both changes pending.
    store->Flush();
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "new"), ElementsAre("b", "new")));
}

TEST_F(KeyValueStoreTest, ASecondGameIsRefusedUntilTheFirstEnds) {
    // Opens a store and closes it at once. FailureOf gives the message of what was thrown, or an
    // empty text.
    const auto open = [this] { KeyValueStore{Folder.Path()}; };
    {
        const KeyValueStore first(Folder.Path());
        EXPECT_THAT(FailureOf(open), HasSubstr("already running on the data folder " + Folder.Path().string()));
    }
    EXPECT_EQ(FailureOf(open), "");
}

TEST_F(KeyValueStoreTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    for (const char filler : {'x', 'y'}) {
        // The second round overwrites the good store of the first, so a second damaged file has to
        // find the name save-damaged-1.db taken and use the next number.
        Files::WriteText(File, std::string(5000, filler));
        KeyValueStore store(Folder.Path());
        store.SetString("a", "1");
        store.Flush();
    }
    EXPECT_EQ(Files::ReadText(Folder / "save-damaged-1.db"), std::string(5000, 'x'));
    EXPECT_EQ(Files::ReadText(Folder / "save-damaged-2.db"), std::string(5000, 'y'));
    EXPECT_THAT(RowsOf(File), SizeIs(1));
}

// One thing that may stand where the store's file belongs, or beside it. Fault follows directly on
// the path in the log, so "-wal is a folder" completes the name save.db-wal.
struct OddFile {
    const char* Name;
    std::function<void(const fs::path&)> Make;
    /// As the log tells it after the file's path.
    const char* Fault;
};

/// A store with something in it, and something odd beside it.
std::function<void(const fs::path&)> Beside(const char* rSuffix, std::function<void(const fs::path&)> rMake) {
    // Captures by value, because the function that is returned is called after rMake and rSuffix
    // have gone out of scope.
    return [=](const fs::path& rFile) {
        // The store closes at the end of this statement, so the odd thing is put beside a file
        // that no store has open.
        KeyValueStore(rFile.parent_path()).SetString("b", "2");
        rMake(rFile.string() + rSuffix);
    };
}

class OddFileTest : public KeyValueStoreTest, public WithParamInterface<OddFile> {};

TEST_P(OddFileTest, IsSetAsideAsItIsAndANewStoreTakesItsPlace) {
    GetParam().Make(File);
    // Taken before the store opens and moves the file. symlink_status keeps a link a link, so the
    // check below shows that the link was moved and not what it leads to.
    const fs::file_type type = fs::symlink_status(File).type();
    if (fs::perms::none == fs::status(File).permissions() && CanRead(File))
        GTEST_SKIP() << "this user reads a file whatever its permissions";
    ExpectAStoreThatWorks();
    // Spells out the whole message for each kind: the path, the fault, and where the file is kept.
    ExpectLogged(fmt::format("{0}{1}. It is kept as {2}", File.string(), GetParam().Fault, Aside.string()));
    EXPECT_EQ(fs::symlink_status(Aside).type(), type);
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(File)));
}

INSTANTIATE_TEST_SUITE_P(
    Each, OddFileTest,
    Values(OddFile{"Folder", [](const fs::path& rFile) { fs::create_directories(rFile / "inside"); }, " is a folder"},
           OddFile{"Pipe", [](const fs::path& rFile) { mkfifo(rFile.c_str(), 0600); }, " is no ordinary file"},
           OddFile{"LinkToTheVoid", [](const fs::path& rFile) { fs::create_symlink("/dev/null", rFile); },
                   " is a link to what is no ordinary file"},
           OddFile{"LinkToNothing",
                   [](const fs::path& rFile) { fs::create_symlink(rFile.parent_path() / "gone.db", rFile); },
                   " is a link that leads nowhere"},
           OddFile{"Unreadable",
                   [](const fs::path& rFile) {
                       KeyValueStore(rFile.parent_path()).SetString("b", "2");
                       fs::permissions(rFile, fs::perms::none);
                   },
                   " cannot be opened to read and write it: Permission denied"},
           OddFile{"LogIsAFolder", Beside("-wal", [](const fs::path& rFile) { fs::create_directory(rFile); }),
                   "-wal is a folder"},
           OddFile{"LogIndexLinksToTheVoid",
                   Beside("-shm", [](const fs::path& rFile) { fs::create_symlink("/dev/null", rFile); }),
                   "-shm is a link"}),
    [](const auto& rInfo) { return rInfo.param.Name; });

TEST_F(KeyValueStoreTest, AFileThatCannotBeWrittenIsSetAsideOrElseLeftForAReplacement) {
    StoreHolding("old", "1");
    {
        // The file is writable again when this goes out of scope, which the last part of the test
        // relies on.
        const Unwritable unwritable(File);
        if (!unwritable.IsEffective())
            GTEST_SKIP() << "this user writes a file whatever its permissions";
        ExpectAStoreThatWorks();
        ExpectLogged(File.string() + " cannot be opened to read and write it");
        // Where the file could be moved, it has been set aside and the test is done. The rest is
        // for a file that can be neither written nor moved.
        if (!unwritable.IsImmovable()) {
            EXPECT_TRUE(exists(Aside));
            return;
        }
        ExpectLogged("so it is left where it is");
        ExpectLogged(fmt::format("The game is kept in {0} instead", Replacement.string()));
        // A later launch finds the file still stuck and must go on with the replacement, not start
        // a third file.
        EXPECT_EQ(KeyValueStore(Folder.Path()).File(), Replacement);
        ExpectLogged(File.string() + " still cannot be set aside");
    }
    // Mended, it makes way for the replacement, which has the newer game.
    const KeyValueStore store(Folder.Path());
    // The replacement has taken the usual name again and the old file has moved aside, so nothing
    // is left under the replacement's name.
    EXPECT_EQ(store.File(), File);
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_FALSE(exists(Replacement));
    EXPECT_THAT(RowsOf(Aside), ElementsAre(ElementsAre("old", "1")));
}

TEST_F(KeyValueStoreTest, AFileThatCannotBeWrittenAnyLongerIsReplacedWithTheWholeStore) {
    const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "1");
    const Unwritable unwritable(File);
    if (!unwritable.IsImmovable())
        GTEST_SKIP() << "only an immutable file stops the writes of one that is open already";
    store->SetString("b", "2");
    // Throws nothing although the file cannot be written: the store moves to the replacement
    // within this flush.
    store->Flush();
    EXPECT_EQ(store->File(), Replacement);
    ExpectLogged("a new one is written with the whole game as " + Replacement.string());
    store->SetString("c", "3");
    store->Flush();
    // "a" was flushed before the fault and "c" came after it, so the new file must hold the whole
    // store and also take later changes.
    EXPECT_THAT(RowsOf(Replacement), ElementsAre(ElementsAre("a", "1"), ElementsAre("b", "2"), ElementsAre("c", "3")));
}

TEST_F(KeyValueStoreTest, WhereNoStoreCanBeMadeItSaysSo) {
    // A folder has the file's name, and the folder around it takes no changes. So it can neither
    // be moved away nor be passed by with a replacement, which the message then names.
    fs::create_directory(File);
    const Unwritable unwritable(Folder.Path());
    if (!unwritable.IsEffective())
        GTEST_SKIP() << "this user writes a folder whatever its permissions";
    EXPECT_THAT(FailureOf([this] { KeyValueStore{Folder.Path()}; }), HasSubstr(Replacement.string()));
}

TEST_F(KeyValueStoreTest, AProgramReadingTheFileNeverStopsTheStoreWriting) {
    const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "old");
    Database reader(File);
    // BEGIN alone locks nothing in SQLite. It is the first SELECT that starts the read and fixes
    // the state that this reader sees.
    reader.Execute("BEGIN");
    EXPECT_THAT(reader.Execute("SELECT value FROM kv"), ElementsAre(ElementsAre("old")));
    for (const char* value : {"new", "newer"}) {
        store->SetString("a", value);
        EXPECT_EQ(FailureOf([&] { store->Flush(); }), "");
    }
    // Within its transaction the reader still sees the old state, although two commits have come
    // since.
    EXPECT_THAT(reader.Execute("SELECT value FROM kv"), ElementsAre(ElementsAre("old")));
    ExpectLogged("Another program is reading " + File.string());
    reader.Execute("COMMIT");
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "newer")));
    store->SetString("b", "1");
    // With the reader gone, the next flush is the one that reports the file whole again.
    store->Flush();
    ExpectLogged(File.string() + " holds the whole game again");
}

TEST_F(KeyValueStoreTest, AProgramThatKeepsOnWritingTheFileHasItSetAsideAndTheStoreGoesOn) {
    const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "old");
    Database writer(File);
    // Takes the write lock at once, without waiting for a first write.
    writer.Execute("BEGIN IMMEDIATE");
    store->SetString("a", "new");
    // Starts at 1, so one flush fewer than allowed fails here. The next one sets the file aside
    // and succeeds.
    for (int flush = 1; flush < KeyValueStore::BusyFlushesAllowed; ++flush)
        EXPECT_THAT(FailureOf([&] { store->Flush(); }), HasSubstr("locked")) << flush;
    EXPECT_EQ(FailureOf([&] { store->Flush(); }), "");
    ExpectLogged("Another program is writing it");
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "new")));
    // The writer's connection stays with the file it opened, now under the name Aside. Its lock
    // has to go before that file is looked at.
    writer.Execute("ROLLBACK");
    EXPECT_THAT(RowsOf(Aside), ElementsAre(ElementsAre("a", "old")));
}

TEST_F(KeyValueStoreTest, AtTheEndOfARunAFileThatAnotherProgramWritesIsSetAsideAtOnce) {
    {
        KeyValueStore store(Folder.Path());
        store.SetString("a", "old");
        store.Flush();
        Database writer(File);
        writer.Execute("BEGIN IMMEDIATE");
        store.SetString("a", "new");
        // There is no later flush to make this one up, so the first lock met must have the file
        // set aside, without the count of the case above.
        EXPECT_EQ(FailureOf([&] { store.FlushForTheLastTime(); }), "");
        writer.Execute("ROLLBACK");
    }
    EXPECT_EQ(KeyValueStore(Folder.Path()).GetString("a"), "new");
    EXPECT_TRUE(fs::exists(Aside));
}

TEST_F(KeyValueStoreTest, AFileThatAnotherProgramHoldsShutAtLaunchIsSetAsideAndWhatItHoldsGoesOn) {
    StoreHolding("a", "1");
    Database holder(File);
    // With a write-ahead log, BEGIN EXCLUSIVE alone still lets others read. This mode makes the
    // connection keep the file to itself.
    holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
    holder.Execute("BEGIN EXCLUSIVE");
    holder.Execute("SELECT count(*) FROM kv");
    const KeyValueStore store(Folder.Path());
    ExpectLogged("Another program holds it");
    EXPECT_THAT(store.SetAsideAtLaunch(), ElementsAre(Aside));
    EXPECT_EQ(store.GetString("a"), "1") << "with no generation, the file set aside is the save";
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "1")));
}

/// A store of an earlier release has a rollback journal, and cannot take up the log while another program reads it.
TEST_F(KeyValueStoreTest, AnEarlierReleasesStoreThatAProgramReadsAtLaunchIsStillWritten) {
    {
        // The block closes this connection, so the reader below is the only one on the file when
        // the store opens.
        Database earlier(File, Database::Journal::Rollback);
        earlier.Execute("CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT)");
        earlier.Execute("INSERT INTO kv VALUES ('a', 'old')");
    }
    Database reader(File);
    reader.Execute("BEGIN");
    // Holds a read open across the launch. Changing the journal mode needs the file to itself, so
    // the store cannot do it now.
    EXPECT_THAT(reader.Execute("SELECT value FROM kv"), ElementsAre(ElementsAre("old")));
    {
        KeyValueStore store(Folder.Path());
        EXPECT_EQ(store.GetString("a"), "old");
        store.SetString("a", "new");
        EXPECT_EQ(FailureOf([&] { store.Flush(); }), "");
    }
    ExpectLogged("Another program is reading " + File.string());
    EXPECT_THAT(reader.Execute("SELECT value FROM kv"), ElementsAre(ElementsAre("old")));
    reader.Execute("COMMIT");
    // The reader has finished, so this opening can take up the log, as the next check shows.
    EXPECT_EQ(KeyValueStore(Folder.Path()).GetString("a"), "new");
    EXPECT_THAT(Database(File).Execute("PRAGMA journal_mode"), ElementsAre(ElementsAre("wal")));
}

TEST_F(KeyValueStoreTest, ACopyKeepsWhatIsDeletedAfterwards) {
    const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "1");
    const std::filesystem::path copy = store->CopyAside("before-reset");
    store->DeleteAll();
    store->Flush();
    // The copy is a file of its own, so deleting everything from the store and flushing must not
    // reach it.
    EXPECT_THAT(RowsOf(copy), ElementsAre(ElementsAre("a", "1")));
    EXPECT_THAT(RowsOf(File), IsEmpty());
}

TEST_F(KeyValueStoreTest, ALinkToAFileIsUsedThroughItAndItsLogLiesBesideThatFile) {
    const TempFolder elsewhere;
    const fs::path target = elsewhere / "mine.db";
    {
        // The store is dropped at once, so the file is closed and complete before it is moved.
        StoreHolding("a", "1");
        fs::rename(File, target);
        fs::create_symlink(target, File);
    }
    {
        KeyValueStore store(Folder.Path());
        EXPECT_EQ(store.GetString("a"), "1");
        store.SetString("a", "2");
        store.Flush();
        // Looked at while the store is open, as SQLite normally removes the log when the last
        // connection closes.
        EXPECT_TRUE(fs::exists(target.string() + "-wal"));
        EXPECT_FALSE(fs::exists(File.string() + "-wal"));
    }
    // Writing must go through the link and not put an ordinary file in its place.
    EXPECT_TRUE(fs::is_symlink(File));
    EXPECT_THAT(RowsOf(target), ElementsAre(ElementsAre("a", "2")));
    EXPECT_FALSE(fs::exists(Aside));
}

/// A kill leaves the log as it is; a reader beside the game keeps the last commit in it.
TEST_F(KeyValueStoreTest, ALeftoverLogIsPlayedOnlyIntoTheStateItWasWrittenOn) {
    const TempFolder killed;
    {
        const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "1");
        // An open read keeps the log from being emptied, so the commit of "2" still lies in it
        // when the files are copied.
        Database reader(File);
        reader.Execute("BEGIN");
        reader.Execute("SELECT count(*) FROM kv");
        store->SetString("a", "2");
        store->Flush();
        // Takes the database together with those of its side files that exist, as a kill would
        // leave them.
        for (const fs::path& file : Database::FilesOf(File))
            if (fs::exists(file))
                fs::copy_file(file, killed / file.filename());
        reader.Execute("COMMIT");
        // The first store goes on to a later state, on which the copied log was not written.
        store->SetString("a", "3");
        store->Flush();
    }
    // Read before a store opens on that folder, since opening plays the log in and closing may
    // remove it.
    const std::string log = Files::ReadText(killed / "save.db-wal");
    // Its own log brings the last commit back.
    EXPECT_EQ(KeyValueStore(killed.Path()).GetString("a"), "2");

    // Beside a later state, as when it is put back or the store is copied in from elsewhere, it is set aside.
    Files::WriteText(File.string() + "-wal", log);
    const KeyValueStore store(Folder.Path());
    // Played in here, the old log would bring back pages of the state "2".
    EXPECT_EQ(store.GetString("a"), "3");
    ExpectLogged("save.db-wal was written on another state of save.db, so it is not played into it");
    EXPECT_THAT(store.SetAsideAtLaunch(), ElementsAre(Aside));
}

TEST_F(KeyValueStoreTest, AFileThatFailsSQLitesOwnCheckIsRebuiltWithTheRecordsThatRead) {
    StoreHolding("a", "1");
    BreakTheFreeList(File);
    // Makes sure that the damage is one the check finds, while the next line shows that plain
    // reading does not notice it.
    ASSERT_TRUE(Database(File).FaultOfQuickCheck());
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "1"))) << "every record still reads";

    const KeyValueStore store(Folder.Path());
    ExpectLogged("save.db fails its check");
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_EQ(Database(File).FaultOfQuickCheck(), std::nullopt);
    EXPECT_THAT(store.SetAsideAtLaunch(), ElementsAre(Aside));
}

/// A copy of a file that fails the check would fail it too, and be no generation.
TEST_F(KeyValueStoreTest, AStoreThatFailsSQLitesOwnCheckWhileTheGamePlaysIsRebuiltBeforeItIsCopied) {
    const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "1");
    BreakTheFreeList(File);
    store->SetString("a", "2");
    // The flush itself gets through. The fault comes out only when WriteGeneration checks the file
    // before copying.
    store->Flush();
    store->WriteGeneration();
    ExpectLogged("save.db fails its check");
    EXPECT_TRUE(fs::exists(Aside));
    // The call that rebuilt the file writes no generation. The next one, after another change,
    // does.
    EXPECT_THAT(store->ReadGenerations(), IsEmpty());
    store->SetString("a", "3");
    store->Flush();
    store->WriteGeneration();
    ASSERT_THAT(store->ReadGenerations(), SizeIs(1));
    EXPECT_EQ(store->ReadGenerations().at(0).Values.at("a"), "3");
}

TEST_F(KeyValueStoreTest, AFileWithADamagedPageIsSetAsideAndTheTextsOnOtherPagesGoOn) {
    {
        // The block closes the store, so everything is in the file itself and not in a log when
        // the page is damaged.
        const std::unique_ptr<KeyValueStore> store = StoreHolding("a", "1");
        // Much longer than a page, so SQLite spreads it over a chain of overflow pages.
        store->SetString("b", std::string(20000, 'b'));
        store->SetString("c", "3");
        store->Flush();
    }
    // The last pages of the file carry the long text, each leading to the next; the one before the last now leads
    // nowhere.
    const std::uintmax_t size = fs::file_size(File);
    {
        std::fstream file(File, std::ios::in | std::ios::out | std::ios::binary);
        // The start of the last page but one. The first four bytes of an overflow page give the
        // number of the next, and all ones name a page that the file does not have.
        file.seekp(static_cast<std::streamoff>(size - 2 * 4096));
        file << std::string(4, '\xff');
    }
    // Reading the whole table fails at the broken chain, so the store has to gather the records in
    // some other way than this one query.
    ASSERT_THAT(FailureOf([this] { RowsOf(File); }), HasSubstr("malformed"));

    const KeyValueStore store(Folder.Path());
    EXPECT_EQ(store.GetString("a"), "1");
    EXPECT_EQ(store.GetString("c"), "3");
    // The long text cannot be completed without its last page, so the key goes missing instead of
    // coming back cut short.
    EXPECT_FALSE(store.HasKey("b"));
    EXPECT_THAT(store.SetAsideAtLaunch(), ElementsAre(Aside));
    ExpectLogged("the 2 records that can be read of it go on in a new one");
}

} // namespace
} // namespace Orvane
