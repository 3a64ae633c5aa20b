/*
 * Checks what a player gets back after saving, ending the game and launching it again, including
 * launches from damaged, partial or outdated records. Most tests build a state through the
 * fixture's helpers, write it to the key-value store, call Relaunch() and compare the loaded
 * tables and planets with what was there before. Player data and each planet's data live in
 * separate records under separate keys, so one can be stale or broken while the other is whole.
 * Two parameterized suites feed in tutorial states and record damage as tables of cases.
 * Relaunch() replaces the world, so values needed for comparison are copied out first.
 */
#include "core/json/JsonParser.h"
#include "engine/base/Time.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/RecordText.h"
#include "tests/game/WorldTest.h"

#include <regex>

namespace Game::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// A key is the prefix DATA_STORAGE_ followed by the table's name: the table added as "PlayerData"
// is stored here.
const std::string PlayerKey = "DATA_STORAGE_PlayerData";
const std::string PlanetKey = "DATA_STORAGE_PlanetData1";

class SavingTest : public WorldTest {
protected:
    // Reads the raw record text, so a test can check or damage what was written rather than what
    // is in memory.
    static std::string Stored(const std::string& rKey) { return KeyValueStore::Instance().GetString(rKey); }

    /// A saved player at that tutorial step, with 777 gold, who has been credited before.
    static void SaveAtStep(int nStep) {
        Data().GameNavigationStep = nStep;
        Data().LastIncProductionTime = Me().NowTimeStamp;
        // DamagedRecordTest finds the gold in the record by searching for "777" in quotes, so this
        // amount and its patterns must change together.
        Data().Gold = 777;
        Save();
    }

    /// The same, with three cats on the first planet and one on the second.
    static void SaveProgress(int nStep) {
        // The count 3 matters to the damage patterns as well: one of them turns the first Num of 3
        // in the planet's record into 3000000.
        MapOf(1).AddCat(10104, 3);
        MapOf(2).AddCat(10201, 1);
        SaveAtStep(nStep);
    }
};

TEST_F(SavingTest, AFirstLaunchStoresANewPlayer) {
    EXPECT_THAT(CatsOn(1), IsEmpty());
    EXPECT_EQ(MapOf(1).BoxNum, 1);
    EXPECT_TRUE(Stages().IsPlanetUnlocked(1));
    EXPECT_FALSE(Stages().IsPlanetUnlocked(2));
    Save();

    const Ptr<JsonNode> record = JsonParser::Parse(Stored(PlayerKey));
    // ElementsAre also fixes the order. The CutShort case relies on it: Gold stands before
    // Diamond, so it survives a cut made at Diamond.
    EXPECT_THAT(record->Keys(),
                ElementsAre("uId", "Icon", "Name", "Gold", "Diamond", "TurnTableCount", "TurnTableDateTime",
                            "LastIncProductionTime", "CatPurchaseCountDic", "SpeedUpList", "TechList", "SuperBox",
                            "CurrentPlanetId", "IsEFXMuted", "IsBGMMuted", "GameNavigationStep", "IsShowScorePage",
                            "IsShowSocialShare", "StartGameDatetime", "TriggerD2", "TriggerD7", "Checksum"));
    EXPECT_EQ(record->Get("Gold")->Value(), "100000000");
    EXPECT_EQ(record->Get("Name")->Value(), "Ada");
    EXPECT_THAT(record->Get("uId")->Value(), testing::EndsWith("_639394992000000000"));
}

TEST_F(SavingTest, EverythingComesBackAfterTheTutorial) {
    Me().IncrementPurchaseCount(10101);
    Me().IncrementPurchaseCount(10101);
    Me().SpeedUp(3, 40);
    Me().ReceiveTechFromTechID(1, 2);
    Me().AddSuperBox(2);
    SaveProgress(9);
    const std::string text = Stored(PlayerKey);

    Relaunch();
    // Writing the loaded table out again and comparing it with the stored text covers every field
    // of the record in one check, including those not looked at below.
    EXPECT_EQ(WriteRecordText(Data()), text);
    EXPECT_EQ(Me().GetPurchaseCount(10101), 2);
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10104, 3)));
    EXPECT_EQ(MapOf(1).BoxNum, 1);
    // That is 360, three times the 120 which the same three cats earn in the 2040 launch below,
    // where SpeedUp was not called.
    EXPECT_EQ(Me().GetTotalProduction(), 3 * 120);
}

