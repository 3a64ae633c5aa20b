// The JSON reader, the saved records' reader with its checksum and its mending, and the game that loads them. An input
// is the player's record on one line, then the first planet's.

#include "core/json/JsonData.h"
#include "core/json/JsonParser.h"
#include "engine/assets/BundleFile.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/platform/Paths.h"
#include "engine/store/KeyValueStore.h"
#include "framework/events/EventManager.h"
#include "game/flow/save/RecordText.h"
#include "game/flow/save/SavedGameRecovery.h"
#include "game/flow/tables/RofManager.h"
#include "game/world/Player.h"
#include "tests/fuzz/Target.h"

namespace Orvane::Fuzz {
namespace {

using namespace Game;
using namespace std::chrono_literals;

// Enter puts its texts under these two keys for the game to load, and Save collects what the game
// wrote there.
const std::string PlayerKey = DataStorageTable::kConstDataTablePrefix + std::string(PlayerData::TableName);
const std::string PlanetKey = DataStorageTable::kConstDataTablePrefix + PlanetData::TableName(1);
// A fixed time, so that an input gives the same production on whatever day it is replayed.
constexpr Time::LocalTime Noon = std::chrono::local_days(2027y / 3 / 1) + 12h;
/// The stage makes an object for each cat and box, so a launch with millions would never end.
constexpr int MostStageObjects = 10'000;

// The sink listens only while this function runs. If the action throws, unwinding removes the sink
// and the exception goes on to the caller.
bool LogsAnError(const std::function<void()>& rAction) {
    bool hasLogged = false;
    const Log::Sink watch([&](Log::Level nLevel, std::string_view) { hasLogged |= nLevel == Log::Level::Error; });
    rAction();
    return hasLogged;
}

// The parser may refuse a text by logging an error, by giving no tree or by throwing FormatError.
// All three end the check quietly; any other exception is a fault.
void ReadAsJson(const std::string& rText) {
    Ptr<JsonNode> tree;
    try {
        if (LogsAnError([&] { tree = JsonParser::Parse(rText); }) || !tree)
            return;
    } catch (const FormatError&) {
        return;
    }
    // A lone scalar is no document, though the reader hands one over when something follows it.
    if (std::dynamic_pointer_cast<JsonData>(tree))
        return;
    // Compares one writing with the next, not with the input, which may be spaced in its own way.
    const std::string written = tree->ToString();
    Require(Deref(JsonParser::Parse(written)).ToString() == written, "JSON that was written reads back the same");
}

/// Whatever a reading mends, written as the game writes it, reads back good and the same.
template <class R>
std::optional<int> RequireMended(const std::string& rText, const RecordPlace& rPlace) {
    // The record may differ from rText after mending, so only its written form is held to the
    // strict check. No record means that the text was refused.
    const RecordReading reading = ReadRecordText<R>(rText, rPlace);
    if (!reading.Record)
        return std::nullopt;
    const std::string written = WriteRecordText(*reading.Record);
    const RecordReading again = ReadRecordText<R>(written, rPlace);
    Require(again.IsGood() && WriteRecordText(*again.Record) == written, "a mended record reads back good");
    // Only the player's record names the current planet. Read hands it on for the reading of the
    // planet's record.
    if constexpr (std::same_as<R, PlayerData>)
        return reading.As<PlayerData>().CurrentPlanetId;
    return std::nullopt;
}

/// The text as an earlier release wrote it.
std::string WithoutChecksum(const std::string& rText) {
    // Searches from the end, so the same characters earlier in the text are left alone. The cut
    // takes the closing brace too, which is then put back: {"a":1,"Checksum":5} becomes {"a":1}.
    const std::size_t at = rText.rfind(",\"Checksum\":");
    return at == std::string::npos ? rText : rText.substr(0, at) + "}";
}

class RecordsTarget : public Target {
public:
    // The steps come in the same order as in WorldTest::Launch: tables, events, recovery, then the
    // player.
    RecordsTarget() {
        RofManager::Instance().LoadFromAssets(
            BundleFile::Open(Paths::BundleFolder() / RofManager::BundlePath)->All({}));
        EventManager::Instance().Initialize();
        RecoverSavedGame();
        mPlayer.Init();
    }

