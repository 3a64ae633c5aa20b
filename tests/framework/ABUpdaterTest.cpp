/*
 * Follows the version table from its exact bytes through the launch to an update from a server.
 * SaveTable writes a table either where the launch reads it or where the local server offers it,
 * and ReadVersionTable or the updater then takes it in. Downloads land in the persistent folder,
 * and GenerateCombineVersion afterwards picks the shipped or the stored file for each bundle.
 * Damaged tables, bad replies and names that leave the folder have to end in the expected error.
 */
#include "framework/assets/ABUpdater.h"

#include "core/util/UtilTool.h"
#include "engine/base/Random.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "framework/assets/ABLoaderVersion.h"
#include "framework/assets/ABPlatform.h"
#include "tests/framework/PackedApplication.h"
#include "tests/support/Frames.h"
#include "tests/support/LocalHttpServer.h"

namespace Orvane::Framework {
namespace {

using namespace Core::UtilTool;
using namespace Testing;
using testing::ElementsAre;
using Platform = ABPlatform::Platform;

// With rNeeds left out, D holds an empty list, which is not the same as the absent one that a test
// below makes with reset().
Ptr<ABVersionEntry> MakeEntry(std::string rName, int nVersion, std::int64_t nSize, ABVersionEntry::Names rNeeds = {}) {
    auto entry = std::make_shared<ABVersionEntry>();
    entry->N = std::move(rName);
    entry->V = nVersion;
    entry->S = nSize;
    entry->D = std::move(rNeeds);
    return entry;
}

void SaveTable(const std::filesystem::path& rPath, const std::vector<Ptr<ABVersionEntry>>& rEntries) {
    ABVersion table;
    // Entries is optional and has to exist before anything can be added.
    table.Entries.emplace();
    for (const Ptr<ABVersionEntry>& entry : rEntries)
        table.Entries->Add(entry->N, entry);
    table.Save(rPath);
}

class Versions : public PackedApplication {
protected:
    const std::filesystem::path mTable = Shipped("ABVersion.Bin");
    ABPlatform& mPlatform = ABPlatform::Instance();
};

TEST_F(Versions, EachPlatformHasItsFolders) {
    const std::string content = Paths::ContentFolder();
    const std::string data = Paths::DataFolder();
    EXPECT_EQ(static_cast<int>(mPlatform.CurRuntimePlatform), 7);
    EXPECT_EQ(mPlatform.GetStreamingUrl(Platform::Android), content + "/Assetbundles/Android_Assetbundles/");
    EXPECT_EQ(mPlatform.GetStreamingFile(Platform::OSXEditor), data + "/Assetbundles/OSX_Assetbundles/");
    EXPECT_EQ(mPlatform.GetPersistentUrl(Platform::IphonePlayer), "file://" + data + "/IOS_Assetbundles/");
    EXPECT_THROW(mPlatform.GetStreamingFile(Platform::Unkown), ArgumentError);

    // The server address is absent until LoadServerURL has finished, so asking earlier throws
    // instead of giving half a URL.
    EXPECT_THROW(mPlatform.GetServerUrl(Platform::Android), NullError);
    Finish(mPlatform.LoadServerURL());
    EXPECT_EQ(mPlatform.GetServerUrl_CurPlatform("a.ab"), "http://127.0.0.1:1/Linux_Assetbundles/a.ab");
}

TEST_F(Versions, ATableHasExactlyTheseBytes) {
    // 258 is 0x0102 and needs two bytes, so the expected text shows that numbers are written low
    // byte first: 02, then 01.
    const Ptr<ABVersionEntry> entry = MakeEntry("a", 2, 258, {"b"});
    entry->M = "F";
    SaveTable(mTable, {entry, MakeEntry("", 0, 0)});
    const std::string expected = "01 02000000"
                                 " 010161 01 010161 02000000 010146 0201000000000000 01 01000000 010162"
                                 " 00 01 00 00000000 00 0000000000000000 01 00000000";
    std::string digits = expected;
    // The blanks only group the digits for the reader; ToHEXString writes none.
    std::erase(digits, ' ');
    EXPECT_EQ(ToHEXString(Files::ReadBytes(mTable)), digits);

    // Loading and saving again must give the same bytes, so nothing is lost or reordered on the
    // way.
    Finish(ABVersion::Load(mTable)).value().Version->Save(Shipped("again"));
    EXPECT_EQ(Files::ReadBytes(Shipped("again")), Files::ReadBytes(mTable));
}

TEST_F(Versions, TheLaunchEntersWhatThePackerWrote) {
    ReadVersionTable();
    EXPECT_THAT(mLoadingView->Calls, ElementsAre("show 1 Game loading...", "show 0.2 Game loading...", "hide"));
    EXPECT_THAT(Logged("--- Streaming MD5: "), ElementsAre(Md5Text(Files::ReadBytes(mTable))));
    EXPECT_EQ(Entry(CatBundle).ABPath, Shipped(CatBundle));
    EXPECT_THAT(Entry(CatBundle).ABDependNames, testing::Contains(SoundBundle));

    const Ptr<ABVersionEntry> sound = Finish(ABVersion::Load(mTable)).value().Version->GetEntry(SoundBundle);
    // Size and MD5 in the table are checked against the real bundle file, which ties the packer's
    // output to what it describes.
    EXPECT_EQ(sound->Size(), std::filesystem::file_size(Shipped(SoundBundle)));
    EXPECT_EQ(sound->MD5(), Md5Text(Files::ReadBytes(Shipped(SoundBundle))));

    // The separate MD5 file is optional: the launch has to succeed without it.
    std::filesystem::remove(Shipped("ABVersion_MD5.Bin"));
    EXPECT_NO_THROW(ReadVersionTable());
}

TEST_F(Versions, AMissingCutOrHollowTableFaultsTheLaunch) {
    const Bytes whole = Files::ReadBytes(mTable);
    std::filesystem::remove(mTable);
    EXPECT_THROW(ReadVersionTable(), IoError);
    // Each proper beginning of the table, from one byte to all but the last, must be recognised as
    // cut. A missing file is an IoError instead, as checked above.
    for (std::size_t length = 1; length < whole.size(); ++length) {
        Files::WriteBytes(mTable, std::span(whole).first(length));
        EXPECT_THROW(ReadVersionTable(), FormatError) << length;
    }
    for (const Bytes& hollow : {Bytes{0}, Bytes{1, 1, 0, 0, 0, 0, 0}}) {
        Files::WriteBytes(mTable, hollow);
        EXPECT_THROW(ReadVersionTable(), FormatError);
    }
    const Ptr<ABVersionEntry> listless = MakeEntry("b", 1, 1);
    listless->D.reset();
    // Needs "a", which the table has, and "c", which it lacks. One unknown dependency is enough to
    // refuse the whole table, and the message has to name the file.
    const Ptr<ABVersionEntry> dependent = MakeEntry("b", 1, 1, {"a", "c"});
    for (const Ptr<ABVersionEntry>& damaged : {listless, dependent}) {
        SaveTable(mTable, {MakeEntry("a", 1, 1), damaged});
        EXPECT_THAT([this] { ReadVersionTable(); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("ABVersion.Bin")))
            << damaged->N;
    }
}

TEST_F(Versions, ForgedCountsAreRefusedAndMangledTablesFailCleanly) {
    SaveTable(mTable, {MakeEntry("a", 1, 1)});
    // The number is stored low byte first, so its last byte weighs most. The true count is 0; 0x7F
    // turns it into 0x7F000000, over two billion, and 0xFF sets the sign bit of a signed number.
    for (const std::uint8_t topByte : {0x7F, 0xFF}) {
        Bytes forged = Files::ReadBytes(mTable);
        forged.back() = topByte; // The dependency count comes last.
        Files::WriteBytes(mTable, forged);
        EXPECT_THROW(ReadVersionTable(), FormatError);
    }
    // Unlike the dependency count above, an entry count made of 0xFF bytes is not refused but read
    // as an empty table.
    Files::WriteBytes(mTable, Bytes{1, 0xFF, 0xFF, 0xFF, 0xFF});
    ReadVersionTable();
    EXPECT_EQ(ABLoaderVersion::Instance().Entries->Count(), 0);

    SaveTable(mTable, {MakeEntry("a", 1, 1, {"b", "c"}), MakeEntry("b", 1, 1)});
    const Bytes whole = Files::ReadBytes(mTable);
    for (int round = 0; round < 500; ++round) {
        Bytes mangled = whole;
        // The remainder walks through the table and starts over at its end. The random value may
        // equal the old byte, in which case the table simply loads, so success is allowed too.
        mangled[round % whole.size()] = Random::Range(0, 256);
        Files::WriteBytes(mTable, mangled);
        try {
            ReadVersionTable();
        } catch (const Error&) { // Any other exception, such as a failed allocation, fails the test.
        }
    }
}

/// A server that hands out the files of a folder.
class Downloads : public Versions {
protected:
    // Both shipped bundles have version 3. Reading the table already writes to the loading view,
    // so its calls are cleared to leave only those of the updater. Setting ServerURL directly
    // replaces LoadServerURL and points to the local server.
    Downloads() {
        SaveTable(mTable, {MakeEntry("old.ab", 3, 1), MakeEntry("same.ab", 3, 1)});
        ReadVersionTable();
        mLoadingView->Calls.clear();
        mPlatform.ServerURL = ABServerURL{mServer.Url()};
    }

