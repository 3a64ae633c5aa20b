#include "game/flow/save/SavedGameRecovery.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/PlanetData.h"
#include "game/flow/save/PlayerData.h"
#include "game/flow/save/SavedRecords.h"
#include "game/flow/tables/Parameter.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <optional>
#include <ranges>

namespace Game {
namespace {

using Generation = Generations::Generation;

/// One saved record, as the recovery finds it and what it makes of it.
struct RecordState {
    SavedRecord Saved;
    bool IsInStore = false;
    /// The store's own text, read.
    RecordReading Stored;
    /// The text to use, and the generation that it comes from: none for the store's own.
    std::string Text;
    const Generation* From = nullptr;
    /// Whether the store's own record is used with its failing fields mended.
    bool IsMended = false;

    bool IsPlayer() const { return Saved.Place.PlanetID == 0; }
    bool IsGood() const { return Stored.IsGood() || From || IsMended; }
};

std::optional<std::string> TextIn(const std::map<std::string, std::string>& rValues, const std::string& rKey) {
    const auto found = rValues.find(rKey);
    return found == rValues.end() ? std::nullopt : std::optional(found->second);
}

RecordReading ReadAt(const RecordState& rRecord, const std::optional<std::string>& rText,
                     std::optional<int> nCurrentPlanetId) {
    if (!rText)
        return {.Unread = "is missing"};
    RecordPlace place = rRecord.Saved.Place;
    place.CurrentPlanetId = nCurrentPlanetId;
    return rRecord.Saved.Read(*rText, place);
}

int CurrentPlanetOf(const RecordReading& rPlayer) {
    return rPlayer.As<PlayerData>().CurrentPlanetId;
}

/// The player's current planet in the text that is used for it, if that can be read.
std::optional<int> CurrentPlanetIn(const RecordState& rPlayer) {
    if (rPlayer.From)
        return CurrentPlanetOf(ReadAt(rPlayer, rPlayer.Text, std::nullopt));
    return rPlayer.Stored.Record ? std::optional(CurrentPlanetOf(rPlayer.Stored)) : std::nullopt;
}

bool IsGoodIn(const Generation& rGeneration, const RecordState& rRecord, std::optional<int> nCurrentPlanetId) {
    return ReadAt(rRecord, TextIn(rGeneration.Values, rRecord.Saved.Key()), nCurrentPlanetId).IsGood();
}

void Take(RecordState& rRecord, const Generation& rGeneration) {
    rRecord.From = &rGeneration;
    rRecord.Text = rGeneration.Values.at(rRecord.Saved.Key());
}

/// Takes the record from the newest generation that holds a good one, if any does.
void TakeFromNewest(RecordState& rRecord, const std::vector<Generation>& rGenerations,
                    std::optional<int> nCurrentPlanetId) {
    const auto good = [&](const Generation& rGeneration) { return IsGoodIn(rGeneration, rRecord, nCurrentPlanetId); };
    if (const auto found = std::ranges::find_if(rGenerations, good); found != rGenerations.end())
        Take(rRecord, *found);
}

/// Reads the store, the player first, whose current planet the planets must agree with.
std::vector<RecordState> ReadStore(const KeyValueStore& rStore) {
    std::vector<RecordState> records;
    for (const SavedRecord& saved : SavedRecords()) {
        RecordState& record = records.emplace_back(RecordState{.Saved = saved});
        record.IsInStore = rStore.HasKey(saved.Key());
        record.Text = rStore.GetString(saved.Key());
    }
    return records;
}

void Judge(RecordState& rRecord, std::optional<int> nCurrentPlanetId) {
    rRecord.Stored = ReadAt(rRecord, rRecord.IsInStore ? std::optional(rRecord.Text) : std::nullopt, nCurrentPlanetId);
}

/// The player's current planet is unlocked, and no planet after the next is: a move unlocks the next one just before
/// the player's record follows, so that one may be either. Records that are lost count for nothing.
bool Agree(const std::vector<RecordState>& rRecords) {
    const std::optional<int> current = rRecords.front().IsGood() ? CurrentPlanetIn(rRecords.front()) : std::nullopt;
    if (!current)
        return true;
    for (const RecordState& record : rRecords | std::views::drop(1)) {
        const int planetID = record.Saved.Place.PlanetID;
        if (!record.IsGood() || planetID < *current || planetID == *current + 1)
            continue;
        const RecordReading reading = ReadAt(record, record.Text, std::nullopt);
        if (reading.As<PlanetData>().IsUnlock != (planetID == *current))
            return false;
    }
    return true;
}

/// Takes every record from the newest generation in which all are good and agree, if there is one.
void TakeAllFromOne(std::vector<RecordState>& rRecords, const std::vector<Generation>& rGenerations) {
    for (const Generation& generation : rGenerations) {
        std::vector<RecordState> candidate = rRecords;
        const RecordReading player =
            ReadAt(candidate.front(), TextIn(generation.Values, candidate.front().Saved.Key()), std::nullopt);
        if (!player.IsGood())
            continue;
        const int current = CurrentPlanetOf(player);
        if (!std::ranges::all_of(candidate, [&](const RecordState& rRecord) {
                return IsGoodIn(generation, rRecord, rRecord.IsPlayer() ? std::nullopt : std::optional(current));
            }))
            continue;
        for (RecordState& record : candidate) {
            Take(record, generation);
            record.IsMended = false;
        }
        if (Agree(candidate)) {
            rRecords = std::move(candidate);
            return;
        }
    }
}

/// A player's current planet that had to be mended is the last one that the planets' records show reached.
void MendCurrentPlanet(RecordState& rPlayer, const std::vector<RecordState>& rRecords) {
    const auto isMended = [](const FieldFault& rFault) { return rFault.Field == "CurrentPlanetId"; };
    const auto fault = std::ranges::find_if(rPlayer.Stored.Faults, isMended);
    if (fault == rPlayer.Stored.Faults.end())
        return;
    int reached = 1;
    for (const RecordState& planet : rRecords | std::views::drop(1)) {
        const RecordReading reading = ReadAt(planet, planet.Text, std::nullopt);
        if (!reading.Record || !reading.As<PlanetData>().IsUnlock)
            break;
        reached = planet.Saved.Place.PlanetID;
    }
    rPlayer.Stored.As<PlayerData>().CurrentPlanetId = reached;
    fault->Mended = fmt::format("CurrentPlanetId takes {0}, the last planet reached", reached);
}

std::string TimeOf(const Generation& rGeneration) {
    return fmt::format("{0:%F %T}", std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(
                                        rGeneration.Taken.time_since_epoch())));
}

void Report(const RecordState& rRecord, const std::string& rKept) {
    const std::string& name = rRecord.Saved.TableName;
    if (rRecord.IsMended && rRecord.Stored.Mended().empty())
        Log::Warning(
            "The saved record {0} {1}, and no earlier copy holds a good one, so it is kept, as its values pass "
            "every check.{2}",
            name, rRecord.Stored.Fault(), rKept);
    else if (rRecord.IsMended)
        Log::Warning(
            "The saved record {0} {1}, and no earlier copy holds a good one, so {2}; the rest of it is kept.{3}", name,
            rRecord.Stored.Fault(), rRecord.Stored.Mended(), rKept);
    else if (!rRecord.Stored.IsGood())
        Log::Warning("The saved record {0} {1}, so it is taken from the copy of {2}.{3}", name, rRecord.Stored.Fault(),
                     TimeOf(*rRecord.From), rKept);
    else
        Log::Warning("The saved record {0} is taken from the copy of {1} as well, so that it agrees with the others.",
                     name, TimeOf(*rRecord.From));
}

/// Judges every record, the planets by the player's current planet, and takes each that fails from the newest
/// generation with a good one; then all from one if they disagree.
void TakeFromGenerations(std::vector<RecordState>& rRecords, const std::vector<Generation>& rGenerations) {
    RecordState& player = rRecords.front();
    Judge(player, std::nullopt);
    if (!player.Stored.IsGood())
        TakeFromNewest(player, rGenerations, std::nullopt);
    const std::optional<int> current = CurrentPlanetIn(player);
    for (RecordState& planet : rRecords | std::views::drop(1)) {
        Judge(planet, current);
        if (!planet.Stored.IsGood())
            TakeFromNewest(planet, rGenerations, current);
    }
    if (std::ranges::any_of(rRecords, &RecordState::From) && !Agree(rRecords))
        TakeAllFromOne(rRecords, rGenerations);
}

/// What no generation could mend keeps what of it can be read, its failing fields mended: the player first, since
/// the planets must agree with its current planet.
void MendFieldByField(std::vector<RecordState>& rRecords) {
    RecordState& player = rRecords.front();
    if (!player.IsGood() && player.Stored.Record)
        MendCurrentPlanet(player, rRecords);
    const std::optional<int> current = player.IsGood() || player.Stored.Record ? CurrentPlanetIn(player) : std::nullopt;
    for (RecordState& record : rRecords) {
        if (record.IsGood())
            continue;
        if (!record.IsPlayer())
            Judge(record, current);
        if (record.Stored.IsGood() || !record.Stored.Record)
            continue;
        record.IsMended = true;
        record.Text = WriteRecordText(*record.Stored.Record);
    }
}

} // namespace

