#pragma once

#include "engine/base/Ptr.h"

#include <string>
#include <vector>

namespace Orvane {
class Bundle;
}

namespace Orvane::Framework {

/// The loader's record of one bundle. It is idle while both flags are clear.
struct ABLoadEntry {
    std::string ABName;
    /// The file it is loaded from.
    std::string ABPath;
    std::vector<std::string> ABDependNames;

    bool IsLoading = false;
    bool IsLoadCompleted = false;
    Ptr<Bundle> CacheAsset;

    /// References taken and not yet released.
    int RefCount = 0;
    /// How many of them other bundles hold; no caller can release those.
    int DependentCount = 0;
    /// The dependencies that this bundle holds a reference on, in the order of ABDependNames.
    std::vector<Ptr<ABLoadEntry>> HeldDependencies;
    /// Loads of it or from it that have not ended; it is not unloaded under them.
    int LoadsInFlight = 0;
    /// Why its file could not be read the last time it was tried; empty once it could.
    std::string Failure;
};

} // namespace Orvane::Framework
