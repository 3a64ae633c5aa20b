// A real game is played for some minutes, and then each single fault of the disk or of a hand-edited save strikes a
// copy of its data folder, one at a time. Whatever it is, the next launch must bring the game back.

#include "engine/base/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/Ticks.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/PlanetData.h"
#include "game/world/CatID.h"
#include "game/world/Player.h"
#include "tests/game/LaunchedGameTest.h"
#include "tests/game/playthrough/TouchPlayer.h"
#include "tests/support/BrokenFreeList.h"
#include "tests/support/FaultyDisk.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tests/support/Unwritable.h"

#include <fstream>
#include <regex>
#include <sys/stat.h>

namespace Game::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Orvane::Testing;
using testing::Contains;
using testing::ContainsRegex;
using testing::Each;
using testing::HasSubstr;
using testing::Not;

constexpr double PlaySeconds = 240;
const std::string PlayerKey = DataStorageTable::kConstDataTablePrefix + std::string(PlayerData::TableName);
const std::string PlanetKey = DataStorageTable::kConstDataTablePrefix + PlanetData::TableName(1);

/// What the player would miss.
struct Progress {
    int PlanetID = 0;
    /// By planet, the count of each cat ID on all its maps.
    std::map<int, std::map<int, int>> Cats;
    double Gold = 0;
    int Diamonds = 0;
    int TutorialStep = 0;
    double Production = 0;
    /// Each technology's level, by ID.
    std::map<int, int> Technologies;
    std::string UserID;
    std::string Name;

    static Progress OfThisGame() {
        Player& player = Player::Instance();
        Progress progress{player.Data().CurrentPlanetId,
                          {},
                          player.Data().Gold,
                          player.Data().Diamond,
                          player.Data().GameNavigationStep,
                          player.GetTotalProduction(),
                          {},
                          player.Data().uId,
                          player.Data().Name};
        for (const Tech& tech : player.Data().TechList)
            progress.Technologies[tech.ID] = tech.Level;
        for (Planet& planet : player.StageMgr.Planets)
            for (const Cat* cat : planet.GetAllCats())
                if (cat->Num > 0)
                    progress.Cats[planet.PlanetID][cat->ID] += cat->Num;
        return progress;
    }
};

fs::path StoreIn(const fs::path& rFolder) {
    return rFolder / KeyValueStore::FileName;
}

/// Edits a stored text as a person with a database tool would.
void EditRecord(const fs::path& rFolder, const std::string& rKey,
                const std::function<std::string(const std::string&)>& rEdit) {
    Database store(StoreIn(rFolder));
    const std::string text = store.Execute("SELECT value FROM kv WHERE key = ?", {rKey}).at(0).at(0);
    store.Execute("UPDATE kv SET value = ? WHERE key = ?", {rEdit(text), rKey});
}

void EditPlayer(const fs::path& rFolder, const std::function<std::string(const std::string&)>& rEdit) {
    EditRecord(rFolder, PlayerKey, rEdit);
}

std::function<void(const fs::path&)> ReplaceIn(const std::string& rKey, const char* rPattern,
                                               const char* rReplacement) {
    return [=](const fs::path& rFolder) {
        EditRecord(rFolder, rKey, [&](const std::string& rText) {
            const std::string edited = std::regex_replace(rText, std::regex(rPattern), rReplacement);
            EXPECT_NE(edited, rText) << rPattern;
            return edited;
        });
    };
}

std::function<void(const fs::path&)> ReplaceInPlayer(const char* rPattern, const char* rReplacement) {
    return ReplaceIn(PlayerKey, rPattern, rReplacement);
}

/// The text as an earlier release wrote it, without a checksum.
std::string WithoutChecksum(const std::string& rText) {
    return std::regex_replace(rText, std::regex(R"(,"Checksum":"[0-9a-f]*")"), "");
}

/// Edits the first match in a record, as a person would who leaves the checksum as it was, or as an earlier release
/// wrote it, without one.
std::function<void(const fs::path&)> EditFirst(const std::string& rKey, const std::string& rPattern,
                                               const std::string& rReplacement, bool bKeepsChecksum = true) {
    return [=](const fs::path& rFolder) {
        EditRecord(rFolder, rKey, [&](const std::string& rText) {
            const std::string edited =
                std::regex_replace(bKeepsChecksum ? rText : WithoutChecksum(rText), std::regex(rPattern), rReplacement,
                                   std::regex_constants::format_first_only);
            EXPECT_NE(edited, rText) << rPattern;
            return edited;
        });
    };
}

/// As a disk at rest that flips the lowest bit of the last digit of the first match: a digit stays a digit.
std::function<void(const fs::path&)> FlipADigit(const std::string& rKey, const char* rPattern) {
    return [=](const fs::path& rFolder) {
        EditRecord(rFolder, rKey, [&](std::string rText) {
            std::smatch match;
            EXPECT_TRUE(std::regex_search(rText, match, std::regex(rPattern))) << rPattern;
            rText[static_cast<std::size_t>(match.position(0) + match.length(0) - 1)] ^= 1;
            return rText;
        });
    };
}

