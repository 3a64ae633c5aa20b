#pragma once

#include "game/flow/save/RecordText.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// A record that the game saves, and how its stored text is read.
struct SavedRecord {
    std::string TableName;
    RecordPlace Place;
    RecordReading (*Read)(const std::string& rText, const RecordPlace& rPlace);

    /// Its key in the store.
    std::string Key() const;
};

/// Every record that the game saves, the player's first. The launch recovers these, and no table of another name can
/// be made, so that none escapes the recovery. The planets' need the tables, which count them.
std::vector<SavedRecord> SavedRecords();
/// Null when the game saves no record of that name.
std::optional<SavedRecord> FindSavedRecord(std::string_view rTableName);

} // namespace Game
