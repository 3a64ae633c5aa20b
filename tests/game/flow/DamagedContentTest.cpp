/*
 * Launches the game on content with one damaged file and checks that the log names that file and
 * that the saved game stays unharmed. Each case plays first on whole content to get a save, then
 * applies its Damage and launches again. The fixture points Paths at temporary copies, so the
 * damage must be looked up through Paths after the constructor has run. The table of faults
 * decides whether the second launch must fail or play on.
 */
#include "engine/app/Application.h"
#include "engine/assets/ZipFile.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "framework/app/GameMainLogic.h"
#include "game/GameTypes.h"
#include "game/world/Player.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/drive/Driver.h"

#include <chrono>

namespace Game::Testing {
namespace {

using namespace Orvane::Testing;
using namespace std::chrono_literals;
using testing::HasSubstr;
namespace fs = std::filesystem;

using Damage = std::function<void(const fs::path& rFile)>;

// The exclusive or with a value other than zero changes the byte whatever it was. A position past
// the end throws from at(), so a case cannot pass on a file that was left whole.
Damage FlipByteAt(std::size_t nPosition) {
    return [nPosition](const fs::path& rFile) {
        Bytes bytes = Files::ReadBytes(rFile);
        bytes.at(nPosition) ^= 0x5aU;
        Files::WriteBytes(rFile, bytes);
    };
}

// The position comes from the size at the time of the damage: a file of 1001 bytes is changed at
// byte 500.
void FlipMiddle(const fs::path& rFile) {
    FlipByteAt(fs::file_size(rFile) / 2)(rFile);
}

// The file stays in its folder with a length of zero, which is a different case from a file that
// is gone.
void Empty(const fs::path& rFile) {
    Files::WriteBytes(rFile, {});
}

/// Packs the bundle again with the asset changed, or left out when the change gives nothing.
Damage ChangeAsset(std::string rAsset, std::function<Bytes(Bytes)> rChange) {
    // The returned function keeps its own copies of the name and the change, since it runs long
    // after the table of faults was built.
    return [rAsset, rChange](const fs::path& rFile) {
        std::vector<ZipFile::Entry> entries;
        {
            // The inner block ends the reader's life before the same path is written.
            const ZipFile bundle(rFile);
            for (const std::string& name : bundle.Names()) {
                Bytes content = bundle.Read(name);
                if (name == rAsset)
                    content = rChange(std::move(content));
                // Only the chosen asset is dropped for being empty; another asset that is empty by
                // nature is kept.
                if (name != rAsset || !content.empty())
                    entries.push_back({name, std::move(content)});
            }
        }
        // Packing anew gives an archive that is sound in itself, so the fault shows up when the
        // table is read and not when it is unpacked.
        Files::WriteBytes(rFile, ZipFile::Compress(entries));
    };
}

// Rounds down, so 1001 bytes become 500, and the rows break off partway through the table.
Bytes CutInHalf(Bytes rTable) {
    rTable.resize(rTable.size() / 2);
    return rTable;
}

// Overwrites bytes 64 to 67 and leaves the length alone, so the count promises far more rows than
// the bytes can hold. The table must have at least 68 bytes.
Bytes ImpossibleRowCount(Bytes rTable) {
    constexpr std::size_t RowCountAt = 64;
    std::fill_n(rTable.begin() + RowCountAt, 4, 0xff);
    return rTable;
}

struct Fault {
    const char* Name;
    /// In the bundle folder, or in the font folder when it ends in ".ttf".
    const char* File;
    // Receives the full path from PathOf and runs between the two launches.
    Damage Harm;
    /// Where the game plays on without the asset.
    bool Starts;
    /// What the last error names besides the file.
    const char* Reason;
};

// File and Reason are matched as parts of one error message, so a Reason can stop where the text
// begins to vary, as after "Row ".
const Fault Faults[] = {
    {"TablesFlipped", "game/rofconfig.ab", FlipMiddle, false, "is damaged"},
    {"TableCutShort", "game/rofconfig.ab", ChangeAsset("RofCat.text", CutInHalf), false,
     "the table RofCat cannot be read. Row "},
    {"TableCountImpossible", "game/rofconfig.ab", ChangeAsset("RofTech.text", ImpossibleRowCount), false,
     "the table RofTech cannot be read. Row "},
    {"TableMissing", "game/rofconfig.ab", ChangeAsset("RofParameter.text", [](Bytes) { return Bytes{}; }), false,
     "lacks the tables RofParameter"},
    {"VersionTableFlipped", "ABVersion.Bin", FlipByteAt(30), false, "lists"},
    {"VersionTableEmpty", "ABVersion.Bin", Empty, false, "is missing or empty"},
    {"VersionTableCut", "ABVersion.Bin", [](const fs::path& rFile) { fs::resize_file(rFile, 100); }, false,
     "cannot be read at byte"},
    {"MainPanelTemplate", "game/ui/prefabs/mainpanel.ab", FlipMiddle, false, "MainPanel.template is damaged"},
    {"StartScene", "builtin.ab", FlipMiddle, false, "is damaged"},
    {"InterfaceAtlas", "game/ui/atlas/ui.ab", FlipMiddle, false, "is damaged"},
    {"StageTemplate", "game/scene/catspawn.ab", FlipMiddle, true, "CatSpawn.template is damaged"},
    {"Sounds", "game/sound.ab", FlipMiddle, true, "is damaged"},
    {"AtlasTable", "game/ui/atlas_config.ab", Empty, true, "Not a zip archive"},
    {"Font", "Quicksand-Bold.ttf", FlipByteAt(0), false, "Cannot read the font"},
};

// GoogleTest finds this by argument-dependent lookup and shows the name in place of the struct's
// raw bytes.
void PrintTo(const Fault& rFault, std::ostream* pOut) {
    *pOut << rFault.Name;
}

class DamagedContentTest : public testing::TestWithParam<Fault> {
protected:
    // Both copies are made before either path is set, because until then Paths still gives the
    // original folders. GoogleTest builds a new fixture for each case, so one case's damage does
    // not reach the next.
    DamagedContentTest() {
        RegisterTypes();
        copy(Paths::ContentFolder(), mContent / "content", fs::copy_options::recursive);
        copy(Paths::FontFolder(), mContent / "fonts");
        Paths::SetContentFolder(mContent / "content");
        Paths::SetFontFolder(mContent / "fonts");
    }

