#pragma once

#include "game/flow/tables/IRofBase.h"
#include "tools/pack/CsvTable.h"

namespace Orvane::Pack {

/// The file that RofTable reads. Each row must have exactly those columns, in any order; "\n" in a text is a line
/// break.
Bytes WriteTable(const std::vector<Game::RofColumn>& rColumns, const std::vector<CsvTable::Row>& rRows);

} // namespace Orvane::Pack
