/*
 * Runs the file, identifier and log helpers against the real file system, mostly inside a
 * TempFolder that the test makes for itself. Tests of hostile names loop over OddNames, let Make
 * put one such thing where a file is expected, and then check the failure text or the name under
 * which it was set aside. The device identifier and the log file are found through Paths, whose
 * data folder is state shared by the code that asks for it, so a test that needs another folder
 * sets it before calling DeviceId.
 */
#include "engine/platform/CappedTextFile.h"
#include "engine/platform/DeviceId.h"
#include "engine/platform/Files.h"
#include "engine/platform/Guid.h"
#include "engine/platform/LogFile.h"
#include "engine/platform/Md5.h"
#include "engine/platform/Paths.h"
#include "tests/support/Failure.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Orvane {
namespace {

using namespace testing;
using namespace Testing;

/// Names in a data folder that can hold anything at all, as a clumsy or curious player leaves them.
enum class Odd { Folder, PipeNobodyWrites, LinkToEndlessDevice, LinkInACircle, LinkToNowhere };

struct OddName {
    Odd Kind;
    const char* Name;
};

// The names serve as trace text, so that a failure inside a loop tells which kind of thing caused
// it.
constexpr OddName OddNames[] = {{Odd::Folder, "a folder"},
                                {Odd::PipeNobodyWrites, "a pipe"},
                                {Odd::LinkToEndlessDevice, "a link to /dev/zero"},
                                {Odd::LinkInACircle, "a link to itself"},
                                {Odd::LinkToNowhere, "a link into a missing folder"}};

// ASSERT_EQ returns from this function only, so after a failed mkfifo the calling test still goes
// on, though it is marked as failed.
void Make(Odd nKind, const std::filesystem::path& rPath) {
    switch (nKind) {
    // Creating a folder within it makes the odd folder non-empty, so it can't be removed or
    // replaced as an empty one could.
    case Odd::Folder: Files::CreateFolder(rPath / "inside"); break;
    // A plain open of a pipe waits until the other end is opened too, so code that does not check
    // first would hang here instead of failing.
    case Odd::PipeNobodyWrites: ASSERT_EQ(mkfifo(rPath.c_str(), 0600), 0); break;
    case Odd::LinkToEndlessDevice: std::filesystem::create_symlink("/dev/zero", rPath); break;
    case Odd::LinkInACircle: std::filesystem::create_symlink(rPath, rPath); break;
    case Odd::LinkToNowhere: std::filesystem::create_symlink(rPath.parent_path() / "gone/file", rPath); break;
    }
}

TEST(Files, WritingCreatesFoldersAndReplacesTheWholeFile) {
    const TempFolder folder;
    // The length is given because a string made from the literal alone would end at the zero byte
    // and hold just "a".
    const std::string binary("a\0b", 3);
    Files::WriteText(folder / "deep/er/file", std::string(200'000, 'x'));
    EXPECT_EQ(Files::ReadBytes(folder / "deep/er/file").size(), 200'000u);
    // Three bytes follow 200,000, so anything left of the longer content would show in the
    // comparison.
    Files::WriteText(folder / "deep/er/file", binary);
    EXPECT_EQ(Files::ReadText(folder / "deep/er/file"), binary);
}

TEST(Files, FailuresNameTheFileAndLeaveNothingBehind) {
    const TempFolder folder;
    Files::CreateFolder(folder / "taken");
    EXPECT_THAT(FailureOf([&] { Files::ReadBytes(folder / "missing"); }), HasSubstr("missing: No such file"));
    EXPECT_THAT(FailureOf([&] { Files::ReadBytes(folder / "taken"); }), HasSubstr("taken: Is a directory"));
    EXPECT_THAT(FailureOf([&] { Files::WriteText(folder / "taken", "x"); }), HasSubstr("Cannot write"));
    // Only the folder "taken" may remain: a partly written or temporary file from the failed write
    // would raise the count to 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Files, ReadingRefusesAtOnceWhatIsNoOrdinaryFile) {
    for (const auto& [kind, name] : OddNames) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        Make(kind, folder / "odd");
        EXPECT_THAT(FailureOf([&] { Files::ReadBytes(folder / "odd"); }), HasSubstr("Cannot read"));
    }
}

TEST(Files, ASetAsideFileKeepsWhatItIsUnderAnUnusedName) {
    const TempFolder folder;
    Files::WriteText(folder / "log.txt", "old");
    // With number 1 in use the next free one is 2. The number goes before the extension, so the
    // file stays a .txt.
    Files::WriteText(folder / "log-damaged-1.txt", "older");
    EXPECT_EQ(Files::SetAside(folder / "log.txt"), folder / "log-damaged-2.txt");
    EXPECT_EQ(Files::ReadText(folder / "log-damaged-2.txt"), "old");
    EXPECT_THAT(FailureOf([&] { Files::SetAside(folder / "missing"); }), HasSubstr("Cannot set aside"));
}

TEST(Md5, MatchesThePublishedVectors) {
    EXPECT_EQ(Md5Text({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Text(AsBytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Guid, IsWellFormedAndFresh) {
    EXPECT_THAT(NewGuid(), MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

TEST(DeviceId, StaysWithItsDataFolder) {
    const std::string first = DeviceId();
    EXPECT_EQ(DeviceId(), first);
    const TempFolder other;
    Paths::SetDataFolder(other.Path());
    EXPECT_NE(DeviceId(), first);
}

TEST(DeviceId, IsGivenEvenWhenItCannotBeKept) {
    // /dev/null is no folder, so nothing can be created below it, whatever rights the tests run
    // with.
    Paths::SetDataFolder("/dev/null/impossible");
    EXPECT_NE(DeviceId(), "");
    EXPECT_TRUE(Testing::TookErrors("Cannot create the folder"));
}

TEST(DeviceId, AFileThatCannotBeReadIsSetAsideAndTheNewIdentifierIsKept) {
    for (const auto& [kind, name] : OddNames) {
        SCOPED_TRACE(name);
        const TempFolder folder;
        Paths::SetDataFolder(folder.Path());
        Make(kind, folder / "device-id");
        const std::string id = DeviceId();
        EXPECT_THAT(id, MatchesRegex("[0-9a-f-]{36}"));
        // A second call gives the same identifier only if the first one could store it, which
        // needs the odd thing moved out of the way.
        EXPECT_EQ(DeviceId(), id);
        // symlink_status looks at the link itself. Following it would report the link to nowhere
        // as missing and fail on the one that points to itself.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / "device-id-damaged-1")));
        EXPECT_THAT(LogCapture::Current().Lines(), Contains(HasSubstr("a new identifier takes its place")));
    }
}

TEST(CappedTextFile, CountsEarlierRunsAndKeepsOneOlderFile) {
    const TempFolder folder;
    // Each line takes 5 bytes with its line break, so two fill the limit of 10. A new object per
    // line has to count what the file already holds: "3333" starts a new file, and "5555" pushes
    // 3333 and 4444 into diary.old, over 1111 and 2222.
    for (const char* line : {"1111", "2222", "3333", "4444", "5555"})
        EXPECT_TRUE(CappedTextFile(folder / "diary", 10).AppendLine(line));
    EXPECT_EQ(Files::ReadText(folder / "diary.old"), "3333\n4444\n");
    EXPECT_EQ(Files::ReadText(folder / "diary"), "5555\n");
    // "diary" is an ordinary file by now, so no path below it can be opened. The failure comes
    // back as false, not as an exception.
    EXPECT_FALSE(CappedTextFile(folder / "diary/impossible").AppendLine("lost"));
}

TEST(CappedTextFile, SetsAsideWhatStandsInItsPlaceWithoutWaitingOnIt) {
    for (const auto& [kind, name] : OddNames) {
        // Writing into a device is what a link to one asks for, as a link to /dev/null turns the diary off.
        if (kind == Odd::LinkToEndlessDevice)
            continue;
        SCOPED_TRACE(name);
        const TempFolder folder;
        Make(kind, folder / "diary");
        EXPECT_TRUE(CappedTextFile(folder / "diary").AppendLine("kept"));
        EXPECT_EQ(Files::ReadText(folder / "diary"), "kept\n");
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(folder / "diary-damaged-1")));
    }
}

TEST(LogFile, ReceivesLinesOnlyWhileItLives) {
    {
        // The inner scope ends the log file before "later" is logged. Had that line still arrived,
        // the text would no longer end with the cats.
        const LogFile file;
        Log::Info("{0} cats", 3);
    }
    Log::Info("later");
    EXPECT_THAT(Files::ReadText(Paths::DataFolder() / LogFile::FileName), EndsWith(" info: 3 cats\n"));
}

TEST(LogFile, AnErrorStreamOnAFullDiskDoesNotStopTheProgram) {
    const auto logToFullDisk = [] {
        // Every write to /dev/full fails for lack of space. EXPECT_EXIT runs the lambda in a child
        // process, so the tests' own error stream stays as it was.
        dup2(open("/dev/full", O_WRONLY), STDERR_FILENO);
        const LogFile file;
        Log::Error("The disk is full.");
        // Reached only if logging neither threw nor ended the process, so the exit code is the
        // whole proof.
        std::_Exit(EXIT_SUCCESS);
    };
    EXPECT_EXIT(logToFullDisk(), ExitedWithCode(EXIT_SUCCESS), "");
}

} // namespace
} // namespace Orvane
