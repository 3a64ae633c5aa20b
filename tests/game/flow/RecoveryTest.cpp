/*
 * Drives the recovery through real launches. A test saves the world, keeps generations of the
 * store, damages the database files behind the game's back and relaunches; then it looks at the
 * data, the log and the files set aside. The parameterized tests at the end have no generation to
 * fall back on, so there a single value has to be mended while the rest of the record stays.
 */
#include "core/json/JsonParser.h"
#include "engine/platform/Paths.h"
#include "engine/store/Database.h"
#include "engine/store/KeyValueStore.h"
#include "tests/game/WorldTest.h"

#include <regex>

namespace Game::Testing {
namespace {

using testing::Contains;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::Pair;

const std::string PlayerKey = "DATA_STORAGE_PlayerData";

class RecoveryTest : public WorldTest {
protected:
    /// Saves the world with that much gold, and keeps a generation of the store a minute later.
    static void SaveGeneration(double fGold) {
        Data().Gold = fGold;
        Data().LastIncProductionTime = Me().NowTimeStamp;
        Data().GameNavigationStep = 12;
        // The fields were assigned directly, so the record is marked as changed before Save(); the
        // generation comes last because it is a copy of what the store then holds.
        Data().SetDirty();
        Save();
        KeyValueStore::Instance().WriteGeneration();
        // The clock moves on after the copy, so the generations bear different times: the first
        // 12:00:00, the second 12:01:00. The log can then show which one was used.
        Pass(60);
    }

    /// Gives its gold as a number that cannot be read, and the damaged text.
    static std::string DamagePlayerIn(const std::filesystem::path& rFile) {
        // A connection of its own, which closes when the function returns and so before the test
        // relaunches.
        Database store(rFile);
        const std::string text = store.Execute("SELECT value FROM kv WHERE key = ?", {PlayerKey}).at(0).at(0);
        // The text remains valid JSON, so it is the value of this one field that cannot be read.
        const std::string damaged = std::regex_replace(text, std::regex(R"("Gold":"[^"]*")"), R"("Gold":"7x7")");
        store.Execute("UPDATE kv SET value = ? WHERE key = ?", {damaged, PlayerKey});
        return damaged;
    }

    static std::filesystem::path StoreFile() { return Paths::DataFolder() / KeyValueStore::FileName; }

    void RelaunchTakingTheReadersErrors() {
        Relaunch();
        // Reading the damaged records logs errors, which are expected here. Taking them leaves
        // Lines() as it is, so the tests can still look for the words of the recovery.
        LogCapture::Current().TakeErrors();
    }

    static const std::vector<std::string>& Lines() { return LogCapture::Current().Lines(); }
};

TEST_F(RecoveryTest, ADamagedRecordComesFromTheNewestGenerationThatHoldsAGoodOne) {
    MapOf(1).AddCat(10104, 3);
    SaveGeneration(777);
    SaveGeneration(888);
    Data().Gold = 999;
    Data().SetDirty();
    Save();
    // The store holds 999 gold, generation 2 holds 888 and generation 1 holds 777. With the first
    // two damaged, 777 is the newest good value, and the time in the log must be that of the first
    // copy.
    DamagePlayerIn(Paths::DataFolder() / "save-generation-2.db");
    const std::string damaged = DamagePlayerIn(StoreFile());

    RelaunchTakingTheReadersErrors();
    EXPECT_EQ(Data().Gold, 777);
    EXPECT_EQ(Data().GameNavigationStep, 12);
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10104, 3)));
    EXPECT_THAT(Lines(),
                Contains(ContainsRegex("PlayerData is damaged .* taken from the copy of 2027-03-01 12:00:00")));