    static fs::path PathOf(const fs::path& rFile) {
        return (rFile.extension() == ".ttf" ? Paths::FontFolder() : Paths::BundleFolder()) / rFile;
    }

    // Both launches start at the same fixed noon, so no time away lies between them.
    static Drive::Driver Launch() {
        return Drive::Driver(
            {.Now = std::chrono::local_days(2027y / 3 / 1) + 12h, .Leaderboard = Drive::NoLeaderboard});
    }

    /// The player's ID, from a game that has been played and saved.
    static std::string PlayAWhile() {
        Drive::Driver play = Launch();
        play.UntilGone("LoadingView");
        play.Wait(3);
        // Copied while the game is still up, as the player belongs to the running world.
        const std::string id = Player::Instance().Data().uId;
        play.Quit();
        return id;
    }

    static std::vector<fs::path> DamagedCopies() {
        std::vector<fs::path> copies;
        for (const fs::directory_entry& entry : fs::directory_iterator(Paths::DataFolder()))
            if (entry.path().filename().string().starts_with("save-damaged"))
                copies.push_back(entry.path());
        return copies;
    }

    const TempFolder mContent;
};

TEST_P(DamagedContentTest, TellsWhichFileAndNeverBlamesTheSave) {
    const Fault& fault = GetParam();
    const std::string playerID = PlayAWhile();
    const fs::path store = Paths::DataFolder() / "save.db";
    // Taken after the first game has quit and before the damage, as the state that a failed launch
    // must leave untouched.
    const Bytes saved = Files::ReadBytes(store);
    fault.Harm(PathOf(fault.File));

    Drive::Driver play = Launch();
    play.AllowError("");
    // Ends the wait on either outcome. The logic may not exist yet in the first frames, so its
    // absence counts as not settled.
    const auto settled = [] {
        using Framework::GameMainLogic;
        const auto& logic = GameMainLogic::HasInstance() ? GameMainLogic::Instance().MainLogicObj : nullptr;
        return Application::StartFailure() || (logic && logic->IsStarted());
    };
    play.Until(settled, "the launch to end");
    const bool hasStarted = !Application::StartFailure();
    if (hasStarted)
        play.Wait(3);
    // Quitting waits on nothing with a time-out, so a fault there hangs, and the test's own time-out ends it.
    if (hasStarted)
        play.Quit();
    else
        EXPECT_THROW(play.Quit(), Drive::DriveError);

    // Taken after quitting, so that errors logged on the way out are judged too.
    const std::vector<std::string> errors = LogCapture::Current().TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(hasStarted, fault.Starts);
    if (!fault.Starts) {
        // The refusal to start must be the last error, and that same message must name both the
        // file and the reason. Other errors may come before it.
        EXPECT_THAT(errors.back(), testing::StartsWith("The game cannot start. "));
        EXPECT_THAT(errors.back(), testing::AllOf(HasSubstr(fault.File), HasSubstr(fault.Reason)));
        EXPECT_EQ(Files::ReadBytes(store), saved);
    } else {
        // A game that plays on may log further errors afterwards, so any position will do. It also
        // saves again, so the store is searched for the player's ID and not compared byte by byte.
        EXPECT_THAT(errors, testing::Contains(testing::AllOf(HasSubstr(fault.File), HasSubstr(fault.Reason))));
        EXPECT_THAT(AsText(Files::ReadBytes(store)), HasSubstr(playerID));
    }
    // Whatever the outcome, bad content must not be reported as a bad save, nor make the game set
    // the save aside.
    EXPECT_THAT(errors, testing::Not(testing::Contains(HasSubstr("saved record"))));
    EXPECT_THAT(DamagedCopies(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Each, DamagedContentTest, testing::ValuesIn(Faults),
                         [](const testing::TestParamInfo<Fault>& rInfo) { return std::string(rInfo.param.Name); });

} // namespace
} // namespace Game::Testing
