/*
 * Breaks the disk at the first write of an operation, then at the second and so on, and checks
 * that what is on disk is always a whole state. ForEachWrite repeats a case on a new folder with a
 * growing Write, and the case arms the disk with it and sets HasStruck, mostly through WithFault.
 * The loop ends with the first run in which no fault struck, so a case that did not set HasStruck
 * would end it wrongly or never.
 */
#include "engine/base/Errors.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/StoredTexts.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace Orvane {
namespace {

using namespace Testing;
using testing::AnyOf;
using testing::SizeIs;

// Long enough to spread over several pages of the file.
const Texts Old{{"changed", std::string(9000, 'o')}, {"deleted", "1"}, {"kept", "2"}};
// One key changed, one gone, one new and one the same, so a mixture of the two states equals
// neither of them.
const Texts New{{"changed", std::string(15000, 'n')}, {"added", "3"}, {"kept", "2"}};

void Save(KeyValueStore& rStore, const Texts& rTexts) {
    // Clears the keys that rTexts lacks. The file changes only at Flush, so the step from one set
    // of texts to the other is a single flush.
    rStore.DeleteAll();
    for (const auto& [key, text] : rTexts)
        rStore.SetString(key, text);
    rStore.Flush();
}

/// The parameter tells whether the disk stays broken after the first failure.
struct StoreFaultTest : testing::TestWithParam<bool> {
    /// Runs the case on a new folder for each write that it makes, until it gets through without a fault.
    void ForEachWrite(const std::function<void(const TempFolder&)>& rCase) {
        // With six writes in an operation, runs 1 to 6 strike and run 7 gets through and ends the
        // loop.
        do {
            SCOPED_TRACE(testing::Message() << "write " << ++Write);
            rCase(TempFolder());
        } while (HasStruck);
        // At least four runs must have struck. If the faults never reached the store, the loop
        // would end with Write at 1.
        EXPECT_GT(Write, 4);
    }

    /// The store must report the fault, and nothing else.
    void WithFault(const std::function<void()>& rWork) {
        // The count starts here, so writes made earlier in the case do not use it up.
        GetParam() ? Disk.FailFrom(Write) : Disk.FailOnly(Write);
        bool hasFailed = false;
        try {
            rWork();
        } catch (const IoError&) {
            hasFailed = true;
        }
        HasStruck = Disk.Mend();
        // An error must come exactly when the disk failed a write: a fault that is swallowed fails
        // the test, and so does an error without a fault.
        EXPECT_EQ(hasFailed, HasStruck);
    }

    FaultyDisk Disk;
    int Write = 0;
    bool HasStruck = false;
};

TEST_P(StoreFaultTest, AFlushIsWhollyOldOrWhollyNewAndIsMadeUpLater) {
    ForEachWrite([this](const TempFolder& rFolder) {
        KeyValueStore store(rFolder.Path());
        Save(store, Old);
        WithFault([&] { Save(store, New); });
        EXPECT_THAT(StoredTexts(rFolder.Path()), AnyOf(Old, New));
        // Nothing is set again, so the store must still know what the failed flush owed.
        store.Flush();
        EXPECT_EQ(StoredTexts(rFolder.Path()), New);
        EXPECT_FALSE(exists(rFolder / "save-damaged-1.db")) << "a failing disk is no reason to make the file anew";
    });
}

TEST_P(StoreFaultTest, AGenerationIsWholeOrIsNotThereAndTheNextOneTriesAgain) {
    ForEachWrite([this](const TempFolder& rFolder) {
        KeyValueStore store(rFolder.Path());
        Save(store, Old);
        // Armed by hand and not through WithFault, because WriteGeneration is expected not to
        // throw when the disk fails.
        GetParam() ? Disk.FailFrom(Write) : Disk.FailOnly(Write);
        store.WriteGeneration();
        HasStruck = Disk.Mend();
        const auto generations = store.ReadGenerations();
        ASSERT_THAT(generations, SizeIs(HasStruck ? 0 : 1));
        if (!HasStruck) {
            EXPECT_EQ(generations[0].Values, Old);
        }
        // The half-made copy must be gone too, whichever write failed.
        EXPECT_FALSE(exists(rFolder / "save-generation-new.db"));

        Save(store, New);
        store.WriteGeneration();
        EXPECT_EQ(store.ReadGenerations().at(0).Values, New);
    });
}

TEST_P(StoreFaultTest, AFirstOpeningThatFailsLeavesNothingThatCountsAsDamage) {
    ForEachWrite([this](const TempFolder& rFolder) {
        // Opened and closed again within the statement, so only the writes that set up a new store
        // can fail.
        WithFault([&] { KeyValueStore{rFolder.Path()}; });
        KeyValueStore store(rFolder.Path());
        Save(store, New);
        EXPECT_EQ(StoredTexts(rFolder.Path()), New);
        EXPECT_FALSE(exists(rFolder / "save-damaged-1.db"));
    });
}

TEST_P(StoreFaultTest, ACopyAsideIsWholeOrIsNotThere) {
    ForEachWrite([this](const TempFolder& rFolder) {
        KeyValueStore store(rFolder.Path());
        Save(store, Old);
        WithFault([&] { store.CopyAside("copy"); });
        // The copy is there exactly when no write failed.
        EXPECT_NE(exists(rFolder / "save-copy-1.db"), HasStruck);
        Save(store, New);
        EXPECT_EQ(StoredTexts(rFolder.Path()), New);
    });
}

TEST(FullDiskTest, IsNamedAsSuch) {
    FaultyDisk disk;
    const TempFolder folder;
    KeyValueStore store(folder.Path());
    // Armed after the store is open, so the first write to fail belongs to the flush.
    disk.FailFrom(1);
    store.SetString("a", "1");
    try {
        store.Flush();
        ADD_FAILURE() << "a write to a full disk succeeds";
    } catch (const IoError& rFailure) {
        EXPECT_THAT(rFailure.what(), testing::EndsWith("save.db: the disk is full"));
    }
}

INSTANTIATE_TEST_SUITE_P(Disk, StoreFaultTest, testing::Bool(),
                         [](const auto& rInfo) { return rInfo.param ? "StaysBroken" : "FailsOnce"; });

} // namespace
} // namespace Orvane
