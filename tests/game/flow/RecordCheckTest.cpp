/*
 * Checks which stored records the game takes and which it refuses as damaged. The fixture saves a
 * player and a planet with something in most places; the tests then edit the stored text or the
 * state of the runtime and load the record into a table of its own, whose HasData gives the
 * verdict. The fault cases at the end each break one spot of the good text and name the words that
 * the log must hold.
 */
#include "core/json/JsonParser.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/SavedGameRecovery.h"
#include "game/flow/save/TDataStorageTable.h"
#include "game/flow/tables/RofManager.h"
#include "tests/game/WorldTest.h"
#include "tools/drive/SavedGame.h"

#include <regex>

namespace Game::Testing {
namespace {

const std::string PlayerKey = "DATA_STORAGE_PlayerData";
const std::string PlanetKey = "DATA_STORAGE_PlanetData1";

/// A player of the shipped tables who has a little of everything, saved by the game.
class RecordCheckTest : public WorldTest {
protected:
    // The patterns of the fault cases match these very values, such as "Gold":"777", "Ratio":"5"
    // or "Time":"60". Whoever changes a value here has to change its patterns too, or the case
    // stops at the check that the text was broken at all.
    RecordCheckTest() : WorldTest(Tables::Shipped) {
        Me().AddTech(1);
        Me().TechLevelUp(1);
        Me().AddTech(2);
        Me().IncrementPurchaseCount(10103);
        Me().SpeedUp(2, 60);
        Me().SpeedUp(5, 100);
        // Slot 0 of planet 1 belongs to kind 10100, so kind 10103 lands in slot 3; the faults of
        // this cat therefore speak of Maps[0].Cats[3].
        MapOf(1).AddCat(10103, 3);
        Me().AddSuperBox(1);
        Data().Gold = 777;
        Data().Diamond = 5;
        Data().GameNavigationStep = 12;
        Data().LastIncProductionTime = Me().NowTimeStamp;
        Save();
    }

    static std::string Stored(const std::string& rKey) { return KeyValueStore::Instance().GetString(rKey); }