void RemoveGenerations(const fs::path& rFolder) {
    for (const fs::directory_entry& entry : fs::directory_iterator(rFolder))
        if (entry.path().filename().string().starts_with("save-generation-"))
            fs::remove(entry.path());
}

/// The fault, where no earlier copy can help.
std::function<void(const fs::path&)> WithoutCopies(std::function<void(const fs::path&)> rStrike) {
    return [rStrike = std::move(rStrike)](const fs::path& rFolder) {
        RemoveGenerations(rFolder);
        rStrike(rFolder);
    };
}

/// As the previous release's console wrote a value out of range, into a save without checksums. Nothing of the
/// generations can help: they were written by that release after the command too.
std::function<void(const fs::path&)> OldConsoleWrote(const char* rPattern, const char* rReplacement) {
    return [=](const fs::path& rFolder) {
        RemoveGenerations(rFolder);
        {
            Database store(StoreIn(rFolder));
            for (const Database::Row& row : store.Execute("SELECT key, value FROM kv"))
                store.Execute("UPDATE kv SET value = ? WHERE key = ?", {WithoutChecksum(row.at(1)), row.at(0)});
        }
        EditFirst(PlayerKey, rPattern, rReplacement)(rFolder);
    };
}

const std::string LastPlanetKey = DataStorageTable::kConstDataTablePrefix + PlanetData::TableName(10);

/// As a disk that damages a page of the table: another program's commit makes the game read the file again.
void BreakAPage(const fs::path& rFolder) {
    {
        std::fstream file(StoreIn(rFolder), std::ios::in | std::ios::out | std::ios::binary);
        file.seekp(4096);
        file << std::string(4096, '\xff');
    }
    Database(StoreIn(rFolder)).Execute("PRAGMA user_version = 7");
}

/// Copies a data folder as it is, but for a pipe that a fault left in it, which cannot be copied.
void CopyFiles(const fs::path& rFrom, const fs::path& rTo) {
    for (const fs::directory_entry& entry : fs::directory_iterator(rFrom))
        if (entry.is_regular_file() || entry.is_directory())
            fs::copy(entry.path(), rTo / entry.path().filename(), fs::copy_options::recursive);
}

/// Puts something else where the store's file was.
std::function<void(const fs::path&)> InPlaceOfTheStore(std::function<void(const fs::path&)> rMake) {
    return [rMake = std::move(rMake)](const fs::path& rFolder) {
        for (const fs::path& file : Database::FilesOf(StoreIn(rFolder)))
            fs::remove(file);
        rMake(StoreIn(rFolder));
    };
}

/// A program that has the saved game open while the game runs, as a database browser left open does.
struct ProgramBesideTheGame {
    std::optional<Database> Connection;
};

/// It reads, or writes, in a transaction that it lets go of when the game ends, after the game's last save.
std::function<void(const fs::path&)> BesideTheGame(const char* rBegin) {
    return [rBegin](const fs::path& rFolder) {
        Database& program = Runtime::Local<ProgramBesideTheGame>().Connection.emplace(StoreIn(rFolder));
        program.Execute(rBegin);
        program.Execute("SELECT count(*) FROM kv");
    };
}

struct Fault {
    const char* Name;
    std::function<void(const fs::path&)> Strike;
    /// Otherwise the fault strikes between two runs.
    bool IsWhilePlaying;
    /// A pattern of the line that tells the player what has happened.
    const char* Told;
    /// What the reader of the stored texts logs about it, if anything.
    std::string Error;
    /// What of the progress the fault takes away, for a value that no generation holds good.
    std::function<void(Progress&)> Mends = {};
    /// A pattern of what must not be said of it.
    const char* NotTold = nullptr;
};

const std::string SixHundredCats = [] {
    std::string cats = R"("Cats":[{"ID":"0","Num":"0"})";
    for (int level = 1; level < MapData::SlotCount; ++level)
        cats += fmt::format(R"(,{{"ID":"{0}","Num":"24"}})", CatID::MakeID(1, CatID::kHomeMapID, level));
    return cats + "]";
}();