    Database aside(Paths::DataFolder() / "save-damaged-1.db");
    // The store is set aside as it was found, with the damaged text unchanged.
    EXPECT_EQ(aside.Execute("SELECT value FROM kv WHERE key = ?", {PlayerKey}).at(0).at(0), damaged);
    RelaunchTakingTheReadersErrors();
    EXPECT_EQ(Data().Gold, 777);
    // The first relaunch wrote the good record back, so the second finds nothing to mend and sets
    // no further file aside.
    EXPECT_FALSE(exists(Paths::DataFolder() / "save-damaged-2.db")) << "the store has been mended";
}

TEST_F(RecoveryTest, APlanetBeyondTheNextOfAnOlderPlayerComesFromTheCopyThatAgrees) {
    MapOf(1).AddCat(10125, 1);
    SaveGeneration(777);
    Me().DoUnlockNextPlanet();
    MapOf(2).AddCat(10225, 2);
    Me().DoUnlockNextPlanet();
    MapOf(3).AddCat(10301, 2);
    // The store and this second copy now know a player on planet 3 with planets 2 and 3 open,
    // while the first copy knows planet 1 alone. Both newer player records are damaged below, but
    // the newer planet records stay readable.
    SaveGeneration(888);
    DamagePlayerIn(StoreFile());
    DamagePlayerIn(Paths::DataFolder() / "save-generation-2.db");

    // The player comes from the oldest copy, on planet 1: the next planet may be open, as after a move, and the one
    // after it may not.
    RelaunchTakingTheReadersErrors();
    EXPECT_EQ(Data().Gold, 777);
    EXPECT_EQ(Data().CurrentPlanetId, 1);
    EXPECT_TRUE(Stages().IsPlanetUnlocked(2));
    EXPECT_FALSE(Stages().IsPlanetUnlocked(3));
    // The record of planet 3 is replaced as a whole, so the two cats of kind 10301 go along with
    // the open flag.
    EXPECT_THAT(CatsOn(3), testing::IsEmpty());
    EXPECT_THAT(Lines(), Contains(ContainsRegex("PlanetData3 is damaged \\(IsUnlock is True, beyond planet 2.*taken "
                                                "from the copy of")));
}

TEST_F(RecoveryTest, APlanetOpenedJustBeforeThePlayersRecordFollowedIsNoDisagreement) {
    MapOf(1).AddCat(10125, 1);
    SaveGeneration(777);
    Data().Gold = 888;
    Data().SetDirty();
    Save();
    // The move writes the planets at once, and the game ends before the player's record follows.
    Me().DoUnlockNextPlanet();
    Me().SaveAll();
    // Makes sure that the state in question is really there: planet 2 is open in the store, while
    // the stored player is still on planet 1.
    ASSERT_EQ(JsonParser::Parse(KeyValueStore::Instance().GetString(PlayerKey))->Get("CurrentPlanetId")->Value(), "1");
    {
        // The block closes this connection before the relaunch. Damaging planet 3, which has
        // nothing to do with the move, makes the recovery reach for the copy, so the test can see
        // whether it takes more than that one record from there.
        Database store(StoreFile());
        const std::string key = "DATA_STORAGE_PlanetData3";
        const std::string text = store.Execute("SELECT value FROM kv WHERE key = ?", {key}).at(0).at(0);
        store.Execute("UPDATE kv SET value = ? WHERE key = ?",
                      {std::regex_replace(text, std::regex(R"("CurMapID":"\d+")"), R"("CurMapID":"x")"), key});
    }

    RelaunchTakingTheReadersErrors();
    // At least 888, because the cats may have earned since the save; 777 would show that the
    // player had come from the copy.
    EXPECT_GE(Data().Gold, 888) << "no record goes back to the copy";
    EXPECT_TRUE(Stages().IsPlanetUnlocked(2));
    EXPECT_THAT(Lines(), Contains(ContainsRegex("PlanetData3 is damaged .* taken from the copy of")));
    EXPECT_THAT(Lines(), testing::Not(Contains(ContainsRegex("so that it agrees"))));
}

TEST_F(RecoveryTest, PlanetsWithoutTheirPlayerAreNoNewGame) {
    MapOf(1).AddCat(10104, 3);
    SaveGeneration(777);
    KeyValueStore::Instance().DeleteKey(PlayerKey);
    // Brings the deletion into the file before the relaunch reads it.
    KeyValueStore::Instance().Flush();
    Relaunch();
    EXPECT_EQ(Data().Gold, 777);
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10104, 3)));
    EXPECT_THAT(Lines(), Contains(ContainsRegex("PlayerData is missing, so it is taken from the copy of")));

    // Without a generation to take it from, the planets at least are kept aside.
    std::filesystem::remove(Paths::DataFolder() / "save-generation-1.db");
    KeyValueStore::Instance().DeleteKey(PlayerKey);
    KeyValueStore::Instance().Flush();
    Relaunch();
    EXPECT_THAT(Lines(), Contains(ContainsRegex("PlayerData is missing, and no earlier copy holds a good one")));
    // Number 2, because the first relaunch of this test had already set a store aside.
    EXPECT_TRUE(exists(Paths::DataFolder() / "save-damaged-2.db"));
}

