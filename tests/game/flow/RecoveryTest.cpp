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
        Data().SetDirty();
        Save();
        KeyValueStore::Instance().WriteGeneration();
        Pass(60);
    }

    /// Gives its gold as a number that cannot be read, and the damaged text.
    static std::string DamagePlayerIn(const std::filesystem::path& rFile) {
        Database store(rFile);
        const std::string text = store.Execute("SELECT value FROM kv WHERE key = ?", {PlayerKey}).at(0).at(0);
        const std::string damaged = std::regex_replace(text, std::regex(R"("Gold":"[^"]*")"), R"("Gold":"7x7")");
        store.Execute("UPDATE kv SET value = ? WHERE key = ?", {damaged, PlayerKey});
        return damaged;
    }

    static std::filesystem::path StoreFile() { return Paths::DataFolder() / KeyValueStore::FileName; }

    void RelaunchTakingTheReadersErrors() {
        Relaunch();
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
    DamagePlayerIn(Paths::DataFolder() / "save-generation-2.db");
    const std::string damaged = DamagePlayerIn(StoreFile());

    RelaunchTakingTheReadersErrors();
    EXPECT_EQ(Data().Gold, 777);
    EXPECT_EQ(Data().GameNavigationStep, 12);
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10104, 3)));
    EXPECT_THAT(Lines(),
                Contains(ContainsRegex("PlayerData is damaged .* taken from the copy of 2027-03-01 12:00:00")));

    Database aside(Paths::DataFolder() / "save-damaged-1.db");
    EXPECT_EQ(aside.Execute("SELECT value FROM kv WHERE key = ?", {PlayerKey}).at(0).at(0), damaged);
    RelaunchTakingTheReadersErrors();
    EXPECT_EQ(Data().Gold, 777);
    EXPECT_FALSE(exists(Paths::DataFolder() / "save-damaged-2.db")) << "the store has been mended";
}

TEST_F(RecoveryTest, RecordsThatMustAgreeOnThePlanetsComeFromOneGeneration) {
    MapOf(1).AddCat(10125, 1);
    SaveGeneration(777);
    Me().DoUnlockNextPlanet();
    MapOf(2).AddCat(10201, 2);
    SaveGeneration(888);
    DamagePlayerIn(StoreFile());
    DamagePlayerIn(Paths::DataFolder() / "save-generation-2.db");

    RelaunchTakingTheReadersErrors();
    EXPECT_EQ(Data().Gold, 777);
    EXPECT_EQ(Data().CurrentPlanetId, 1);
    EXPECT_FALSE(Stages().IsPlanetUnlocked(2));
    EXPECT_THAT(CatsOn(2), testing::IsEmpty());
    EXPECT_THAT(CatsOn(1), ElementsAre(Pair(10125, 1)));
    EXPECT_THAT(Lines(), Contains(ContainsRegex("PlanetData2 is taken from the copy of .* so that it agrees")));
}

TEST_F(RecoveryTest, PlanetsWithoutTheirPlayerAreNoNewGame) {
    MapOf(1).AddCat(10104, 3);
    SaveGeneration(777);
    KeyValueStore::Instance().DeleteKey(PlayerKey);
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
    EXPECT_TRUE(exists(Paths::DataFolder() / "save-damaged-2.db"));
}

} // namespace
} // namespace Game::Testing