const std::string ManySuperBoxes = [] {
    std::string boxes = R"("SuperBox":["10101")";
    for (int box = 1; box < 200'000; ++box)
        boxes += R"(,"10101")";
    return boxes + "]";
}();

std::string PlanetKeyOf(int nPlanetID) {
    return DataStorageTable::kConstDataTablePrefix + PlanetData::TableName(nPlanetID);
}

/// The game ends in the seconds after a move to the next planet: its record is written, the player's not yet.
void EndJustAfterAMove(const fs::path& rFolder) {
    std::string current;
    EditPlayer(rFolder, [&](const std::string& rText) {
        std::smatch match;
        EXPECT_TRUE(std::regex_search(rText, match, std::regex(R"re("CurrentPlanetId":"(\d+)")re")));
        current = match[1];
        return rText;
    });
    EditFirst(PlanetKeyOf(std::stoi(current) + 1), R"("IsUnlock":"False"\}$)", R"("IsUnlock":"True"})", false)(rFolder);
}

/// The console takes the player on to the next planet, and then adds a cat to the one left behind.
void ConsoleAddsACatBehind(const fs::path&) {
    Player& player = Player::Instance();
    const int current = player.Data().CurrentPlanetId;
    player.InputGMCommand(fmt::format("addcat={0}", CatID::MakeID(current + 1, CatID::kHomeMapID, 1)));
    player.InputGMCommand(fmt::format("addcat={0}", CatID::MakeID(current, CatID::kHomeMapID, 1)));
}

/// Where no copy helps, or where the record alone tells its damage.
std::vector<Fault> RecordFaults() {
    return {
        {"QuoteFlippedWithoutCopies", WithoutCopies(EditFirst(PlayerKey, R"("IsEFXMuted")", R"(#IsEFXMuted")")), false,
         "PlayerData is damaged \\(Its text is broken at byte [0-9]+.*no earlier copy holds a good one, so what is "
         "whole of its text is read member by member"},
        {"QuoteOfDiamondsFlippedWithoutCopies", WithoutCopies(EditFirst(PlayerKey, R"("Diamond":)", R"("Diamond#:)")),
         false, "PlayerData is damaged \\(Its text is broken.*Diamond takes 0; the rest of it is kept", "",
         [](Progress& rProgress) { rProgress.Diamonds = 0; }},
        {"SlotQuoteFlippedWithoutCopies",
         WithoutCopies(EditFirst(PlanetKey, R"re(\{"ID":"(1\d+)")re", R"({#ID":"$1")")), false,
         "PlanetData1 is damaged \\(Its text is broken at byte [0-9]+.*the rest of it is kept"},
        {"SixHundredCatsOnATwentyFourCatPlanet", EditFirst(PlanetKey, R"("Cats":\[[^\]]*\])", SixHundredCats, false),
         false,
         "PlanetData1 is damaged \\(Maps\\[0\\]\\.Cats is 600 cats, more than the 24 of a map\\), so it is "
         "taken from the copy of"},
        {"TwoHundredThousandSuperBoxesOfAnEarlierRelease",
         OldConsoleWrote(R"("SuperBox":\[[^\]]*\])", ManySuperBoxes.c_str()), false,
         "SuperBox\\[240\\] is 10101, beyond the 240 that SuperBox holds at most.*SuperBox\\[240\\] and all after "
         "it are left out; the rest of it is kept"},
        {"WheelDayAheadOfToday",
         [](const fs::path& rFolder) {
             const std::string ahead = fmt::format(R"("TurnTableDateTime":"{0}")", Ticks::Today() + 3 * Ticks::PerDay);
             EditFirst(PlayerKey, R"("TurnTableDateTime":"\d+")", ahead, false)(rFolder);
         },
         false, "The lucky wheel's last day, 3 days ahead of today, counts as today"},
        // Written by the game itself, as its own gold; fewer digits would read back beyond the range.
        {"GoldAmongTheLargest",
         [](const fs::path&) {
             PlayerData& data = Player::Instance().Data();
             data.Gold = std::nextafter(std::numeric_limits<double>::max(), 0.0);
             data.SetDirty();
         },
         true,
         "",
         "",
         {},
         "damaged"},
        {"EndedJustAfterAMoveWithAnotherRecordDamaged",
         [](const fs::path& rFolder) {
             EndJustAfterAMove(rFolder);
             FlipADigit(PlanetKey, R"("Num":"[1-9]\d*(?="))")(rFolder);
         },
         false,
         "PlanetData1 is damaged.*taken from the copy of",
         "",
         {},
         "so that it agrees"},
        // Nothing in particular is told, and nothing is called damaged.
        {"ConsoleAddsACatToAnEarlierPlanet", &ConsoleAddsACatBehind, true, "", "", {}, "damaged|kept as"},
    };
}

/// The disk comes first, so that the game's store is opened on it.
class SavedGameFaultTest : protected FaultyDisk, public LaunchedGameTest {
protected:
    std::vector<Fault> Faults() {
        return {
            {"GoldNoNumber", ReplaceInPlayer(R"("Gold":"[^"]*")", R"("Gold":"7x7")"), false,
             "PlayerData is damaged.*taken from the copy of", "Value: 7x7 is not"},
            {"DiamondsFraction", ReplaceInPlayer(R"("Diamond":"[^"]*")", R"("Diamond":"1.5")"), false,
             "PlayerData is damaged.*taken from the copy of", "Value: 1.5 is not"},
            {"GoldNegative", ReplaceInPlayer(R"("Gold":"[^"]*")", R"("Gold":"-5")"), false,
             "PlayerData is damaged.*Gold is -5.*taken from the copy of"},
            {"DiamondsNegative", ReplaceInPlayer(R"("Diamond":"[^"]*")", R"("Diamond":"-3")"), false,
             "PlayerData is damaged.*Diamond is -3.*taken from the copy of"},
            {"SpeedUpNegative",
             ReplaceInPlayer(R"("SpeedUpList":\[[^\]]*\])", R"("SpeedUpList":[{"Ratio":"-2","Time":"60"}])"), false,
             "PlayerData is damaged.*Ratio is -2.*taken from the copy of"},
            {"TechnologyLevelWithoutRow", ReplaceInPlayer(R"(("TechList":\[\{"ID":"\d+","Level":")\d+)", R"($01999)"),
             false, "PlayerData is damaged.*Level is 999.*taken from the copy of"},
            {"TutorialStepNegative", ReplaceInPlayer(R"("GameNavigationStep":"\d+")", R"("GameNavigationStep":"-1")"),
             false, "PlayerData is damaged.*GameNavigationStep is -1.*taken from the copy of"},
            // A step in range that the progress contradicts: an earlier release's save, or the checksum would tell.
            {"TutorialStepBehindProgress",
             EditFirst(PlayerKey, R"("GameNavigationStep":"\d+")", R"("GameNavigationStep":"3")", false), false,
             "The saved tutorial step 3 is behind the game"},
            {"CatUnknown", ReplaceIn(PlanetKey, R"("ID":"10101")", R"("ID":"99")"), false,
             "PlanetData1 is damaged.*ID is 99.*taken from the copy of"},
            {"PlanetBeyondTheLast", ReplaceInPlayer(R"("CurrentPlanetId":"\d+")", R"("CurrentPlanetId":"99")"), false,
             "PlayerData is damaged.*taken from the copy of"},
            {"CutShort",
             [](const fs::path& rFolder) { EditPlayer(rFolder, [](auto& rText) { return rText.substr(0, 200); }); },
             false, "PlayerData is damaged.*taken from the copy of"},
            {"PlayerEmpty", [](const fs::path& rFolder) { EditPlayer(rFolder, [](auto&) { return ""; }); }, false,
             "PlayerData is empty.*taken from the copy of"},
            {"PlayerMissing",
             [](const fs::path& rFolder) {
                 Database(StoreIn(rFolder)).Execute("DELETE FROM kv WHERE key = ?", {PlayerKey});
             },
             false, "PlayerData is missing.*taken from the copy of"},
            {"PageBrokenAtRest", &BreakAPage, false, "PlanetData3 is missing.*taken from the copy of"},
            {"Unreadable", [](const fs::path& rFolder) { Files::WriteText(StoreIn(rFolder), std::string(9000, 'x')); },
             false, "PlayerData is missing.*taken from the copy of"},
            {"DeletedWhilePlaying", [](const fs::path& rFolder) { fs::remove(StoreIn(rFolder)); }, true,
             "save.db.*nothing was left of it, and a new one is written"},
            {"PageBrokenWhilePlaying", &BreakAPage, true,
             "malformed.*kept as .*save-damaged-1.db, and a new one is written"},
            {"PlayerEmptyObject", [](const fs::path& rFolder) { EditPlayer(rFolder, [](auto&) { return "{}"; }); },
             false, "PlayerData holds none of its fields, so it is taken from the copy of"},
            {"PlayerWithoutProductionTime", EditFirst(PlayerKey, R"("LastIncProductionTime":"\d+",)", ""), false,
             "PlayerData is damaged.*LastIncProductionTime is missing.*taken from the copy of"},
            {"PlayerWithoutDiamonds", EditFirst(PlayerKey, R"("Diamond":"\d+",)", ""), false,
             "PlayerData is damaged.*Diamond is missing.*taken from the copy of"},
            {"PlanetUnlockMisspelt",
             EditFirst(PlanetKey, R"("IsUnlock":"True","Checksum")", R"("IsUnlock":"Trua","Checksum")"), false,
             "PlanetData1 is damaged.*IsUnlock is Trua, of the wrong kind for a flag.*taken from the copy of"},
            {"CatCountFlippedAtRest", FlipADigit(PlanetKey, R"("Num":"[1-9]\d*(?="))"), false,
             "PlanetData1 is damaged \\(Checksum is [0-9a-f]+, which does not match.*taken from the copy of"},
            {"DiamondsFlippedAtRest", FlipADigit(PlayerKey, R"("Diamond":"\d+(?="))"), false,
             "PlayerData is damaged \\(Checksum is [0-9a-f]+, which does not match.*taken from the copy of"},
            {"GoldExponentFlippedAtRest", FlipADigit(PlayerKey, R"("Gold":"[^"]*\d(?="))"), false,
             "PlayerData is damaged \\(Checksum is [0-9a-f]+, which does not match.*taken from the copy of"},
            {"CurrentPlanetFlippedAtRest", FlipADigit(PlayerKey, R"("CurrentPlanetId":"\d+(?="))"), false,
             "PlayerData is damaged \\(Checksum is [0-9a-f]+, which does not match.*taken from the copy of"},
            // Without a checksum, as an earlier release wrote it, so that the planets' order alone finds it.
            {"PlanetBeyondTheNext",
             EditFirst(LastPlanetKey, R"("IsUnlock":"False"\}$)", R"("IsUnlock":"True"})", false), false,
             "PlanetData10 is damaged \\(IsUnlock is True, beyond planet [0-9]+.*taken from the copy of"},
            {"SlotTwentySeven", EditFirst(PlanetKey, R"(\}\],"IsUnlock")", R"(},{"ID":"0","Num":"0"}],"IsUnlock")"),
             false,
             "PlanetData1 is damaged.*Maps\\[0\\]\\.Cats\\[26\\] is an object, beyond the 26.*taken from the copy of"},
            {"MapTooMany",
             EditFirst(PlanetKey, R"(("BoxNum":"\d+"\})\])", R"($1,{"Cats":[],"IsUnlock":"False","BoxNum":"0"}])"),
             false,
             "PlanetData1 is damaged.*Maps\\[1\\] is an object, beyond the 1 that Maps has.*taken from the copy of"},
            {"NumberWithItsSign", EditFirst(PlayerKey, R"("Diamond":"\d+")", R"("Diamond":"+5")"), false,
             "PlayerData is damaged.*Diamond is \\+5, of the wrong kind.*taken from the copy of"},
            {"NumberInBlanks", EditFirst(PlayerKey, R"("Diamond":"\d+")", R"("Diamond":" 5 ")"), false,
             "PlayerData is damaged.*Diamond is  5 , of the wrong kind.*taken from the copy of"},
            {"NumberInGroups", EditFirst(PlayerKey, R"("Gold":"[^"]*")", R"("Gold":"1,000,000")"), false,
             "PlayerData is damaged.*Gold is 1,000,000, of the wrong kind.*taken from the copy of"},
            {"KeyTwice", EditFirst(PlayerKey, R"(^\{)", R"({"Diamond":"99999",)"), false,
             "PlayerData is damaged.*Diamond is given twice.*taken from the copy of"},
            {"NameOfFiftyMegabytes",
             EditFirst(PlayerKey, R"("Name":"[^"]*")", "\"Name\":\"" + std::string(50 << 20, 'x') + "\""), false,
             "PlayerData is damaged.*Name is \"x+\\.\\.\\.\" \\(52428800 bytes\\), longer than 64 bytes.*taken from "
             "the "
             "copy of"},
            {"OldConsoleDiamonds", OldConsoleWrote(R"("Diamond":"\d+")", R"("Diamond":"-3")"), false,
             "PlayerData is damaged \\(Diamond is -3, outside 0 to 2147483647\\), and no earlier copy holds a good "
             "one, so "
             "Diamond takes 0; the rest of it is kept",
             "", [](Progress& rProgress) { rProgress.Diamonds = 0; }},
            {"OldConsoleGold", OldConsoleWrote(R"("Gold":"[^"]*")", R"("Gold":"-1223")"), false,
             "PlayerData is damaged \\(Gold is -1223, outside 0 to [^)]*\\), and no earlier copy holds a good one, so "
             "Gold "
             "takes 0; the rest of it is kept",
             "", [](Progress& rProgress) { rProgress.Gold = 0; }},
            {"OldConsoleSpeedUpRatio",
             OldConsoleWrote(R"("SpeedUpList":\[[^\]]*\])", R"("SpeedUpList":[{"Ratio":"10","Time":"600"}])"), false,
             "PlayerData is damaged \\(SpeedUpList\\[0\\]\\.Ratio is 10, outside 1 to 5\\), and no earlier copy holds "
             "a "
             "good one, so SpeedUpList\\[0\\]\\.Ratio takes 5; the rest of it is kept"},
            {"OldConsoleSpeedUpTime",
             OldConsoleWrote(R"("SpeedUpList":\[[^\]]*\])", R"("SpeedUpList":[{"Ratio":"2","Time":"-5"}])"), false,
             "PlayerData is damaged \\(SpeedUpList\\[0\\]\\.Time is -5, outside 0 to 2147483647\\), and no earlier "
             "copy "
             "holds a good one, so SpeedUpList\\[0\\]\\.Time takes 0; the rest of it is kept"},
            {"DamagedOnAFullDisk",
             [this](const fs::path& rFolder) {
                 ReplaceInPlayer(R"("CurrentPlanetId":"\d+")", R"("CurrentPlanetId":"0")")(rFolder);
                 FailFrom(1);
             },
             false, "PlayerData is damaged.*taken from the copy of.*cannot be copied aside", "cannot be saved"},
            {"StoreIsAFolder", InPlaceOfTheStore([](const fs::path& rFile) { fs::create_directories(rFile / "x"); }),
             false, "save.db is a folder. It is kept as .*save-damaged-1.db"},
            {"StoreIsAPipe", InPlaceOfTheStore([](const fs::path& rFile) { mkfifo(rFile.c_str(), 0600); }), false,
             "save.db is no ordinary file. It is kept as .*save-damaged-1.db"},
            {"StoreLinksToTheVoid",
             InPlaceOfTheStore([](const fs::path& rFile) { fs::create_symlink("/dev/null", rFile); }), false,
             "save.db is a link to what is no ordinary file. It is kept as .*save-damaged-1.db"},
            {"StoreLinksToNothing",
             InPlaceOfTheStore([](const fs::path& rFile) { fs::create_symlink(rFile.string() + ".gone", rFile); }),
             false, "save.db is a link that leads nowhere. It is kept as .*save-damaged-1.db"},
            // The player keeps the game in a synced folder or on another disk.
            {"StoreLinksToThePlayersFile",
             [this](const fs::path& rFolder) {
                 const fs::path elsewhere = Elsewhere.Path() / "my-cats.db";
                 for (const fs::path& file : Database::FilesOf(elsewhere))
                     fs::remove(file);
                 fs::rename(StoreIn(rFolder), elsewhere);
                 fs::create_symlink(elsewhere, StoreIn(rFolder));
             },
             false, "save.db leads to .*my-cats.db, where the game is kept"},
            {"StoreUnwritableWithoutAGeneration",
             [this](const fs::path& rFolder) {
                 RemoveGenerations(rFolder);
                 if (!Held.emplace(StoreIn(rFolder)).IsEffective())
                     GTEST_LOG_(INFO) << "this user writes a file whatever its permissions: the fault is not made";
             },
             false, "save.db cannot be opened to read and write it.*what of it could be read goes on in the new one"},
            {"HeldShutWithoutAGeneration",
             [this](const fs::path& rFolder) {
                 RemoveGenerations(rFolder);
                 Database& holder = Holder.emplace(StoreIn(rFolder));
                 holder.Execute("PRAGMA locking_mode = EXCLUSIVE");
                 holder.Execute("BEGIN EXCLUSIVE");
                 holder.Execute("SELECT count(*) FROM kv");
             },
             false, "Another program holds it.*the 11 records that can be read of it go on in a new one"},
            {"PageFailsItsCheckWhileEveryRecordReads",
             [](const fs::path& rFolder) { BreakTheFreeList(StoreIn(rFolder)); }, false,
             "save.db fails its check.*the 11 records that can be read of it go on in a new one"},
            {"KilledRunsLogBesideACopiedSave", KilledRunsLeftovers({"-wal", "-shm"}), false,
             "save.db-wal was written on another state of save.db, so it is not played into it"},
            {"OlderRunsLogPutBack", KilledRunsLeftovers({"-wal"}), false,
             "save.db-wal was written on another state of save.db, so it is not played into it"},
            {"PipeForAGenerationsJournal",
             [](const fs::path& rFolder) {
                 mkfifo((KeyValueStore(rFolder).ReadGenerations().at(0).File.string() + "-journal").c_str(), 0600);
             },
             false, "save-generation-[0-9]+.db-journal is no ordinary file.*kept as"},
            // The end of the run writes the next generation, under that name.
            {"PipeForTheJournalOfAGenerationNotYetWritten",
             [](const fs::path& rFolder) {
                 const std::string newest = KeyValueStore::Instance().ReadGenerations().at(0).File.stem().string();
                 const int next = std::stoi(newest.substr(newest.rfind('-') + 1)) + 1;
                 mkfifo((rFolder / fmt::format("save-generation-{0}.db-journal", next)).c_str(), 0600);
             },
             true, "save-generation-[0-9]+.db-journal is no ordinary file.*kept as"},
            {"ReaderBesideTheGame", BesideTheGame("BEGIN"), true,
             "Another program is reading .*save.db, so the game saves into"},
            {"WriterBesideTheGame", BesideTheGame("BEGIN IMMEDIATE"), true,
             "Another program is writing it.*kept as .*save-damaged-1.db", "cannot be saved for now"},
            {"GenerationAtTheHighestNumber",
             [](const fs::path& rFolder) {
                 fs::copy_file(KeyValueStore::Instance().ReadGenerations().at(0).File,
                               rFolder / "save-generation-2147483647.db");
             },
             true, "numbered from 1 again"},
            {"FolderInPlaceOfTheNextGeneration",
             [](const fs::path& rFolder) { fs::create_directories(rFolder / "save-generation-new.db" / "x"); }, false,
             "save-generation-new.db is no file, and is removed"},
        };
    }

    /// The files that a killed run left beside its store, put beside another state of it, as when a player copies a
    /// saved game in from elsewhere, or puts an older log back.
    std::function<void(const fs::path&)> KilledRunsLeftovers(std::vector<const char*> rSuffixes) {
        return [this, rSuffixes](const fs::path& rFolder) {
            for (const char* suffix : rSuffixes) {
                const fs::path left = StoreIn(Killed.Path()).string() + suffix;
                ASSERT_TRUE(fs::exists(left)) << left;
                fs::copy_file(left, StoreIn(rFolder).string() + suffix, fs::copy_options::overwrite_existing);
            }
        };
    }

    /// Plays on, by touches, for that much game time.
    void PlayFor(double fSeconds) {
        TouchPlayer player(Play);
        for (const double end = Time::RealSinceStartup() + fSeconds; Time::RealSinceStartup() < end;)
            player.Act();
    }

    /// Quits, puts that folder's files in place of the data folder's, and launches again.
    void RelaunchOn(const fs::path& rFolder, const std::function<void(const fs::path&)>& rStrike = {}) {
        const Time::LocalTime now = Time::LocalNow();
        Play.Quit();
        const fs::path data = Paths::DataFolder();
        for (const fs::directory_entry& entry : fs::directory_iterator(data))
            fs::remove_all(entry.path());
        fs::copy(rFolder, data);
        if (rStrike)
            rStrike(data);
        Time::SetLocalNow(now);
        Play.Restart();
        Play.UntilGone("LoadingView");
    }

    /// The log's lines from now on.
    static std::vector<std::string> LinesSince(std::size_t nFirst) {
        const std::vector<std::string>& lines = LogCapture::Current().Lines();
        return {lines.begin() + static_cast<std::ptrdiff_t>(nFirst), lines.end()};
    }

    static void ExpectBack(const Progress& rBefore) {
        const Progress now = Progress::OfThisGame();
        EXPECT_EQ(now.PlanetID, rBefore.PlanetID);
        EXPECT_EQ(now.Cats, rBefore.Cats);
        EXPECT_NEAR(now.Gold, rBefore.Gold, rBefore.Production * 60 + 1);
        EXPECT_EQ(now.Diamonds, rBefore.Diamonds);
        EXPECT_EQ(now.TutorialStep, rBefore.TutorialStep);
        EXPECT_EQ(now.Technologies, rBefore.Technologies);
        EXPECT_EQ(now.UserID, rBefore.UserID);
        EXPECT_EQ(now.Name, rBefore.Name);
    }

    /// Whatever the launch took from a copy, mended, lost or set aside, the player is told over the main panel.
    void ExpectToldOnScreen(const std::vector<std::string>& rLines) {
        const std::regex changed("taken from the copy of|the rest of it is kept|It is kept as|The file is kept as|"
                                 "starts afresh|so it is not played into it");
        const bool isChanged =
            std::ranges::any_of(rLines, [&](const std::string& rLine) { return std::regex_search(rLine, changed); });
        Play.Wait(0.5);
        std::string shown;
        try {
            shown = Play.TextOf(Notice);
        } catch (const Drive::DriveError&) {
        }
        EXPECT_EQ(!shown.empty(), isChanged) << shown;
        EXPECT_THAT(shown, Not(ContainsRegex("^[0-9]+$"))) << "a text ID for want of its text";
        if (!shown.empty())
            Play.Tap("TurnTableTipMessageBox/Panel/TipBtn");
    }

    static constexpr const char* Notice = "TurnTableTipMessageBox/Panel/Info";

    /// Where a player keeps the game that a link leads to.
    const TempFolder Elsewhere;
    /// The data folder as a kill leaves it.
    const TempFolder Killed;
    /// A store that this process cannot write while the fault lasts.
    std::optional<Unwritable> Held;
    /// Another program that holds the store shut while the fault lasts.
    std::optional<Database> Holder;
};

TEST_F(SavedGameFaultTest, NoSingleFaultLosesMoreThanTheLastMinute) {
    std::vector<Fault> faults = Faults();
    std::ranges::move(RecordFaults(), std::back_inserter(faults));
    for (const Fault& fault : faults)
        if (!fault.Error.empty())
            Play.AllowError(fault.Error);
    PlayFor(PlaySeconds);
    ASSERT_GT(Player::Instance().Data().GameNavigationStep, 8) << "the tutorial is played";

    // A kill leaves the files as they are at that moment: here, with everything saved and a generation under way.
    const fs::path copying = Paths::DataFolder() / "save-generation-new.db";
    for (int frame = 0; !fs::exists(copying); ++frame) {
        ASSERT_LT(frame, KeyValueStore::GenerationSeconds * 2 * 30);
        Play.RunFrame();
    }
    Player::Instance().SaveAll();
    DataStorageManager::Instance().Save();
    fs::copy(Paths::DataFolder(), Killed.Path());
    // Saved on past the kill, the game's store is of a later state than the killed run's leftovers.
    PlayFor(5);
    Player::Instance().SaveAll();
    DataStorageManager::Instance().Save();

    const Progress played = Progress::OfThisGame();
    const TempFolder atRest;
    Play.Quit();
    fs::copy(Paths::DataFolder(), atRest.Path());
    const auto isGeneration = [](const fs::directory_entry& rEntry) {
        return rEntry.path().filename().string().starts_with("save-generation-");
    };
    ASSERT_EQ(std::ranges::count_if(fs::directory_iterator(atRest.Path()), isGeneration), Generations::Kept);

    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.Name);
        const std::size_t first = LogCapture::Current().Lines().size();
        RelaunchOn(atRest.Path(), fault.IsWhilePlaying ? nullptr : fault.Strike);
        Progress before = played;
        if (fault.IsWhilePlaying) {
            fault.Strike(Paths::DataFolder());
            PlayFor(5);
            before = Progress::OfThisGame();
            // The clock that a quit leaves behind is the machine's, which a slow run leaves far ahead of the game's:
            // the relaunch would pay that much time away.
            const Time::LocalTime quitting = Time::LocalNow();
            const TempFolder struck;
            Play.Quit();
            CopyFiles(Paths::DataFolder(), struck.Path());
            Time::SetLocalNow(quitting);
            RelaunchOn(struck.Path());
        }
        Mend();
        if (fault.Mends)
            fault.Mends(before);
        ExpectBack(before);
        Held.reset();
        Holder.reset();
        EXPECT_THAT(LinesSince(first), Contains(ContainsRegex(fault.Told)));
        ExpectToldOnScreen(LinesSince(first));
        if (fault.NotTold) {
            EXPECT_THAT(LinesSince(first), Not(Contains(ContainsRegex(fault.NotTold))));
        }
        EXPECT_THAT(LogCapture::Current().TakeErrors(),
                    testing::Each(HasSubstr(fault.Error.empty() ? "none" : fault.Error)));
    }
}

TEST_F(SavedGameFaultTest, AClockThatStepsBackWhileTheGamePlaysHoldsNothingBack) {
    PlayFor(PlaySeconds / 4);
    Player& player = Player::Instance();
    // The automatic box, merge and opening, at levels that act every few seconds.
    for (const auto& [techID, level] : {std::pair(1, 9), {3, 8}, {4, 8}}) {
        player.ReceiveTechFromTechID(techID, level);
        player.GetTechByID(techID)->Level = level;
    }
    PlayFor(5);
    const std::size_t first = LogCapture::Current().Lines().size();
    Play.Away(-3600);
    const double gold = player.Data().Gold;
    Play.Wait(3);
    EXPECT_GT(player.Data().Gold, gold) << "production goes on";
    for (const Tech& tech : player.Data().TechList)
        EXPECT_LE(tech.LastDoTime, player.NowTimeStamp) << "technology " << tech.ID << " waits for a later second";
    EXPECT_THAT(LinesSince(first), Contains(HasSubstr("The clock has gone back 3600 s")));
    if (!player.CanMoveNextPlanet()) {
        EXPECT_THAT(LinesSince(first), Contains(HasSubstr("Looking for a pair to merge"))) << "the merging goes on";
    }

    // The clock stays where it went.
    const Progress before = Progress::OfThisGame();
    const Time::LocalTime now = Time::LocalNow();
    Play.Quit();
    Time::SetLocalNow(now);
    Play.Restart();
    Play.UntilGone("LoadingView");
    ExpectBack(before);
}

TEST_F(SavedGameFaultTest, AStoreThatCannotBeWrittenWhileTheGamePlaysIsWrittenAnewBesideIt) {
    PlayFor(PlaySeconds / 4);
    Player::Instance().SaveAll();
    DataStorageManager::Instance().Save();
    std::optional<Unwritable> unwritable(std::in_place, StoreIn(Paths::DataFolder()));
    if (!unwritable->IsImmovable())
        GTEST_SKIP() << "only an immutable file stops the writes of one that is open already";
    PlayFor(5);
    const Progress before = Progress::OfThisGame();
    EXPECT_THAT(
        LogCapture::Current().Lines(),
        Contains(ContainsRegex("Operation not permitted.*left where it is.*whole game as .*save-replacement.db")));

    // The next launch finds the file as it was left, and then mended.
    for (const char* told : {"save.db still cannot be set aside", "save-replacement.db takes the place of save.db"}) {
        SCOPED_TRACE(told);
        Play.Quit();
        const std::size_t first = LogCapture::Current().Lines().size();
        Play.Restart();
        Play.UntilGone("LoadingView");
        ExpectBack(before);
        EXPECT_THAT(LinesSince(first), Contains(HasSubstr(told)));
        unwritable.reset();
    }
    EXPECT_EQ(KeyValueStore::Instance().File(), StoreIn(Paths::DataFolder()));
}

} // namespace
} // namespace Game::Testing
