#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Orvane::Testing {

using Texts = std::map<std::string, std::string>;

/// What the next launch would find in the store of that data folder; a corrupt store fails the test. It reads a copy,
/// so an unfinished write is left for the game itself to recover from.
Texts StoredTexts(const std::filesystem::path& rFolder);

} // namespace Orvane::Testing