TEST_F(SavingTest, AnUnfinishedTutorialRestartsTheWorldButKeepsThePurse) {
    // What the early steps leave: the first box's cat, a bought one and the cat they merged into.
    MapOf(1).AddCat(10101, 1);
    MapOf(1).AddCat(10102, 1);
    Me().AddDiamonds(4);
    Me().SpeedUp(2, 60);
    // Step 8 alone does not decide the restart. With technology 1 the same step keeps its cats, as
    // the ATechnology case below shows; cats 10101 and 10102 do not count as such progress.
    SaveAtStep(8);
    Relaunch();
    EXPECT_EQ(Data().GameNavigationStep, 0);
    EXPECT_EQ(std::tie(Data().Gold, Data().Diamond), std::tuple(777, 4));
    EXPECT_THAT(Data().SpeedUpList, ElementsAre(SpeedUpRatio{2, 60}));
    EXPECT_THAT(CatsOn(1), IsEmpty());
    EXPECT_THAT(CatsOn(2), IsEmpty());
    EXPECT_EQ(Stages().GetTotalProduction(), 0);
}

// Goes through the player singleton, so the captureless lambdas in the case table can use it
// without a fixture object. A missing planet or map throws from at().
Map& FirstMap() {
    return Player::Instance().StageMgr.Planets.at(0).Maps.at(0);
}

struct Progress {
    const char* Name;
    // A plain function pointer, so only lambdas without captures fit. The table is built before
    // any fixture is set up; the test body calls this once the world exists.
    void (*Make)();
    int SavedStep;
    /// What the log names, and the step that the tutorial goes on from.
    const char* Named;
    int Step;
};

class TutorialProgressTest : public SavingTest, public testing::WithParamInterface<Progress> {};

TEST_P(TutorialProgressTest, KeepsTheCatsOfASaveThatHasGotBeyondTheEarlySteps) {
    const Progress& progress = GetParam();
    progress.Make();
    // Saving comes after Make, so the step and the gold set here stand whatever Make has changed.
    SaveAtStep(progress.SavedStep);
    // A copy taken before the relaunch, since the loaded world must be compared with the one it
    // replaces.
    const std::map<int, int> cats = CatsOn(1);

    Relaunch();
    EXPECT_EQ(CatsOn(1), cats);
    EXPECT_EQ(Data().GameNavigationStep, progress.Step);
    EXPECT_EQ(Data().Gold, 777);
    const std::string told =
        fmt::format("The saved tutorial step {0} is behind the game, which has {1}. The game keeps "
                    "its cats, and the tutorial goes on from step {2}.",
                    progress.SavedStep, progress.Named, progress.Step);
    EXPECT_THAT(LogCapture::Current().Lines(), testing::Contains(testing::HasSubstr(told)));

    // The second round shows that the raised step is itself stored and is not moved again by the
    // next launch.
    Save();
    Relaunch();
    EXPECT_EQ(Data().GameNavigationStep, progress.Step);
    EXPECT_EQ(CatsOn(1), cats);
}

// The kind of progress found decides the new step, not the saved one: a technology or super boxes
// lead to 9, cat 10104 to 10 and the second planet to 12. SuperBoxes, for example, goes from 3 to
// 9.
INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialProgressTest,
    testing::Values(Progress{"ATechnology", [] { Player::Instance().AddTech(1); }, 8, "technology 1", 9},
                    Progress{"SuperBoxes", [] { Player::Instance().AddSuperBox(2); }, 3, "2 super boxes", 9},
                    Progress{"ALaterKind", [] { FirstMap().AddCat(10104, 3); }, 5, "known cat 10104", 10},
                    Progress{"AnotherPlanet",
                             [] {
                                 FirstMap().AddCat(10125, 1);
                                 Player::Instance().DoUnlockNextPlanet();
                             },
                             0, "planet 2 as its current one", 12}),
    [](const auto& rInfo) { return rInfo.param.Name; });

