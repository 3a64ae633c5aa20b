#pragma once

#include "game/flow/save/DataTableBase.h"

#include <string>
#include <string_view>

namespace Game {

/// Reads a record stored for the table named rTableName. Throws when the text holds no JSON object, a value of the
/// wrong kind, or a record that `CheckPlayable` refuses.
Ptr<DataTableBase> ReadRecord(const std::string& rText, const Type& rType, std::string_view rTableName);

} // namespace Game
