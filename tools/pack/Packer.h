#pragma once

#include "tools/pack/Packing.h"

#include <filesystem>

namespace Orvane::Pack {

struct PackResult {
    int Bundles = 0;
    int Rewritten = 0;
};

/// Checks the authored content and brings the packed content up to date with it. The types it names must be
/// registered. The first fault throws, with its file and line.
PackResult PackContent(const std::filesystem::path& rSourceFolder, const std::filesystem::path& rContentFolder,
                       std::vector<Packing::ComponentCheck> rFirstChecks = {});

} // namespace Orvane::Pack