TEST_F(SavingTest, LaunchesBeyondTheYearsOf32BitsKeepThePurse) {
    using namespace std::chrono;
    MapOf(1).AddCat(10104, 3);
    Me().AddDiamonds(4);
    SaveAtStep(12);
    // Each launch earns for one second, saves and launches again, so the assertions after it see
    // values that went through the store and not just memory.
    const auto launchAt = [this](Time::LocalTime rNow) {
        Time::SetLocalNow(rNow);
        Relaunch();
        Me().OfflineProduction();
        Pass(1);
        Me().FrequencyProduction();
        Save();
        Relaunch();
    };

    launchAt(local_days(2040y / 6 / 1) + 12h);
    // Only the one second's 120 is added: the years between the save and this launch put nothing
    // into the purse by themselves.
    EXPECT_EQ(std::tie(Data().Gold, Data().Diamond), std::tuple(777 + 120, 4));
    const std::int64_t stamp = duration_cast<seconds>(Time::LocalNow().time_since_epoch()).count();
    // INT32_MAX seconds after 1970 fall in January 2038, so a stamp from 2040 is lost if any step
    // of saving or loading narrows it to 32 bits.
    EXPECT_GT(stamp, INT32_MAX);
    EXPECT_EQ(Data().LastIncProductionTime, stamp);
    EXPECT_THAT(Stored(PlayerKey), testing::HasSubstr(fmt::format("\"LastIncProductionTime\":\"{0}\"", stamp)));

    // The clock stands still before 1970, and nothing is credited until it is right again.
    launchAt(local_days(1969y / 7 / 20) + 20h);
    // The count of seconds would be negative for 1969; the time stamp is held at 1 instead.
    EXPECT_EQ(Me().NowTimeStamp, 1);
    EXPECT_EQ(std::tie(Data().Gold, Data().Diamond), std::tuple(777 + 120, 4));

    launchAt(local_days(2027y / 3 / 2));
    // This date lies before the 2040 launch, yet earning resumes: 777 + 2 * 120 = 1017.
    EXPECT_EQ(std::tie(Data().Gold, Data().Diamond), std::tuple(777 + 2 * 120, 4));
}

TEST_F(SavingTest, PeriodicSavesKeepTheirSpacing) {
    const Planet& planet = Stages().Planets[0];
    // The times are absolute and a write is due a full second after the last: 1.0 writes, 1.9 is
    // only 0.9 later, 2.0 writes again. Adding a cat makes the planet dirty and writing clears
    // that, hence EXPECT_NE. Only the first element names std::pair; the others take its type.
    for (const auto& [time, isWritten] : {std::pair(0.5, false), {1.0, true}, {1.9, false}, {2.0, true}}) {
        MapOf(1).AddCat(10101, 1);
        Me().FrequencySave(time);
        EXPECT_NE(planet.IsDirty(), isWritten) << time;
    }

    // Here the values are frame steps that add up: nothing is written at 2.0, the write comes at
    // 2.25, and one more second is too short for the next.
    for (const auto& [step, isWritten] : {std::pair(2.0, false), {0.25, true}, {1.0, false}}) {
        // Needed in each round: the write in the second one clears the flag, and the third expects
        // to find it still set.
        Data().SetDirty();
        Time::BeginFrame(step);
        DataStorageManager::Instance().FrequencySave();
        EXPECT_NE(Data().IsDirty(), isWritten) << step;
    }
}

TEST_F(SavingTest, ARepeatedTableNeverOverwritesTheFirst) {
    SaveProgress(9);
    const std::string text = Stored(PlayerKey);
    // The second table under a name comes back without data and is reported as an error. The save
    // below must still write the first one.
    EXPECT_FALSE(DataStorageManager::Instance().AddTable<PlayerData>("PlayerData", true)->HasData);
    EXPECT_TRUE(TookErrors("Data table is repeat: PlayerData."));
    DataStorageManager::Instance().ForceSave();
    EXPECT_EQ(Stored(PlayerKey), text);
}

struct Damage {
    const char* Name;
    std::string Key;
    // A regular expression for the record's text, of which only the first match is replaced.
    const char* Pattern;
    const char* Replacement;
    /// What the log says was done: a record of which nothing can be read starts afresh; else the failing field alone
    /// takes its safe value.
    const char* Told;
    double Gold;
    /// What the first box then opens into.
    int Opened;
};

// The gold from SaveAtStep, expected wherever the damage does not touch it.
constexpr double Kept = 777;

class DamagedRecordTest : public SavingTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordTest, LeavesTheOldStoreRecoverableAndTheGameRunning) {
    const Damage& damage = GetParam();
    SaveProgress(12);
    // The undamaged record serves as a control: it must reach the backup copy unchanged.
    const std::string& otherKey = damage.Key == PlayerKey ? PlanetKey : PlayerKey;
    const std::string healthy = Stored(otherKey);
    const std::string broken = std::regex_replace(Stored(damage.Key), std::regex(damage.Pattern), damage.Replacement,
                                                  std::regex_constants::format_first_only);
    KeyValueStore::Instance().SetString(damage.Key, broken);
    KeyValueStore::Instance().Flush();