/// A value out of range, as the previous release's console wrote it into a save of that release: without checksums, and
/// without a generation that holds the value good.
struct OldValue {
    const char* Name;
    // The record that gets the value; the others only lose their checksums.
    std::string Key;
    const char* Pattern;
    // Also searched for in the stored text as it stands, so it must not use groups of the pattern.
    const char* Replacement;
    /// How the log names the field, the value found and the value used.
    const char* Told;
    // What the player has after the launch. Fields that the case does not touch keep the 777 gold,
    // the 3 diamonds and the empty list of speed-ups from the fixture.
    double Gold;
    int Diamonds;
    std::vector<SpeedUpRatio> SpeedUps;
};

class PreviousReleaseTest : public RecoveryTest, public testing::WithParamInterface<OldValue> {
protected:
    // Saves without WriteGeneration(), so no earlier copy can offer a good value. The patterns of
    // the cases match the amounts set here.
    PreviousReleaseTest() {
        MapOf(1).AddCat(10104, 3);
        Me().ReceiveTechFromTechID(1, 2);
        Data().Gold = 777;
        Data().Diamond = 3;
        Data().GameNavigationStep = 12;
        Data().LastIncProductionTime = Me().NowTimeStamp;
        Data().SetDirty();
        Save();
    }

    /// Rewrites every record as that release did, and the one with the value.
    static void WriteAsThePreviousRelease(const OldValue& rValue) {
        KeyValueStore& store = KeyValueStore::Instance();
        for (const std::string& key : {PlayerKey, PlanetKeyOf(1), PlanetKeyOf(2), PlanetKeyOf(3)}) {
            // The checksum has to go before the value is replaced. It is the last member, and the
            // pattern of PlanetBeyondTheNext ends in "\}$": only without the checksum does the
            // planet's own IsUnlock stand right before the closing brace, and the end anchor keeps
            // the flags of its maps out of it.
            std::string text = std::regex_replace(store.GetString(key), std::regex(R"(,"Checksum":"[0-9a-f]*")"), "");
            if (key == rValue.Key)
                text = std::regex_replace(text, std::regex(rValue.Pattern), rValue.Replacement,
                                          std::regex_constants::format_first_only);
            store.SetString(key, text);
        }
        store.Flush();
    }

    static std::string PlanetKeyOf(int nPlanetID) { return "DATA_STORAGE_PlanetData" + std::to_string(nPlanetID); }
};

