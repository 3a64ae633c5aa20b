#pragma once

#include "engine/base/Time.h"
#include "game/flow/save/SavedRecords.h"

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Game {

/// Every saved record in every place that holds one: the store first, then its generations, newest first. A text is
/// read once for each current planet that it is judged by, which is once unless the records disagree.
class RecordSources {
public:
    struct Source {
        std::map<std::string, std::string> Values;
        /// When a generation was taken; none for the store.
        std::optional<Time::LocalTime> Taken;
    };

    RecordSources(std::vector<SavedRecord> rRecords, std::vector<Source> rSources);

    const std::vector<SavedRecord>& Records() const { return mRecords; }
    const Source& At(std::size_t nSource) const { return mSources.at(nSource); }
    std::size_t Count() const { return mSources.size(); }
    /// Null when the source does not hold the record.
    const std::string* TextOf(std::size_t nSource, std::size_t nRecord) const;
    /// A planet's record is judged by the player's current planet, a player's by none.
    const RecordReading& Read(std::size_t nSource, std::size_t nRecord, std::optional<int> nCurrentPlanetId);

private:
    std::vector<SavedRecord> mRecords;
    std::vector<Source> mSources;
    std::map<std::tuple<std::size_t, std::size_t, std::optional<int>>, RecordReading> mReadings;
};

/// What the launch takes for one record.
struct RecordChoice {
    /// The source whose text is taken: 0 for the store's own. None when nothing of it can be read anywhere, and the
    /// table starts it afresh.
    std::optional<std::size_t> Source;
    /// The store's text, mended field by field, in place of the source's.
    std::optional<std::string> MendedText;
    /// The store's own reading, by which it was judged.
    RecordReading Stored;

    bool IsTaken() const { return Source && *Source > 0; }
    bool IsChanged() const { return IsTaken() || MendedText; }
};

/// What the launch makes of the saved game, before any of it is done: a choice for each record, the player's first.
struct RecoveryPlan {
    std::vector<RecordChoice> Records;
    /// The player's record can be read nowhere while planets are in the store.
    bool IsPlayerLost = false;
    /// Where every record is taken from one generation, so that they agree on the planets reached.
    bool IsAllFromOne = false;
};

/// Takes each record that is damaged, empty or lost in the store from the newest generation that holds a good one;
/// where the records so gathered disagree on the planets reached, all from the newest generation that agrees. A record
/// that no generation can replace keeps what of it can be read, each failing field mended.
RecoveryPlan PlanRecovery(RecordSources& rSources);

} // namespace Game
