#pragma once

#include "engine/assets/Asset.h"

#include <functional>

namespace Orvane {

struct AssetQuery {
    std::string Name;
    /// Assets of several types may share a name; null takes the first of them.
    const Type* Wanted = nullptr;
};

/// Resolves a reference from one asset to another; null when there is no such asset.
using AssetFinder = std::function<Ptr<Asset>(const AssetQuery&)>;

} // namespace Orvane
