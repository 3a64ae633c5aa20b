#pragma once

#include "game/flow/save/DataTableBase.h"

#include <string>

namespace Game {

/// Reads a stored record. Throws when the text holds no JSON object, a value of the wrong kind, or a record that
/// `CheckPlayable` refuses.
Ptr<DataTableBase> ReadRecord(const std::string& rText, const Type& rType);

} // namespace Game