    /// Whether the record that is stored under the key is taken, read as the launch reads it.
    static bool Takes(const std::string& rKey) {
        // DATA_STORAGE_PlayerData becomes PlayerData, the name a table goes by. Whatever is not
        // the player is read as a planet, so a key of some other kind must not be passed.
        const std::string name = rKey.substr(std::string_view(DataStorageTable::kConstDataTablePrefix).size());
        return name == PlayerData::TableName ? Takes<PlayerData>(name) : Takes<PlanetData>(name);
    }

private:
    template <class T>
    static bool Takes(const std::string& rTableName) {
        // A new table holds nothing of the running game, so HasData tells whether the stored text
        // was taken. A refusal leaves errors in the log, which the caller has to take.
        TDataStorageTable<T> table;
        table.SetTableName(rTableName);
        table.Load();
        return table.HasData;
    }
};

// The ground for the fault cases: only because the untouched save is taken can a refusal there be
// put down to the edit.
TEST_F(RecordCheckTest, TakesWhatTheGameSaves) {
    EXPECT_TRUE(Takes(PlayerKey));
    EXPECT_TRUE(Takes(PlanetKey));
}

TEST_F(RecordCheckTest, TakesTheSavesOfTheScenarios) {
    for (const auto& entry : std::filesystem::directory_iterator(MOSSGROVE_SOURCE_FOLDER "/tests/scenarios/saves")) {
        const Drive::SavedGame saved = Drive::ReadSavedGame(entry.path());
        // Takes reads from the store and not from the file, so the records have to be put there
        // before the first of them is checked.
        Drive::ReplaceStore(saved);
        for (const auto& [key, text] : saved)
            EXPECT_TRUE(Takes(key)) << entry.path().filename() << " " << key;
    }
}

// Checks such as that of a technology's row need the game's tables. With none loaded, every ID
// would lack its row, and a good save would be thrown away for a fault of the content; so both the
// recovery and the reading must let the records pass.
TEST_F(RecordCheckTest, BlamesNoSaveForTablesThatWereNotRead) {
    // Asked before the shutdown and set again after it, so that the new run finds the records that
    // the fixture saved.
    const std::filesystem::path folder = Paths::DataFolder();
    Runtime::Shutdown();
    Paths::SetDataFolder(folder);
    RofManager::Instance().LoadFromAssets({});
    EXPECT_TRUE(TookErrors("Cannot find rof asset"));
    RecoverSavedGame();
    EXPECT_TRUE(Takes(PlayerKey));
    EXPECT_TRUE(Takes(PlanetKey));
}

/// The keys of the record stored under that key, in order.
std::vector<std::string> KeysOf(const std::string& rKey) {
    return JsonParser::Parse(KeyValueStore::Instance().GetString(rKey))->Keys();
}

// Gives the names in the order of the layout. The checksum is no field of the layout, yet it
// closes the written text, so it is added at the end.
template <class R>
std::vector<std::string> FieldsOf() {
    std::vector<std::string> names;
    for (const FieldRule<R>& field : R::Layout().Fields)
        names.emplace_back(field.Name);
    names.emplace_back("Checksum");
    return names;
}

// Compares the order as well as the names, so a field that is written but not declared, declared
// but not written, or moved in only one of the two places fails here.
TEST_F(RecordCheckTest, ReadsEveryFieldThatTheGameWrites) {
    EXPECT_EQ(KeysOf(PlayerKey), FieldsOf<PlayerData>());
    EXPECT_EQ(KeysOf(PlanetKey), FieldsOf<PlanetData>());
}

TEST_F(RecordCheckTest, TakesARecordWithoutChecksumAndSealsItAtItsNextWrite) {
    const std::string sealed = Stored(PlayerKey);
    // The comma before the checksum goes with it, so that what is left is still valid JSON.
    const std::string earlier = std::regex_replace(sealed, std::regex(R"(,"Checksum":"[0-9a-f]{32}")"), "");
    ASSERT_NE(earlier, sealed);
    KeyValueStore::Instance().SetString(PlayerKey, earlier);
    EXPECT_TRUE(Takes(PlayerKey));

    TDataStorageTable<PlayerData> table;
    table.SetTableName(PlayerData::TableName);
    table.Load();
    table.ForceSave();
    // Equal to the last byte: the same content gives the same checksum again, and loading and
    // writing have changed nothing else.
    EXPECT_EQ(Stored(PlayerKey), sealed);
}

TEST_F(RecordCheckTest, NoRecordEscapesTheLaunchsRecovery) {
    // Planets run from 1 to 10, so an eleventh names a record that the recovery does not look
    // after. Adding such a table throws at once instead of reading a record that nobody has
    // checked.
    EXPECT_THROW(DataStorageManager::Instance().AddTable<PlayerData>("PlanetData11", true), InvalidOperationError);
    const std::filesystem::path folder = Paths::DataFolder();
    Runtime::Shutdown();
    Paths::SetDataFolder(folder);
    TDataStorageTable<PlayerData> table;
    table.SetTableName(PlayerData::TableName);
    // After a shutdown no record may be loaded until RecoverSavedGame() has run. The same table
    // object loads well right afterwards, so the order of the calls is all that was wrong.
    EXPECT_THROW(table.Load(), InvalidOperationError);
    RecoverSavedGame();
    table.Load();
    EXPECT_TRUE(table.HasData);
}

// One edit of a good record. Pattern is a regular expression that is searched in the text stored
// under Key, and Replacement is a regex format, in which a dollar sign would have a meaning of its
// own.
struct Fault {
    const char* Name;
    std::string Key;
    const char* Pattern;
    const char* Replacement;
    /// What the log says of it.
    const char* Told;
};

class RecordFaultTest : public RecordCheckTest, public testing::WithParamInterface<Fault> {};

TEST_P(RecordFaultTest, IsTakenForDamage) {
    const Fault& fault = GetParam();
    const std::string text = Stored(fault.Key);
    // Only the first match is replaced, because many patterns fit more than once: the text of an
    // empty slot, for one, stands in the planet's record many times, and the case means the slot
    // at index 0.
    const std::string broken =
        std::regex_replace(text, std::regex(fault.Pattern), fault.Replacement, std::regex_constants::format_first_only);
    // A pattern that matches nothing would leave a good record, and the case would test nothing.
    ASSERT_NE(broken, text);
    KeyValueStore::Instance().SetString(fault.Key, broken);

    EXPECT_FALSE(Takes(fault.Key));
    // One error has to hold the words, and others may stand beside it, since one edit can break
    // more than one rule.
    EXPECT_THAT(LogCapture::Current().TakeErrors(), testing::Contains(testing::HasSubstr(fault.Told)));
}

// The expected words carry numbers that follow from the fixture. CatsBeyondTheRoom fills two empty
// slots with 24 cats each, and the 3 that were saved make 51. NameTooLong writes a word of 7
// letters nine times with 8 blanks, 63 + 8 = 71 bytes. SlotTwentySeven appends to a full list of
// 26, so the slot too many has index 26. DigitChangedAtRest turns 5 diamonds into 4, which is well
// spelled and in range, so the checksum has to find it.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordFaultTest,
    testing::Values(
        Fault{"GoldNoNumber", PlayerKey, "\"Gold\":\"777\"", "\"Gold\":\"7x7\"", "of the wrong kind"},
        Fault{"DiamondsFraction", PlayerKey, "\"Diamond\":\"5\"", "\"Diamond\":\"1.5\"", "of the wrong kind"},
        Fault{"CutShort", PlayerKey, "\"Diamond.*", "", "Its text is cut short"},
        Fault{"NoSuchPlanet", PlayerKey, "\"CurrentPlanetId\":\"1\"", "\"CurrentPlanetId\":\"99\"",
              "CurrentPlanetId is 99, outside 1 to 10."},
        Fault{"NegativeGold", PlayerKey, "\"Gold\":\"777\"", "\"Gold\":\"-777\"", "Gold is -777"},
        Fault{"NegativeDiamonds", PlayerKey, "\"Diamond\":\"5\"", "\"Diamond\":\"-5\"", "Diamond is -5"},
        Fault{"NegativeSpeedUp", PlayerKey, "\"Ratio\":\"2\"", "\"Ratio\":\"-2\"",
              "SpeedUpList[0].Ratio is -2, outside 1 to 5."},
        Fault{"SpeedUpBeyondThePrizes", PlayerKey, "\"Ratio\":\"5\"", "\"Ratio\":\"6\"",
              "SpeedUpList[1].Ratio is 6, outside 1 to 5."},
        Fault{"SpeedUpTwice", PlayerKey, "\"Ratio\":\"5\"", "\"Ratio\":\"2\"", "SpeedUpList[1].Ratio is 2, which runs"},
        Fault{"SpeedUpOfNegativeTime", PlayerKey, "\"Time\":\"60\"", "\"Time\":\"-60\"", "SpeedUpList[0].Time is -60"},
        Fault{"NoSuchTechnology", PlayerKey, "\\{\"ID\":\"2\"", "{\"ID\":\"9\"",
              "TechList[1].ID is 9, which has no row in the technology table."},
        Fault{"TechnologyLevelWithoutRow", PlayerKey, "\"Level\":\"1\"", "\"Level\":\"99\"",
              "TechList[0].Level is 99, which has no row in the technology levels."},
        Fault{"TechnologyTwice", PlayerKey, "\\{\"ID\":\"2\"", "{\"ID\":\"1\"", "TechList[1].ID is 1, which is owned"},
        Fault{"PurchaseOfNoCat", PlayerKey, "\\{\"10103\"", "{\"99\"", "A key of CatPurchaseCountDic is 99"},
        Fault{"SuperBoxOfNoCat", PlayerKey, "\"SuperBox\":\\[\"10101\"", "\"SuperBox\":[\"10126\"",
              "SuperBox[0] is 10126, which has no row in the cat table."},
        Fault{"NegativeStep", PlayerKey, "\"GameNavigationStep\":\"12\"", "\"GameNavigationStep\":\"-1\"",
              "GameNavigationStep is -1, outside 0 to 12."},
        Fault{"StepBeyondTheTutorial", PlayerKey, "\"GameNavigationStep\":\"12\"", "\"GameNavigationStep\":\"13\"",
              "GameNavigationStep is 13"},
        // As a 32-bit stamp was saved after 2038.
        Fault{"NegativeStamp", PlayerKey, "\"LastIncProductionTime\":\"\\d+\"",
              "\"LastIncProductionTime\":\"-2147483000\"", "LastIncProductionTime is -2147483000"},
        Fault{"UnknownCatInASlot", PlanetKey, "\"ID\":\"10103\"", "\"ID\":\"99999\"",
              "Maps[0].Cats[3].ID is 99999, which is not the kind of this planet and slot."},
        Fault{"CatOfAnotherSlot", PlanetKey, "\"ID\":\"10103\"", "\"ID\":\"10104\"", "Maps[0].Cats[3].ID is 10104"},
        Fault{"CatOfAnotherPlanet", PlanetKey, "\"ID\":\"10103\"", "\"ID\":\"10203\"", "Maps[0].Cats[3].ID is 10203"},
        Fault{"CatsOfNoKind", PlanetKey, "\\{\"ID\":\"0\",\"Num\":\"0\"\\}", "{\"ID\":\"0\",\"Num\":\"7\"}",
              "Maps[0].Cats[0].ID is 0, although the slot holds cats."},
        Fault{"NegativeCats", PlanetKey, "\"Num\":\"3\"", "\"Num\":\"-3\"", "Maps[0].Cats[3].Num is -3"},
        // Only the game's own spelling of a flag or a number is one, and the checksum finds what still reads.
        Fault{"FlagOfAnotherSpelling", PlanetKey, "\"IsUnlock\":\"True\",\"Checksum\"",
              "\"IsUnlock\":\"true\",\"Checksum\"", "IsUnlock is true, of the wrong kind for a flag."},
        Fault{"NumberWithItsSign", PlayerKey, "\"Diamond\":\"5\"", "\"Diamond\":\"+5\"",
              "Diamond is +5, of the wrong kind for a whole number."},
        Fault{"NumberInBlanks", PlayerKey, "\"Diamond\":\"5\"", "\"Diamond\":\" 5 \"", "Diamond is  5 , of the wrong"},
        Fault{"NumberWithALeadingZero", PlayerKey, "\"Diamond\":\"5\"", "\"Diamond\":\"05\"", "Diamond is 05, of the"},
        Fault{"NumberInGroups", PlayerKey, "\"Gold\":\"777\"", "\"Gold\":\"1,777\"",
              "Gold is 1,777, of the wrong kind for a number."},
        Fault{"DigitChangedAtRest", PlayerKey, "\"Diamond\":\"5\"", "\"Diamond\":\"4\"",
              "which does not match the rest of the record."},
        Fault{"KeyTwice", PlayerKey, "^\\{", "{\"Diamond\":\"6\",", "Diamond is given twice, which the game never"},
        Fault{"PurchaseTwice", PlayerKey, "\\{\"10103\"", "{\"10103\":\"9\",\"10103\"",
              "CatPurchaseCountDic[10103] is given twice, which the game never writes."},
        Fault{"NoneOfItsFields", PlayerKey, ".+", "{}", "It holds none of its fields."},
        Fault{"WithoutProductionTime", PlayerKey, "\"LastIncProductionTime\":\"\\d+\",", "",
              "LastIncProductionTime is missing."},
        Fault{"WithoutDiamonds", PlayerKey, "\"Diamond\":\"5\",", "", "Diamond is missing."},
        Fault{"NameTooLong", PlayerKey, "\"Name\":\"[^\"]*\"",
              "\"Name\":\"Bramble Bramble Bramble Bramble Bramble Bramble Bramble Bramble Bramble\"",
              "Name is \"Bramble Bramble Bramble Bramble Bramble ...\" (71 bytes), longer than 64 bytes."},
        Fault{"SlotTwentySeven", PlanetKey, "\\}\\],\"IsUnlock\"", "},{\"ID\":\"0\",\"Num\":\"0\"}],\"IsUnlock\"",
              "Maps[0].Cats[26] is an object, beyond the 26 that Maps[0].Cats has."},
        Fault{"MapTooMany", PlanetKey, "\\}\\],\"IsUnlock\":\"True\",\"Checksum\"",
              "},{\"Cats\":[],\"IsUnlock\":\"False\",\"BoxNum\":\"0\"}],\"IsUnlock\":\"True\",\"Checksum\"",
              "Maps[1] is an object, beyond the 1 that Maps has."},
        // Each slot within the room of the map, and all of them beyond it.
        Fault{"CatsBeyondTheRoom", PlanetKey, "\\{\"ID\":\"0\",\"Num\":\"0\"\\},\\{\"ID\":\"0\",\"Num\":\"0\"\\}",
              "{\"ID\":\"10100\",\"Num\":\"24\"},{\"ID\":\"10101\",\"Num\":\"24\"}",
              "Maps[0].Cats is 51 cats, more than the 24 of a map."},
        Fault{"BoxesBeyondTheMap", PlanetKey, "\"BoxNum\":\"\\d+\"", "\"BoxNum\":\"25\"",
              "Maps[0].BoxNum is 25, outside 0 to 24."}),
    [](const auto& rInfo) { return rInfo.param.Name; });

} // namespace
} // namespace Game::Testing
