#include "game/flow/save/SavedGameRecovery.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeOf.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/PlanetData.h"
#include "game/flow/save/PlayerData.h"
#include "game/flow/save/RecordText.h"
#include "game/flow/tables/Parameter.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <optional>

namespace Game {
namespace {

using Generation = Generations::Generation;

struct SavedRecord {
    std::string Name;
    const Type* RecordType = nullptr;
    /// Why the store's own text cannot be used, as in "The saved record PlayerData is empty"; none when it can.
    std::string Fault;
    bool IsInStore = false;
    /// The text to use, and the generation that it comes from: none for the store's own.
    std::string Text;
    const Generation* From = nullptr;

    std::string Key() const { return DataStorageTable::kConstDataTablePrefix + Name; }
    bool IsGood() const { return Fault.empty() || From; }
};

std::string FaultOf(const std::optional<std::string>& rText, const SavedRecord& rRecord) {
    if (!rText)
        return "is missing";
    if (rText->empty())
        return "is empty";
    try {
        ReadRecord(*rText, *rRecord.RecordType, rRecord.Name);
        return "";
    } catch (const std::exception& rFailure) {
        return fmt::format("is damaged ({0})", rFailure.what());
    }
}

std::optional<std::string> TextIn(const std::map<std::string, std::string>& rValues, const std::string& rKey) {
    const auto found = rValues.find(rKey);
    return found == rValues.end() ? std::nullopt : std::optional(found->second);
}

std::vector<SavedRecord> ReadStore(const KeyValueStore& rStore, int nPlanetCount) {
    std::vector<SavedRecord> records{{PlayerData::TableName, &TypeOf<PlayerData>()}};
    for (int planetID = 1; planetID <= nPlanetCount; ++planetID)
        records.push_back({PlanetData::TableName(planetID), &TypeOf<PlanetData>()});
    for (SavedRecord& record : records) {
        record.IsInStore = rStore.HasKey(record.Key());
        record.Text = rStore.GetString(record.Key());
        record.Fault = FaultOf(record.IsInStore ? std::optional(record.Text) : std::nullopt, record);
    }
    return records;
}

bool IsGoodIn(const Generation& rGeneration, const SavedRecord& rRecord) {
    return FaultOf(TextIn(rGeneration.Values, rRecord.Key()), rRecord).empty();
}

void Take(SavedRecord& rRecord, const Generation& rGeneration) {
    rRecord.From = &rGeneration;
    rRecord.Text = rGeneration.Values.at(rRecord.Key());
}

template <class TRecord>
Ptr<TRecord> ReadAs(const SavedRecord& rRecord) {
    return std::static_pointer_cast<TRecord>(ReadRecord(rRecord.Text, TypeOf<TRecord>(), rRecord.Name));
}

/// The player's current planet is unlocked, and no planet after it is. Records that are lost count for nothing.
bool Agree(const std::vector<SavedRecord>& rRecords) {
    if (!rRecords.front().IsGood())
        return true;
    const int current = ReadAs<PlayerData>(rRecords.front())->CurrentPlanetId;
    for (int planetID = 1; planetID < std::ssize(rRecords); ++planetID) {
        const SavedRecord& record = rRecords[planetID];
        if (record.IsGood() && planetID >= current && ReadAs<PlanetData>(record)->IsUnlock != (planetID == current))
            return false;
    }
    return true;
}

/// Takes every record from the newest generation in which all are good and agree, if there is one.
void TakeAllFromOne(std::vector<SavedRecord>& rRecords, const std::vector<Generation>& rGenerations) {
    for (const Generation& generation : rGenerations) {
        if (!std::ranges::all_of(rRecords, [&](const SavedRecord& rRecord) { return IsGoodIn(generation, rRecord); }))
            continue;
        std::vector<SavedRecord> candidate = rRecords;
        for (SavedRecord& record : candidate)
            Take(record, generation);
        if (Agree(candidate)) {
            rRecords = std::move(candidate);
            return;
        }
    }
}

std::string TimeOf(const Generation& rGeneration) {
    return fmt::format("{0:%F %T}", std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(
                                        rGeneration.Taken.time_since_epoch())));
}

void Report(const SavedRecord& rRecord, const std::string& rKept) {
    if (!rRecord.Fault.empty())
        Log::Warning("The saved record {0} {1}, so it is taken from the copy of {2}.{3}", rRecord.Name, rRecord.Fault,
                     TimeOf(*rRecord.From), rKept);
    else
        Log::Warning("The saved record {0} is taken from the copy of {1} as well, so that it agrees with the others.",
                     rRecord.Name, TimeOf(*rRecord.From));
}

/// Takes each record that the store has lost from the newest generation with a good one, then all from one if they
/// disagree, and gives whether any was taken.
bool TakeFromGenerations(std::vector<SavedRecord>& rRecords, const std::vector<Generation>& rGenerations) {
    for (SavedRecord& record : rRecords) {
        const auto good = [&](const Generation& rGeneration) { return IsGoodIn(rGeneration, record); };
        if (!record.Fault.empty())
            if (const auto found = std::ranges::find_if(rGenerations, good); found != rGenerations.end())
                Take(record, *found);
    }
    const bool isAnyTaken = std::ranges::any_of(rRecords, &SavedRecord::From);
    if (isAnyTaken && !Agree(rRecords))
        TakeAllFromOne(rRecords, rGenerations);
    return isAnyTaken;
}

} // namespace

void RecoverSavedGame() {
    // Without the tables nothing can be judged, and the launch has failed already.
    const std::optional<int> planetCount = FindValueOf(Parameter::PlanetCount);
    if (!planetCount)
        return;
    KeyValueStore& store = KeyValueStore::Instance();
    std::vector<SavedRecord> records = ReadStore(store, *planetCount);
    if (std::ranges::all_of(records, [](const SavedRecord& rRecord) { return rRecord.Fault.empty(); }))
        return;
    // The records point into them.
    const std::vector<Generation> generations = store.ReadGenerations();
    const bool isAnyTaken = TakeFromGenerations(records, generations);

    // Planets without their player would be taken for a new game. A damaged player is reported by its table.
    const SavedRecord& player = records.front();
    const bool isAnyInStore = std::ranges::any_of(records, &SavedRecord::IsInStore);
    const bool isPlayerLost = !player.IsGood() && player.Text.empty() && isAnyInStore;
    if (!isAnyTaken && !isPlayerLost)
        return;

    // A store that was unreadable as a whole has been set aside already, and this one holds nothing.
    const std::string kept = isAnyInStore ? " " + DataStorageManager::Instance().KeepDamagedStore() : "";
    if (isPlayerLost)
        Log::Warning("The saved record {0} {1}, and no earlier copy holds a good one, so it starts afresh.{2}",
                     player.Name, player.Fault, kept);
    for (const SavedRecord& record : records) {
        if (record.From) {
            Report(record, kept);
            store.SetString(record.Key(), record.Text);
        }
    }
    DataStorageManager& storage = DataStorageManager::Instance();
    storage.Attempt([&store] { store.Flush(); });
}

} // namespace Game
