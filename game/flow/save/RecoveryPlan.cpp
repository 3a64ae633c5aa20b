#include "game/flow/save/RecoveryPlan.h"

#include "game/flow/save/PlanetData.h"
#include "game/flow/save/PlayerData.h"

#include <fmt/format.h>

#include <algorithm>
#include <ranges>

namespace Game {

RecordSources::RecordSources(std::vector<SavedRecord> rRecords, std::vector<Source> rSources)
    : mRecords(std::move(rRecords)), mSources(std::move(rSources)) {}

const std::string* RecordSources::TextOf(std::size_t nSource, std::size_t nRecord) const {
    const std::map<std::string, std::string>& values = mSources.at(nSource).Values;
    const auto found = values.find(mRecords.at(nRecord).Key());
    return found == values.end() ? nullptr : &found->second;
}

const RecordReading& RecordSources::Read(std::size_t nSource, std::size_t nRecord,
                                         std::optional<int> nCurrentPlanetId) {
    const auto key = std::tuple(nSource, nRecord, nCurrentPlanetId);
    if (const auto found = mReadings.find(key); found != mReadings.end())
        return found->second;
    RecordReading reading{.Unread = "is missing"};
    if (const std::string* text = TextOf(nSource, nRecord)) {
        const SavedRecord& record = mRecords.at(nRecord);
        RecordPlace place = record.Place;
        place.CurrentPlanetId = nCurrentPlanetId;
        reading = record.Read(*text, place);
    }
    return mReadings.emplace(key, std::move(reading)).first->second;
}

namespace {

constexpr std::size_t Store = 0;
constexpr std::size_t Player = 0;

bool IsGood(const RecordChoice& rChoice) {
    return rChoice.Stored.IsGood() || rChoice.IsChanged();
}

int CurrentPlanetOf(const RecordReading& rPlayer) {
    return rPlayer.As<PlayerData>().CurrentPlanetId;
}

/// The player's current planet in the text that is taken for it, if that can be read.
std::optional<int> CurrentPlanetIn(RecordSources& rSources, const RecordChoice& rPlayer) {
    if (rPlayer.IsTaken())
        return CurrentPlanetOf(rSources.Read(*rPlayer.Source, Player, std::nullopt));
    return rPlayer.Stored.Record ? std::optional(CurrentPlanetOf(rPlayer.Stored)) : std::nullopt;
}

/// A planet's record as the text taken for it stands, if that can be read.
const PlanetData* PlanetIn(RecordSources& rSources, const RecordChoice& rPlanet, std::size_t nRecord) {
    if (rPlanet.MendedText)
        return rPlanet.Stored.Record ? &rPlanet.Stored.As<PlanetData>() : nullptr;
    const RecordReading& reading = rSources.Read(rPlanet.Source.value_or(Store), nRecord, std::nullopt);
    return reading.Record ? &reading.As<PlanetData>() : nullptr;
}

std::optional<int> CurrentFor(std::size_t nRecord, std::optional<int> nCurrentPlanetId) {
    return nRecord == Player ? std::nullopt : nCurrentPlanetId;
}

/// Judges the store's record, and takes it from the newest generation that holds a good one if it fails.
void Choose(RecordSources& rSources, RecoveryPlan& rPlan, std::size_t nRecord, std::optional<int> nCurrentPlanetId) {
    RecordChoice& choice = rPlan.Records.at(nRecord);
    choice.Stored = rSources.Read(Store, nRecord, CurrentFor(nRecord, nCurrentPlanetId));
    choice.Source = Store;
    if (choice.Stored.IsGood())
        return;
    for (std::size_t source = 1; source < rSources.Count(); ++source) {
        if (rSources.Read(source, nRecord, CurrentFor(nRecord, nCurrentPlanetId)).IsGood()) {
            choice.Source = source;
            return;
        }
    }
}

/// The player's current planet is unlocked, and no planet after the next is: a move unlocks the next one just before
/// the player's record follows, so that one may be either. Records that are lost count for nothing.
bool Agree(RecordSources& rSources, const RecoveryPlan& rPlan) {
    const RecordChoice& player = rPlan.Records.at(Player);
    const std::optional<int> current = IsGood(player) ? CurrentPlanetIn(rSources, player) : std::nullopt;
    if (!current)
        return true;
    for (std::size_t index = 1; index < rPlan.Records.size(); ++index) {
        const RecordChoice& planet = rPlan.Records[index];
        const int planetID = rSources.Records()[index].Place.PlanetID;
        if (!IsGood(planet) || planetID < *current || planetID == *current + 1)
            continue;
        const PlanetData* record = PlanetIn(rSources, planet, index);
        if (record && record->IsUnlock != (planetID == *current))
            return false;
    }
    return true;
}

/// Every record from one generation, if all of them are good there and agree.
bool TakeAllFrom(RecordSources& rSources, RecoveryPlan& rPlan, std::size_t nSource) {
    const RecordReading& player = rSources.Read(nSource, Player, std::nullopt);
    if (!player.IsGood())
        return false;
    const int current = CurrentPlanetOf(player);
    for (std::size_t index = 0; index < rPlan.Records.size(); ++index)
        if (!rSources.Read(nSource, index, CurrentFor(index, current)).IsGood())
            return false;
    RecoveryPlan candidate = rPlan;
    for (RecordChoice& choice : candidate.Records) {
        choice.Source = nSource;
        choice.MendedText.reset();
    }
    if (!Agree(rSources, candidate))
        return false;
    candidate.IsAllFromOne = true;
    rPlan = std::move(candidate);
    return true;
}

/// From the newest generation in which all are good and agree, if there is one.
void TakeAllFromOne(RecordSources& rSources, RecoveryPlan& rPlan) {
    for (std::size_t source = 1; source < rSources.Count(); ++source)
        if (TakeAllFrom(rSources, rPlan, source))
            return;
}

/// A player's current planet that had to be mended is the last one that the planets' records show reached.
void MendCurrentPlanet(RecordSources& rSources, RecoveryPlan& rPlan) {
    RecordReading& player = rPlan.Records.at(Player).Stored;
    const auto isCurrentPlanet = [](const FieldFault& rFault) { return rFault.Field == "CurrentPlanetId"; };
    const auto fault = std::ranges::find_if(player.Faults, isCurrentPlanet);
    if (fault == player.Faults.end())
        return;
    int reached = 1;
    for (std::size_t index = 1; index < rPlan.Records.size(); ++index) {
        const PlanetData* planet = PlanetIn(rSources, rPlan.Records[index], index);
        if (!planet || !planet->IsUnlock)
            break;
        reached = rSources.Records()[index].Place.PlanetID;
    }
    player.As<PlayerData>().CurrentPlanetId = reached;
    fault->Mended = fmt::format("CurrentPlanetId takes {0}, the last planet reached", reached);
}

/// What no generation could mend keeps what of it can be read, its failing fields mended: the player first, since
/// the planets must agree with its current planet.
void MendFieldByField(RecordSources& rSources, RecoveryPlan& rPlan) {
    RecordChoice& player = rPlan.Records.at(Player);
    if (!IsGood(player) && player.Stored.Record)
        MendCurrentPlanet(rSources, rPlan);
    const std::optional<int> current =
        IsGood(player) || player.Stored.Record ? CurrentPlanetIn(rSources, player) : std::nullopt;
    for (std::size_t index = 0; index < rPlan.Records.size(); ++index) {
        RecordChoice& choice = rPlan.Records[index];
        if (IsGood(choice))
            continue;
        // Judged again by the current planet as mended.
        if (index != Player)
            choice.Stored = rSources.Read(Store, index, current);
        if (choice.Stored.IsGood() || !choice.Stored.Record)
            continue;
        choice.MendedText = WriteRecordText(*choice.Stored.Record);
    }
}

} // namespace

RecoveryPlan PlanRecovery(RecordSources& rSources) {
    RecoveryPlan plan{.Records = std::vector<RecordChoice>(rSources.Records().size())};
    Choose(rSources, plan, Player, std::nullopt);
    const std::optional<int> current = CurrentPlanetIn(rSources, plan.Records[Player]);
    for (std::size_t index = 1; index < plan.Records.size(); ++index)
        Choose(rSources, plan, index, current);
    if (std::ranges::any_of(plan.Records, &RecordChoice::IsTaken) && !Agree(rSources, plan))
        TakeAllFromOne(rSources, plan);
    if (std::ranges::all_of(plan.Records, [](const RecordChoice& rChoice) { return rChoice.Stored.IsGood(); }))
        return plan;
    MendFieldByField(rSources, plan);
    const bool isAnyInStore =
        std::ranges::any_of(std::views::iota(std::size_t{0}, plan.Records.size()),
                            [&](std::size_t nRecord) { return rSources.TextOf(Store, nRecord) != nullptr; });
    const RecordChoice& player = plan.Records[Player];
    const std::string* playerText = rSources.TextOf(Store, Player);
    plan.IsPlayerLost = !IsGood(player) && (!playerText || playerText->empty()) && isAnyInStore;
    return plan;
}

} // namespace Game
