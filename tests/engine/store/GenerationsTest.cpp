/*
 * Checks the generations, earlier states of the save that the store copies into files of their
 * own, a few pages in a frame. RunFramesFor moves the time on and lets the store advance, and
 * IsCopying sees an unfinished copy by its file name, save-generation-new.db. A finished copy has
 * a number in its name, and ReadGenerations gives the newest first. Other cases damage the store's
 * own file while it is open, and expect it to be written again from memory.
 */
#include "engine/base/Time.h"
#include "engine/platform/Files.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "tests/support/LogCapture.h"
#include "tests/support/StoredTexts.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <sys/stat.h>

namespace Orvane {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using namespace Testing;

constexpr double FrameSeconds = 1.0 / 30;
/// About the size of a saved game: the player and ten planets.
constexpr int RecordCount = 11;
// Eleven records make 27,500 bytes of text, which takes several pages and so more than one frame
// to copy.
constexpr std::size_t RecordSize = 2500;

struct GenerationsTest : Test {
    GenerationsTest() {
        // Every record is filled with its own letter, record0 with 'a' and record2 with 'c', so
        // later checks can tell an untouched record by its text.
        for (int record = 0; record < RecordCount; ++record)
            Store.SetString(fmt::format("record{0}", record), std::string(RecordSize, static_cast<char>('a' + record)));
        Store.Flush();
    }

    /// Runs frames until a generation is under way or that time has passed, and gives the frames run.
    int RunFramesFor(
        double fSeconds, const std::function<bool()>& rUntil = [] { return false; }) {
        int frames = 0;
        // The condition is asked before each frame, so one that holds already runs no frame and
        // gives 0.
        for (const double end = Time::RealSinceStartup() + fSeconds; Time::RealSinceStartup() < end && !rUntil();) {
            Time::BeginFrame(FrameSeconds);
            Store.AdvanceGenerations();
            ++frames;
        }
        return frames;
    }

    bool IsCopying() const { return exists(Folder / "save-generation-new.db"); }

    std::vector<std::string> GenerationFiles() const {
        std::vector<std::string> names;
        for (const Generations::Generation& generation : Store.ReadGenerations())
            names.push_back(generation.File.filename().string());
        return names;
    }

