/*
 * Builds the list of saved records afresh on each call, from the player's table and the planet
 * count, and looks a name up in that same list.
 */
#include "game/flow/save/SavedRecords.h"

#include "game/flow/save/PlanetData.h"
#include "game/flow/save/PlayerData.h"
#include "game/flow/save/TDataStorageTable.h"
#include "game/flow/tables/Parameter.h"

#include <algorithm>

namespace Game {

std::string SavedRecord::Key() const {
    return DataStorageTable::kConstDataTablePrefix + TableName;
}

std::vector<SavedRecord> SavedRecords() {
    std::vector<SavedRecord> records{{PlayerData::TableName, {}, &ReadRecordText<PlayerData>}};
    // Planets are numbered from 1: a count of 3 gives four records, and a missing count leaves the
    // player's alone.
    for (int planetID = 1; planetID <= FindValueOf(Parameter::PlanetCount).value_or(0); ++planetID)
        records.push_back({PlanetData::TableName(planetID), {.PlanetID = planetID}, &ReadRecordText<PlanetData>});
    return records;
}

std::optional<SavedRecord> FindSavedRecord(std::string_view rTableName) {
    const std::vector<SavedRecord> records = SavedRecords();
    const auto found = std::ranges::find(records, rTableName, &SavedRecord::TableName);
    return found == records.end() ? std::nullopt : std::optional(*found);
}

} // namespace Game
