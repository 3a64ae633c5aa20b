#pragma once

#include <filesystem>

namespace Orvane::Testing {

/// As a disk that damages the list of free pages of a store that another program has just written and freed pages
/// in, and then writes again: no record is on that page, so every record still reads, and only SQLite's own check
/// finds it.
void BreakTheFreeList(const std::filesystem::path& rStore);

} // namespace Orvane::Testing
