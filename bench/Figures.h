#pragma once

#include <filesystem>

namespace Orvane::Bench {

/// Runs the trials and the floor by turns, with their data below that folder, and prints the figures.
void PrintFigures(const std::filesystem::path& rFolder, bool bSkipsLongPlay);

} // namespace Orvane::Bench
