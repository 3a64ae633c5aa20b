/*
 * Tests the choice of a source for each saved record, apart from the launch that carries it out. A
 * case is a list of edits; each edit is applied to its own copy of the same good texts and so
 * makes one source, the store first and the generations after it. PlanRecovery then gets all the
 * sources, and the numbers of those it chose are compared with the case.
 */
#include "game/flow/save/RecoveryPlan.h"
#include "engine/store/KeyValueStore.h"
#include "tests/game/WorldTest.h"

#include <regex>

namespace Game::Testing {
namespace {

using Texts = std::map<std::string, std::string>;

// Positions in SavedRecords(); the records of a plan stand in the same order.
constexpr std::size_t Player = 0;
constexpr std::size_t FirstPlanet = 1;

/// The tables that count the planets are loaded only once a test runs.
std::string KeyOf(std::size_t nRecord) {
    return SavedRecords().at(nRecord).Key();
}

/// Each edit makes one source out of the saved game's texts.
using Edit = std::function<void(Texts&)>;

Edit Keep() {
    return [](Texts&) {};
}

Edit Remove(std::size_t nRecord) {
    // Captures the number by value, as the edit outlives this call, and asks for the key only when
    // it runs: the cases are built before the tables are loaded.
    return [nRecord](Texts& rTexts) { rTexts.erase(KeyOf(nRecord)); };
}

Edit Spoil(std::size_t nRecord) {
    // The text breaks off after a name, so the record is present but cannot be read, unlike one
    // that Remove takes away.
    return [nRecord](Texts& rTexts) { rTexts[KeyOf(nRecord)] = "{\"Gold\":"; };
}

Edit RemoveAllBut(std::size_t nRecord) {
    return [nRecord](Texts& rTexts) {
        std::erase_if(rTexts, [&](const auto& rText) { return rText.first != KeyOf(nRecord); });
    };
}

/// As an earlier release wrote it, without a checksum, with a value out of range.
Edit NegativeDiamonds() {
    return [](Texts& rTexts) {
        std::string& text = rTexts[KeyOf(Player)];
        // The checksum goes as well, so the value out of range is the only thing wrong with the
        // record.
        text = std::regex_replace(text, std::regex(R"(,"Checksum":"[0-9a-f]*")"), "");
        text = std::regex_replace(text, std::regex(R"("Diamond":"\d+")"), R"("Diamond":"-3")");
    };
}

struct PlanCase {
    const char* Name;
    /// The store's first, then the generations', newest first.
    std::vector<Edit> Sources;
    /// The source taken for the player and for the first planet.
    std::size_t PlayerSource;
    // A record that no source holds in a good state counts as source 0, the store.
    std::size_t PlanetSource;
    bool IsPlayerMended = false;
    bool IsPlayerLost = false;
};

class RecoveryPlanTest : public WorldTest, public testing::WithParamInterface<PlanCase> {
protected:
    /// The texts of a new game, as saved.
    static Texts SavedTexts() {
        Data().SetDirty();
        Save();
        Texts texts;
        for (const SavedRecord& record : SavedRecords())
            texts[record.Key()] = KeyValueStore::Instance().GetString(record.Key());
        return texts;
    }
};

TEST_P(RecoveryPlanTest, TakesEachRecordFromTheNewestGoodSource) {
    const Texts saved = SavedTexts();
    std::vector<RecordSources::Source> sources;
    for (const Edit& edit : GetParam().Sources) {
        RecordSources::Source& source = sources.emplace_back(RecordSources::Source{saved, std::nullopt});
        // The first source is the store, which bears no time; from the second on they are
        // generations, which do.
        if (sources.size() > 1)
            source.Taken = Time::LocalNow();
        edit(source.Values);
    }
    RecordSources table(SavedRecords(), std::move(sources));
    const RecoveryPlan plan = PlanRecovery(table);
    ASSERT_EQ(plan.Records.size(), SavedRecords().size());
    EXPECT_EQ(plan.Records[0].Source, GetParam().PlayerSource);
    EXPECT_EQ(plan.Records[1].Source, GetParam().PlanetSource);
    EXPECT_EQ(plan.Records[0].MendedText.has_value(), GetParam().IsPlayerMended);
    EXPECT_EQ(plan.IsPlayerLost, GetParam().IsPlayerLost);
    if (GetParam().IsPlayerMended) {
        EXPECT_EQ(plan.Records[0].Stored.Mended(), "Diamond takes 0");
    }
    LogCapture::Current().TakeErrors();
}

// Records are chosen one by one: in PlayerFromTheNewestGood the player comes from source 2 while
// the planet stays with source 0. The last two cases are opposites: planets without a player mean
// that a player was lost, but a player without planets means no loss.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryPlanTest,
    testing::Values(PlanCase{"AllGood", {Keep(), Keep()}, 0, 0},
                    PlanCase{"PlayerFromTheNewestGood", {Spoil(Player), Spoil(Player), Keep()}, 2, 0},
                    PlanCase{"PlanetFromTheNewest", {Remove(FirstPlanet), Keep(), Keep()}, 0, 1},
                    PlanCase{"NowhereGoodIsLeftToItsTable", {Spoil(FirstPlanet), Spoil(FirstPlanet)}, 0, 0},
                    PlanCase{"OutOfRangeWithoutACopyIsMended", {NegativeDiamonds()}, 0, 0, true},
                    PlanCase{"PlanetsWithoutTheirPlayer", {Remove(Player)}, 0, 0, false, true},
                    PlanCase{"OnlyThePlayerIsNoLoss", {RemoveAllBut(Player)}, 0, 0}),
    [](const auto& rInfo) { return rInfo.param.Name; });

} // namespace
} // namespace Game::Testing
