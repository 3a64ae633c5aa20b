#include "game/flow/save/SavedGameRecovery.h"

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/flow/Text.h"
#include "game/flow/save/DataStorageManager.h"
#include "game/flow/save/RecoveryPlan.h"
#include "game/flow/tables/Parameter.h"

#include <fmt/chrono.h>

#include <algorithm>
#include <optional>

namespace Game {
namespace {

/// What the player is told of a launch that had to mend the saved game.
struct Outcome {
    bool IsLost = false;
    bool IsMended = false;
    /// The earliest state that a record was taken back to.
    std::optional<Time::LocalTime> RestoredTo;
};

/// The store's records and every generation's, read once.
RecordSources ReadSources(const KeyValueStore& rStore) {
    std::vector<SavedRecord> records = SavedRecords();
    std::vector<RecordSources::Source> sources(1);
    for (const SavedRecord& record : records)
        if (rStore.HasKey(record.Key()))
            sources.front().Values[record.Key()] = rStore.GetString(record.Key());
    for (Generations::Generation& generation : rStore.ReadGenerations())
        sources.push_back({std::move(generation.Values), generation.Taken});
    return RecordSources(std::move(records), std::move(sources));
}

std::string TimeOf(Time::LocalTime rTaken) {
    return fmt::format("{0:%F %T}",
                       std::chrono::sys_seconds(std::chrono::floor<std::chrono::seconds>(rTaken.time_since_epoch())));
}

/// One line for each record that the launch changed.
void Report(const std::string& rName, const RecordChoice& rChoice, const RecordSources& rSources,
            const std::string& rKept) {
    const RecordReading& stored = rChoice.Stored;
    if (rChoice.MendedText && stored.Mended().empty())
        Log::Warning(
            "The saved record {0} {1}, and no earlier copy holds a good one, so it is kept, as its values pass "
            "every check.{2}",
            rName, stored.Fault(), rKept);
    else if (rChoice.MendedText)
        Log::Warning(
            "The saved record {0} {1}, and no earlier copy holds a good one, so {2}; the rest of it is kept.{3}", rName,
            stored.Fault(), stored.Mended(), rKept);
    else if (!stored.IsGood())
        Log::Warning("The saved record {0} {1}, so it is taken from the copy of {2}.{3}", rName, stored.Fault(),
                     TimeOf(*rSources.At(*rChoice.Source).Taken), rKept);
    else
        Log::Warning("The saved record {0} is taken from the copy of {1} as well, so that it agrees with the others.",
                     rName, TimeOf(*rSources.At(*rChoice.Source).Taken));
}

/// Writes what the plan takes into the store, and logs it.
Outcome Apply(const RecoveryPlan& rPlan, const RecordSources& rSources, KeyValueStore& rStore) {
    Outcome outcome{.IsLost = rPlan.IsPlayerLost};
    if (!std::ranges::any_of(rPlan.Records, &RecordChoice::IsChanged) && !outcome.IsLost)
        return outcome;
    // A store that was unreadable as a whole has been set aside already, and this one holds nothing.
    const std::string kept =
        rSources.At(0).Values.empty() ? "" : " " + DataStorageManager::Instance().KeepDamagedStore();
    const std::vector<SavedRecord>& records = rSources.Records();
    if (outcome.IsLost)
        Log::Warning("The saved record {0} {1}, and no earlier copy holds a good one, so it starts afresh.{2}",
                     records.front().TableName, rPlan.Records.front().Stored.Fault(), kept);
    for (std::size_t index = 0; index < records.size(); ++index) {
        const RecordChoice& choice = rPlan.Records[index];
        if (!choice.IsChanged())
            continue;
        Report(records[index].TableName, choice, rSources, kept);
        rStore.SetString(records[index].Key(),
                         choice.MendedText ? *choice.MendedText : *rSources.TextOf(*choice.Source, index));
        outcome.IsMended = outcome.IsMended || (choice.MendedText && !choice.Stored.Mended().empty());
        const std::optional<Time::LocalTime> taken = rSources.At(*choice.Source).Taken;
        if (choice.IsTaken() && (!outcome.RestoredTo || *taken < *outcome.RestoredTo))
            outcome.RestoredTo = taken;
    }
    DataStorageManager::Instance().Attempt([&rStore] { rStore.Flush(); });
    return outcome;
}

std::string WhenOf(Time::LocalTime rTaken) {
    const auto day = std::chrono::floor<std::chrono::days>(rTaken);
    const std::string time = fmt::format("{0:%H:%M}", std::chrono::floor<std::chrono::minutes>(rTaken - day));
    if (day == std::chrono::floor<std::chrono::days>(Time::LocalNow()))
        return Text::Format(Text::SavedGameAtToday, time);
    return Text::Format(Text::SavedGameAtOnDay, time,
                        fmt::format("{0:%F}", std::chrono::sys_days(day.time_since_epoch())));
}

/// One sentence, of what cost the player most.
std::string NoticeOf(const Outcome& rOutcome, bool bIsStoreSetAside) {
    if (rOutcome.IsLost)
        return Text::Get(Text::SavedGameLost);
    if (rOutcome.IsMended)
        return Text::Get(Text::SavedGamePartlyLost);
    if (rOutcome.RestoredTo)
        return Text::Format(Text::SavedGameRestored, WhenOf(*rOutcome.RestoredTo));
    return bIsStoreSetAside ? Text::Get(Text::SavedGameMoved) : "";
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
    RecordSources sources = ReadSources(store);
    Outcome outcome = Apply(PlanRecovery(sources), sources, store);
    const bool isSetAside = !store.SetAsideAtLaunch().empty();
    // What was set aside could not be read, and nothing took its place.
    outcome.IsLost = outcome.IsLost || (isSetAside && !store.HasKey(SavedRecords().front().Key()));
    storage.SetNotice(NoticeOf(outcome, isSetAside));
}

} // namespace Game