    // Writes the table only. A test has to put the bundle files beside it, and a name without a
    // file is answered with 404.
    void Offer(const std::vector<Ptr<ABVersionEntry>>& rEntries) const {
        SaveTable(mOffered / "ABVersion.Bin", rEntries);
    }

    static void Update() { FinishInRealTime(ABUpdater::Instance().UpdateResource_Sync()); }
    std::filesystem::path Stored(const std::string& rName) const {
        return mPlatform.GetPersistentFile_CurPlatform(rName);
    }

    // The order of these members matters: mOffered is built from mServerRoot, and the server's
    // handler reads mServerRoot. Destruction runs backwards, so the server goes before the path it
    // uses.
    const std::string mServerRoot = Paths::DataFolder() / "server";
    const std::filesystem::path mOffered = mServerRoot + "/Linux_Assetbundles";
    LocalHttpServer mServer{[this](const LocalHttpServer::Request& rRequest) {
        // The file is looked up for each request, so tests can add files while the server is
        // running.
        const std::string file = mServerRoot + rRequest.Path;
        return std::filesystem::exists(file) ? LocalHttpServer::Reply{200, Files::ReadText(file)}
                                             : LocalHttpServer::Reply{404, "gone"};
    }};
};

TEST_F(Downloads, OnlyANewerDownloadReplacesAShippedBundle) {
    // Against shipped version 3, old.ab is newer, same.ab is equal and game/new.ab is not shipped
    // at all. The size 4 matches the four bytes of "cats".
    Offer({MakeEntry("old.ab", 4, 4, {"game/new.ab"}), MakeEntry("same.ab", 3, 4), MakeEntry("game/new.ab", 1, 4)});
    for (const char* name : {"old.ab", "same.ab", "game/new.ab"})
        Files::WriteText(mOffered / name, "cats");
    Update();
    EXPECT_THAT(mLoadingView->Calls,
                testing::IsSupersetOf({"游戏初始化阶段，开始下载更新的资源[3/3]...", "progress 1", "hide"}));
    EXPECT_EQ(Files::ReadText(Stored("game/new.ab")), "cats");
    EXPECT_EQ(Files::ReadBytes(Stored("ABVersion.Bin")), Files::ReadBytes(mOffered / "ABVersion.Bin"));

    ABUpdater::Instance().GenerateCombineVersion();
    // Version 4 beats 3, so the stored old.ab wins and brings its own dependency list. At 3
    // against 3 the shipped same.ab stays in use, although it was downloaded as well.
    EXPECT_EQ(Entry("old.ab").ABPath, Stored("old.ab"));
    EXPECT_THAT(Entry("old.ab").ABDependNames, ElementsAre("game/new.ab"));
    EXPECT_EQ(Entry("same.ab").ABPath, Shipped("same.ab"));
    EXPECT_EQ(Entry("game/new.ab").ABPath, Stored("game/new.ab"));

    // A second run finds everything stored: the log still shows the three saves of the first.
    Update();
    EXPECT_THAT(Logged("--- Save ab: "), testing::SizeIs(3));
}

TEST_F(Downloads, ABadReplyIsNotStoredAndWhatCameBeforeItStays) {
    Files::WriteText(mOffered / "good.ab", "cats");
    // Three bytes where the table promises four, so the reply succeeds but its length gives it
    // away. The other name, absent.ab, has no file and gets a 404.
    Files::WriteText(mOffered / "short.ab", "cat");
    for (const char* name : {"absent.ab", "short.ab"}) {
        Offer({MakeEntry("good.ab", 1, 4), MakeEntry(name, 1, 4)});
        EXPECT_THROW(Update(), IoError) << name;
        EXPECT_FALSE(std::filesystem::exists(Stored(name)));
        // The stored table must already list good.ab, which arrived before the failure, so a later
        // update need not start from nothing.
        const ABVersion::Table saved = *Finish(ABVersion::Load(Stored("ABVersion.Bin"))).value().Version->Entries;
        EXPECT_EQ(saved.LastKey(), "good.ab");
    }
}

TEST_F(Downloads, ANameThatLeadsOutOfTheFolderIsRefused) {
    // The second name begins inside a subfolder, but its first step up cancels "game" and the next
    // leaves the folder. Looking only at the start of a name would miss it.
    for (const char* name : {"../save.db", "game/../../save.db", "/save.db"}) {
        Offer({MakeEntry(name, 1, 4)});
        EXPECT_THROW(Update(), FormatError) << name;
    }
}

} // namespace
} // namespace Orvane::Framework