void RecoverSavedGame() {
    DataStorageManager& storage = DataStorageManager::Instance();
    if (storage.HasRecovered())
        return;
    storage.NoteRecovered();
    // Without the tables nothing can be judged, and the launch has failed already.
    if (!FindValueOf(Parameter::PlanetCount))
        return;
    KeyValueStore& store = KeyValueStore::Instance();
    std::vector<RecordState> records = ReadStore(store);
    // The records point into them.
    const std::vector<Generation> generations = store.ReadGenerations();
    TakeFromGenerations(records, generations);
    if (std::ranges::all_of(records, [](const RecordState& rRecord) { return rRecord.Stored.IsGood(); }))
        return;
    MendFieldByField(records);

    // Planets without their player would be taken for a new game. A player that cannot be read is reported by its
    // table, which starts it afresh.
    const RecordState& player = records.front();
    const bool isAnyInStore = std::ranges::any_of(records, &RecordState::IsInStore);
    const bool isPlayerLost = !player.IsGood() && player.Text.empty() && isAnyInStore;
    const bool isAnyChanged =
        std::ranges::any_of(records, [](const RecordState& rRecord) { return rRecord.From || rRecord.IsMended; });
    if (!isAnyChanged && !isPlayerLost)
        return;

    // A store that was unreadable as a whole has been set aside already, and this one holds nothing.
    const std::string kept = isAnyInStore ? " " + storage.KeepDamagedStore() : "";
    if (isPlayerLost)
        Log::Warning("The saved record {0} {1}, and no earlier copy holds a good one, so it starts afresh.{2}",
                     player.Saved.TableName, player.Stored.Fault(), kept);
    for (const RecordState& record : records) {
        if (record.From || record.IsMended) {
            Report(record, kept);
            store.SetString(record.Saved.Key(), record.Text);
        }
    }
    storage.Attempt([&store] { store.Flush(); });
}

} // namespace Game