    // The three saves are stages of one game, each built on the one before, so their order
    // matters. Each is then added again without its checksums, which makes six seeds.
    std::vector<Bytes> Seeds() override {
        Enter("", "");
        mPlayer.Data().GameNavigationStep = Player::LastRestartingStep + 1;
        const Bytes newcomer = Save();
        // Ends at the first ID that AddTech turns down, so the IDs must run from 1 without a gap.
        for (int techID = 1; mPlayer.AddTech(techID); ++techID)
            mPlayer.GetTechByID(techID)->Level = 2;
        mPlayer.SpeedUp(2, 150);
        FirstMap().AddCat(10103, 5);
        Play();
        const Bytes busy = Save();
        FirstMap().AddCat(10125, 1);
        const Bytes complete = Save();
        std::vector<Bytes> seeds{newcomer, busy, complete};
        for (const Bytes& seed : {newcomer, busy, complete}) {
            const auto [player, planet] = SplitFirstLine(seed);
            seeds.push_back(ToBytes(WithoutChecksum(player) + "\n" + WithoutChecksum(planet)));
        }
        return seeds;
    }

    // First the readers are tried by themselves, then the game loads the same two texts. Only the
    // game's answer decides whether the input was taken; the checks before it can only throw.
    bool Read(ByteView rInput) override {
        const auto [player, planet] = SplitFirstLine(rInput);
        ReadAsJson(player);
        const std::optional<int> current = RequireMended<PlayerData>(player, {});
        RequireMended<PlanetData>(planet, {.PlanetID = 1, .CurrentPlanetId = current});
        if (!Enter(player, planet))
            return false;
        const Map& map = FirstMap();
        Require(map.BoxNum < MostStageObjects &&
                    std::ranges::all_of(map.Cats, [](const Cat& rCat) { return rCat.Num < MostStageObjects; }),
                "the stage can show the map");
        Play();
        // The game has been played on, so these texts differ from the input and show that the
        // reached state can be loaded too.
        const auto [savedPlayer, savedPlanet] = SplitFirstLine(Save());
        // A copy, because the Enter below replaces the player's data.
        const std::string id = mPlayer.Data().uId;
        Require(Enter(savedPlayer, savedPlanet) && mPlayer.Data().uId == id, "what the game saves, it loads");
        return true;
    }

private:
    // The list counts from 0 and planet IDs from 1, so index 0 goes with the planet 1 of PlanetKey
    // and SaveData.
    Map& FirstMap() { return mPlayer.StageMgr.Planets.at(0).CurMap(); }

    /// Whether both records were taken.
    bool Enter(const std::string& rPlayer, const std::string& rPlanet) {
        // The texts must be in the store before EnterGame loads them. The player is the same
        // object for every input, so the stage is restarted first.
        mStore.SetString(PlayerKey, rPlayer);
        mStore.SetString(PlanetKey, rPlanet);
        // Play leaves the clock one second ahead, so it is set back before each load.
        Time::SetLocalNow(Noon);
        mPlayer.CalcNowTimeStamp();
        mPlayer.StageMgr.Restart();
        mPlayer.EnterGame();
        // A table of another type makes the cast throw, which counts as a fault rather than a
        // refusal.
        const auto& table = dynamic_cast<const DataStorageTable&>(Deref(mPlayer.Data().Table));
        return table.HasData && mPlayer.StageMgr.Planets.at(0).HasData();
    }

    /// Computes with every number that the records hold.
    void Play() {
        // Offline production is worked out at noon, then the clock moves on a second to give the
        // regular production some time to count.
        mPlayer.OfflineProduction();
        Time::SetLocalNow(Noon + 1s);
        mPlayer.CalcNowTimeStamp();
        mPlayer.FrequencyProduction();
        for (Tech& tech : mPlayer.Data().TechList) {
            FirstMap().TechAction(tech);
            mPlayer.TechLevelUp(tech.ID);
        }
        mPlayer.AddDiamonds(1);
        mPlayer.IncrementPurchaseCount(10101);
        mPlayer.AddSuperBox(1);
        mPlayer.DoUnlockNextPlanet();
    }

    Bytes Save() {
        // The two records are saved separately and joined in the form that Read takes.
        // SplitFirstLine cuts at the first line break, so the player's record must not contain a
        // raw one.
        mPlayer.Data().ForceSave();
        mPlayer.StageMgr.SaveData(1);
        return ToBytes(mStore.GetString(PlayerKey) + "\n" + mStore.GetString(PlanetKey));
    }

    KeyValueStore& mStore = KeyValueStore::Instance();
    Player& mPlayer = Player::Instance();
};

} // namespace

std::unique_ptr<Target> MakeRecordsTarget() {
    return std::make_unique<RecordsTarget>();
}

} // namespace Orvane::Fuzz