    // Remembers where the log stands, so that the single "is damaged" line is counted among this
    // relaunch's lines alone.
    const std::size_t first = LogCapture::Current().Lines().size();
    Relaunch();
    const std::vector<std::string> lines(LogCapture::Current().Lines().begin() + static_cast<std::ptrdiff_t>(first),
                                         LogCapture::Current().Lines().end());
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr("is damaged")).Times(1));
    EXPECT_THAT(lines, testing::Contains(testing::HasSubstr(damage.Told)));
    LogCapture::Current().TakeErrors();
    EXPECT_EQ(Data().Gold, damage.Gold);
    // Opening gives the new cat's kind, or 0 if there is no box to open or the map has no room.
    EXPECT_EQ(MapOf(1).OpenBox(false), damage.Opened);
    // Saving and launching once more shows that the repaired records no longer count as damaged,
    // since a second backup would appear as save-damaged-2.db.
    Save();
    Relaunch();

    Database copy(Paths::DataFolder() / "save-damaged-1.db");
    EXPECT_EQ(copy.Execute("SELECT value FROM kv WHERE key = ?", {damage.Key}).at(0).at(0), broken);
    EXPECT_EQ(copy.Execute("SELECT value FROM kv WHERE key = ?", {otherKey}).at(0).at(0), healthy);
    EXPECT_FALSE(exists(Paths::DataFolder() / "save-damaged-2.db"));
}

// Limits depend on the field: with planet 1 the last one reached, a current planet of 4 or 0
// becomes 1; 3000000 cats become 20, which fills the map, so its box opens into nothing; a
// negative box count becomes 0. Damage to a planet's record leaves the gold at 777, and damage to
// the player's record leaves the first box to open into 10101.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedRecordTest,
    testing::Values(
        // What stands before the cut is kept.
        Damage{"CutShort", PlayerKey, "\"Diamond.*", "", "what is whole of its text is read member by member", Kept,
               10101},
        Damage{"NoObject", PlayerKey, ".+", "[1]", "starts afresh", Player::StartingGold, 10101},
        Damage{"GoldNaN", PlayerKey, "\"777\"", "\"NaN\"", "so Gold takes 0; the rest of it is kept", 0, 10101},
        Damage{"GoldInfinite", PlayerKey, "\"777\"", "\"Infinity\"", "Gold takes 0", 0, 10101},
        Damage{"GoldNoNumber", PlayerKey, "\"777\"", "\"7x7\"", "Gold takes 0", 0, 10101},
        Damage{"PlanetBeyondTheLast", PlayerKey, "PlanetId\":\"1", "PlanetId\":\"4",
               "CurrentPlanetId takes 1, the last planet reached", Kept, 10101},
        Damage{"PlanetZero", PlayerKey, "PlanetId\":\"1", "PlanetId\":\"0", "CurrentPlanetId takes 1", Kept, 10101},
        Damage{"NoSuchMap", PlanetKey, "CurMapID\":\"1", "CurMapID\":\"4", "CurMapID takes 1", Kept, 10101},
        // Its one map is lost: it is open again, with neither cats nor boxes.
        Damage{"NoMaps", PlanetKey, "\\[.*\\]", "[]", "Maps is made up with fresh ones", Kept, 0},
        // The map is full then.
        Damage{"MillionsOfCats", PlanetKey, "Num\":\"3", "Num\":\"3000000", "Maps[0].Cats[4].Num takes 20", Kept, 0},
        Damage{"NegativeBoxes", PlanetKey, "BoxNum\":\"", "BoxNum\":\"-", "Maps[0].BoxNum takes 0", Kept, 0},
        Damage{"TooFewSlots", PlanetKey, "\\{\"ID[^}]*\\},", "", "Maps[0].Cats is made up with fresh ones", Kept,
               10101}),
    [](const auto& rInfo) { return rInfo.param.Name; });

TEST_F(SavingTest, ACrashBetweenTheTwoPeriodicSavesLeavesNobodyOnALockedPlanet) {
    MapOf(1).AddCat(10125, 1);
    SaveProgress(12);
    Me().DoUnlockNextPlanet();
    // Calls the manager's save alone instead of the fixture's Save(), to store the new current
    // planet as if the game ended before the planets' own periodic save.
    DataStorageManager::Instance().Save();
    Relaunch();
    EXPECT_EQ(Data().CurrentPlanetId, 2);
    EXPECT_TRUE(Stages().IsPlanetUnlocked(2));
}

TEST_F(SavingTest, AReachedPlanetWhoseRecordIsLostStillProduces) {
    MapOf(1).AddCat(10125, 1);
    Me().DoUnlockNextPlanet();
    // Saving after the unlock gives the second planet a record, which is then removed to stand for
    // a lost one.
    SaveProgress(12);
    KeyValueStore::Instance().DeleteKey("DATA_STORAGE_PlanetData2");
    KeyValueStore::Instance().Flush();
    Relaunch();
    EXPECT_TRUE(Stages().IsPlanetUnlocked(2));
    // The player's current planet vouches for planets up to 2 and no further.
    EXPECT_FALSE(Stages().IsPlanetUnlocked(3));
}

} // namespace
} // namespace Game::Testing