    // Comes before Store, which needs its path. Members go in reverse order, so the store is
    // closed before the folder object ends.
    TempFolder Folder;
    KeyValueStore Store{Folder.Path()};
};

TEST_F(GenerationsTest, AreCopiedAMinuteApartOverSeveralFramesAndTheThreeNewestAreKept) {
    // One second short of the interval, so nothing may have been written yet.
    RunFramesFor(KeyValueStore::GenerationSeconds - 1);
    EXPECT_THAT(GenerationFiles(), IsEmpty());

    RunFramesFor(2, [this] { return IsCopying(); });
    ASSERT_TRUE(IsCopying());
    // What is flushed while the copy is under way reaches it too.
    Store.SetString("record0", "changed");
    Store.Flush();
    // Gives up after a second, and the check that follows tells a finished copy from one that ran
    // out of time. More than one frame shows that the copy was spread out.
    EXPECT_GT(RunFramesFor(1, [this] { return !IsCopying(); }), 1);
    EXPECT_FALSE(IsCopying());
    ASSERT_THAT(Store.ReadGenerations(), SizeIs(1));
    EXPECT_EQ(Store.ReadGenerations()[0].Values.at("record0"), "changed");
    EXPECT_EQ(Store.ReadGenerations()[0].Values.size(), RecordCount);

    RunFramesFor(KeyValueStore::GenerationSeconds * 2);
    EXPECT_THAT(GenerationFiles(), SizeIs(1)) << "nothing has changed since";

    // With the one from above this makes four, so the first must be dropped. The extra second
    // leaves time for the copying after the interval.
    for (int generation = 2; generation <= 4; ++generation) {
        Store.SetString("record1", std::to_string(generation));
        Store.Flush();
        RunFramesFor(KeyValueStore::GenerationSeconds + 1);
    }
    EXPECT_THAT(GenerationFiles(), ElementsAre("save-generation-4.db", "save-generation-3.db", "save-generation-2.db"));
    const std::vector<Generations::Generation> generations = Store.ReadGenerations();
    EXPECT_EQ(generations[0].Values.at("record1"), "4");
    EXPECT_EQ(generations[2].Values.at("record1"), "2");
    EXPECT_GT(generations[0].Taken, generations[1].Taken);
    EXPECT_FALSE(exists(Folder / "save-generation-1.db"));
    // In the header of an SQLite file this byte is 1 for a rollback journal and 2 for a
    // write-ahead log.
    constexpr std::size_t JournalModeByte = 18;
    EXPECT_EQ(Files::ReadBytes(Folder / "save-generation-4.db").at(JournalModeByte), 1)
        << "a generation is one file, without a log of writes beside it";
}

TEST_F(GenerationsTest, APauseCompletesTheDueOneAndTheEndOfARunWritesOne) {
    // Nothing is due yet, so this must do nothing, whereas WriteGeneration does not wait for the
    // interval.
    Store.CompleteDueGeneration();
    EXPECT_THAT(GenerationFiles(), IsEmpty());
    Store.WriteGeneration();
    EXPECT_THAT(GenerationFiles(), ElementsAre("save-generation-1.db"));

    Store.SetString("record0", "changed");
    Store.Flush();
    RunFramesFor(KeyValueStore::GenerationSeconds, [this] { return IsCopying(); });
    ASSERT_TRUE(IsCopying());
    // Finishes the copy under way within the call, with no further frames.
    Store.CompleteDueGeneration();
    EXPECT_FALSE(IsCopying());
    EXPECT_EQ(Store.ReadGenerations().at(0).Values.at("record0"), "changed");
}

TEST_F(GenerationsTest, AKillWhileOneIsCopiedLosesNothing) {
    Store.WriteGeneration();
    Store.SetString("record0", "newest");
    Store.Flush();
    RunFramesFor(KeyValueStore::GenerationSeconds, [this] { return IsCopying(); });
    ASSERT_TRUE(IsCopying());
    // One more frame puts the copy further on but still not at its end, which the assertion after
    // it makes sure of.
    Time::BeginFrame(FrameSeconds);
    Store.AdvanceGenerations();
    ASSERT_TRUE(IsCopying());

    // A killed process leaves its files as they are at that moment.
    const TempFolder killed;
    copy(Folder.Path(), killed.Path());
    // Opened on the copied folder, while the first store still holds its own. Opening must clear
    // the half-made copy away and keep the finished generation.
    KeyValueStore next(killed.Path());
    EXPECT_FALSE(exists(killed / "save-generation-new.db"));
    EXPECT_EQ(next.GetString("record0"), "newest");
    EXPECT_EQ(next.GetString("record1"), std::string(RecordSize, 'b'));
    ASSERT_THAT(next.ReadGenerations(), SizeIs(1));
    // The generation was written before the change, so it still has the first text.
    EXPECT_EQ(next.ReadGenerations()[0].Values.at("record0"), std::string(RecordSize, 'a'));
    EXPECT_FALSE(exists(killed / "save-damaged-1.db"));
}

TEST_F(GenerationsTest, OneThatIsDamagedIsPassedOver) {
    Store.WriteGeneration();
    Store.SetString("record0", "changed");
    Store.Flush();
    Store.WriteGeneration();
    // Plain text where a database should be: reading must pass on to the older generation and name
    // this file in the log.
    Files::WriteText(Folder / "save-generation-2.db", std::string(5000, 'x'));
    EXPECT_THAT(GenerationFiles(), ElementsAre("save-generation-1.db"));
    EXPECT_THAT(LogCapture::Current().Lines(), Contains(HasSubstr("save-generation-2.db")));
}

TEST_F(GenerationsTest, TheNumberingStartsAgainBelowTheHighestNumber) {
    Store.WriteGeneration();
    // The highest number an int can hold, so the next generation cannot simply take the one above
    // it. The two files that are there end up as 1 and 2, and the new one as 3.
    copy_file(Folder / "save-generation-1.db", Folder / "save-generation-2147483647.db");
    Store.SetString("record0", "newest");
    Store.Flush();
    Store.WriteGeneration();
    EXPECT_THAT(GenerationFiles(), ElementsAre("save-generation-3.db", "save-generation-2.db", "save-generation-1.db"));
    EXPECT_EQ(Store.ReadGenerations().at(0).Values.at("record0"), "newest");
}

TEST_F(GenerationsTest, WhateverTakesTheNameOfTheNextOneIsRemoved) {
    // A folder with something inside, which a plain removal of one file or empty folder would not
    // get rid of.
    create_directories(Folder / "save-generation-new.db" / "inside");
    Store.WriteGeneration();
    EXPECT_THAT(GenerationFiles(), ElementsAre("save-generation-1.db"));
    EXPECT_FALSE(exists(Folder / "save-generation-new.db"));
    EXPECT_THAT(LogCapture::Current().Lines(), Contains(HasSubstr("save-generation-new.db is no file")));
}

TEST_F(GenerationsTest, ThrowingTheStoreAwayThrowsThemAwayToo) {
    Store.WriteGeneration();
    Store.DeleteAll();
    Store.Flush();
    EXPECT_THAT(GenerationFiles(), IsEmpty());
}

TEST_F(GenerationsTest, CostAFrameLittle) {
    const auto pageSize =
        std::stoull(Database(Folder / KeyValueStore::FileName).Execute("PRAGMA page_size").at(0).at(0));
    const fs::path copying = Folder / "save-generation-new.db";
    RunFramesFor(KeyValueStore::GenerationSeconds, [this] { return IsCopying(); });
    // A frame's share of the work is the pages that it copies: the copy grows by no more than its step at a time.
    std::uintmax_t copied = fs::file_size(copying);
    std::uintmax_t most = copied;
    // The frame that began the copy counts as the first, and its growth is the starting value of
    // most.
    int frames = 1;
    for (; IsCopying(); ++frames) {
        Time::BeginFrame(FrameSeconds);
        Store.AdvanceGenerations();
        // Once finished, the file has lost this name and has no size to ask for, so the last frame
        // counts as no growth.
        const std::uintmax_t now = IsCopying() ? fs::file_size(copying) : copied;
        // The sizes are unsigned, so taking off the smaller of the two keeps a shrinking file from
        // wrapping round: from 8192 to 4096 gives 0.
        most = std::max(most, now - std::min(now, copied));
        copied = now;
    }
    ASSERT_THAT(Store.ReadGenerations(), SizeIs(1));
    const std::uintmax_t pages = fs::file_size(Folder / "save.db") / pageSize;
    EXPECT_LE(most, KeyValueStore::GenerationPagesPerFrame * pageSize);
    // The division rounds down, so a last share of fewer pages is not demanded as a frame.
    EXPECT_GE(frames, static_cast<int>(pages / KeyValueStore::GenerationPagesPerFrame)) << pages << " pages";
}

struct Fault {
    const char* Name;
    std::function<void(const fs::path&)> Apply;
    // Whether the fault leaves a file that can be set aside. A deleted one leaves nothing.
    bool IsLeftOver;
};

/// What is left of a page after the disk has damaged it. Another program's commit makes the store read it again.
void BreakAPage(const fs::path& rFile) {
    {
        // The inner block closes the stream, so the bytes are in the file before the database is
        // opened on it.
        std::fstream file(rFile, std::ios::in | std::ios::out | std::ios::binary);
        // With pages of 4096 bytes this is the second page. The first, with the header, stays
        // whole, so the file still opens.
        file.seekp(4096);
        file << std::string(4096, '\xff');
    }
    Database(rFile).Execute("PRAGMA user_version = 7");
}

class BrokenStoreTest : public GenerationsTest, public WithParamInterface<Fault> {};

TEST_P(BrokenStoreTest, IsRebuiltFromMemoryWhileTheGameRuns) {
    const fs::path file = Folder / KeyValueStore::FileName;
    GetParam().Apply(file);
    Store.SetString("record0", "after");
    Store.Flush();

    Texts expected = StoredTexts(Folder.Path());
    // Only record0 was set after the fault, so the other ten must have come from memory.
    EXPECT_EQ(expected.size(), RecordCount);
    EXPECT_EQ(expected["record0"], "after");
    EXPECT_EQ(expected["record2"], std::string(RecordSize, 'c'));
    EXPECT_EQ(exists(Folder / "save-damaged-1.db"), GetParam().IsLeftOver);
    EXPECT_THAT(LogCapture::Current().Lines(), Contains(HasSubstr("a new one is written with the whole game")));

    Store.SetString("record1", "later");
    Store.Flush();
    EXPECT_EQ(StoredTexts(Folder.Path())["record1"], "later");
    // The second flush must go into the rebuilt file as usual, without finding another fault.
    EXPECT_FALSE(exists(Folder / "save-damaged-2.db"));
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenStoreTest,
                         Values(Fault{"Deleted", [](const fs::path& rFile) { fs::remove(rFile); }, false},
                                Fault{"PageBroken", &BreakAPage, true}),
                         [](const auto& rInfo) { return rInfo.param.Name; });

/// SQLite opens a journal beside a file that it reads: a pipe there would stop the launch for ever, and a device
/// would be read as a journal.
TEST_F(GenerationsTest, AJournalThatIsNoFileIsSetAsideForOneWrittenAndOneNotYetWritten) {
    Store.WriteGeneration();
    const fs::path written = Store.ReadGenerations().at(0).File;
    const fs::path next = Folder / "save-generation-2.db";
    // One odd journal beside a generation that exists, and below one beside the name that the next
    // generation will take.
    mkfifo((written.string() + "-journal").c_str(), 0600);
    fs::create_symlink("/dev/zero", next.string() + "-wal");
    EXPECT_THAT(GenerationFiles(), ElementsAre(written.filename()));
    Store.SetString("record0", "new");
    Store.Flush();
    Store.WriteGeneration();
    EXPECT_THAT(GenerationFiles(), ElementsAre(next.filename(), written.filename()));
    EXPECT_EQ(Store.ReadGenerations().at(0).Values.at("record0"), "new");
    for (const std::string& odd : {written.string() + "-journal", next.string() + "-wal"}) {
        // symlink_status looks at the link itself. Following it would find the device and say
        // nothing of whether the link was moved.
        EXPECT_FALSE(fs::exists(fs::symlink_status(odd))) << odd;
        EXPECT_TRUE(fs::exists(fs::symlink_status(odd + "-damaged-1"))) << odd;
    }
}

} // namespace
} // namespace Orvane