TEST_P(PreviousReleaseTest, KeepsEverythingButTheValueOutOfRange) {
    const OldValue& value = GetParam();
    // A copy and not a reference, since the relaunch reads the player anew.
    const PlayerData saved = Data();
    WriteAsThePreviousRelease(value);
    // Shows that the pattern matched and the bad value is stored; otherwise the launch would have
    // nothing to mend.
    ASSERT_THAT(KeyValueStore::Instance().GetString(value.Key), testing::HasSubstr(value.Replacement));

    Relaunch();
    EXPECT_THAT(Lines(), Contains(ContainsRegex(value.Told)));
    EXPECT_EQ(Data().uId, saved.uId);
    EXPECT_EQ(Data().Name, saved.Name);
    EXPECT_THAT(Data().TechList, ElementsAre(testing::FieldsAre(1, 2, saved.TechList.at(0).LastDoTime)));
    EXPECT_EQ(Data().Gold, value.Gold);
    EXPECT_EQ(Data().Diamond, value.Diamonds);
    EXPECT_EQ(Data().SpeedUpList, value.SpeedUps);
    EXPECT_EQ(Data().GameNavigationStep, 12);
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10104, 3)));
    EXPECT_FALSE(Stages().IsPlanetUnlocked(3));
    // Mended, it has a checksum of its own, and the next launch finds nothing to mend.
    EXPECT_THAT(KeyValueStore::Instance().GetString(value.Key), testing::HasSubstr("\"Checksum\""));
    // Remembers where the log of the first launch ends, so that only lines of the second are
    // searched below; the first did report a damaged record.
    const std::size_t first = Lines().size();
    Relaunch();
    EXPECT_THAT(std::vector(Lines().begin() + static_cast<std::ptrdiff_t>(first), Lines().end()),
                testing::Not(Contains(testing::HasSubstr("The saved record"))));
}

// A number out of range takes the nearest bound: -2 diamonds and -1223 gold become 0, a time of -5
// becomes 0, and a ratio of 10 becomes 5, the highest of 1 to 5. The speed-up itself is kept, so
// its 600 seconds stay beside the mended ratio. A flag has no bounds: planet 3 is beyond 1 + 1 = 2
// for a player on planet 1, so its IsUnlock takes False.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviousReleaseTest,
    testing::Values(
        // adddia=-5 with 3 diamonds.
        OldValue{"Diamonds",
                 PlayerKey,
                 R"("Diamond":"3")",
                 R"("Diamond":"-2")",
                 "PlayerData is damaged \\(Diamond is -2, outside 0 to 2147483647\\), and no earlier copy holds a good "
                 "one, so Diamond takes 0; the rest of it is kept",
                 777,
                 0,
                 {}},
        // addgold=-2000 with 777 gold.
        OldValue{"Gold",
                 PlayerKey,
                 R"("Gold":"777")",
                 R"("Gold":"-1223")",
                 "PlayerData is damaged \\(Gold is -1223, outside 0 to [^)]*\\), and no earlier copy holds a good one, "
                 "so Gold takes 0; the rest of it is kept",
                 0,
                 3,
                 {}},
        // addspeed=10=600, a ratio that the game never grants.
        OldValue{"SpeedUpRatio",
                 PlayerKey,
                 R"("SpeedUpList":\[\])",
                 R"("SpeedUpList":[{"Ratio":"10","Time":"600"}])",
                 "PlayerData is damaged \\(SpeedUpList\\[0\\]\\.Ratio is 10, outside 1 to 5\\), and no earlier copy "
                 "holds a good one, so SpeedUpList\\[0\\]\\.Ratio takes 5; the rest of it is kept",
                 777,
                 3,
                 {{5, 600}}},
        // addspeed=2=-5.
        OldValue{"SpeedUpTime",
                 PlayerKey,
                 R"("SpeedUpList":\[\])",
                 R"("SpeedUpList":[{"Ratio":"2","Time":"-5"}])",
                 "PlayerData is damaged \\(SpeedUpList\\[0\\]\\.Time is -5, outside 0 to 2147483647\\), and no earlier "
                 "copy holds a good one, so SpeedUpList\\[0\\]\\.Time takes 0; the rest of it is kept",
                 777,
                 3,
                 {{2, 0}}},
        // A planet of the save that is opened beyond the next one.
        OldValue{
            "PlanetBeyondTheNext",
            "DATA_STORAGE_PlanetData3",
            R"("IsUnlock":"False"\}$)",
            R"("IsUnlock":"True"})",
            "PlanetData3 is damaged \\(IsUnlock is True, beyond planet 2, which is the next after the player's\\), "
            "and no earlier copy holds a good one, so IsUnlock takes False; the rest of it is kept",
            777,
            3,
            {}}),
    [](const auto& rInfo) { return rInfo.param.Name; });

} // namespace
} // namespace Game::Testing
