#include "engine/store/KeyValueStore.h"

#include "engine/platform/Files.h"
#include "engine/store/Database.h"
#include "tests/support/Failure.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using namespace testing;
using namespace Testing;

struct KeyValueStoreTest : Test {
    static std::vector<Database::Row> RowsOf(const std::filesystem::path& rFile) {
        return Database(rFile).Execute("SELECT key, value FROM kv ORDER BY key");
    }

    TempFolder Folder;
    std::filesystem::path File = Folder / KeyValueStore::FileName;
};

TEST_F(KeyValueStoreTest, OnlyWhatWasFlushedSurvives) {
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
        EXPECT_EQ(store.GetString("unflushed"), "1");
    }
    const KeyValueStore store(Folder.Path());
    EXPECT_EQ(store.GetString("kept"), awkward);
    EXPECT_EQ(store.GetString("empty", "default"), "");
    EXPECT_FALSE(store.HasKey("deleted"));
    EXPECT_EQ(store.GetString("unflushed", "default"), "default");
}

TEST_F(KeyValueStoreTest, AFlushThatFailsHalfWayWritesNothingAndIsMadeUpLater) {
    KeyValueStore store(Folder.Path());
    store.SetString("a", "old");
    store.Flush();
    Database(File).Execute("CREATE TRIGGER refuse BEFORE INSERT ON kv WHEN new.key = 'b' "
                           "BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    store.SetString("a", "new");
    store.SetString("b", "new");
    EXPECT_THAT(FailureOf([&] { store.Flush(); }), HasSubstr("save.db: disk full"));
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "old")));

    Database(File).Execute("DROP TRIGGER refuse");
    store.Flush();
    EXPECT_THAT(RowsOf(File), ElementsAre(ElementsAre("a", "new"), ElementsAre("b", "new")));
}

TEST_F(KeyValueStoreTest, ASecondGameIsRefusedUntilTheFirstEnds) {
    const auto open = [this] { KeyValueStore{Folder.Path()}; };
    {
        const KeyValueStore first(Folder.Path());
        EXPECT_THAT(FailureOf(open), HasSubstr("already running on the data folder " + Folder.Path().string()));
    }
    EXPECT_EQ(FailureOf(open), "");
}

TEST_F(KeyValueStoreTest, UnreadableFilesAreSetAsideAndNeverOverwritten) {
    for (const char filler : {'x', 'y'}) {
        Files::WriteText(File, std::string(5000, filler));
        KeyValueStore store(Folder.Path());
        store.SetString("a", "1");
        store.Flush();
    }
    EXPECT_EQ(Files::ReadText(Folder / "save-damaged-1.db"), std::string(5000, 'x'));
    EXPECT_EQ(Files::ReadText(Folder / "save-damaged-2.db"), std::string(5000, 'y'));
    EXPECT_THAT(RowsOf(File), SizeIs(1));
}

TEST_F(KeyValueStoreTest, ACopyKeepsWhatIsDeletedAfterwards) {
    KeyValueStore store(Folder.Path());
    store.SetString("a", "1");
    store.Flush();
    const std::filesystem::path copy = store.CopyAside("before-reset");
    store.DeleteAll();
    store.Flush();
    EXPECT_THAT(RowsOf(copy), ElementsAre(ElementsAre("a", "1")));
    EXPECT_THAT(RowsOf(File), IsEmpty());
}

} // namespace
} // namespace Orvane
