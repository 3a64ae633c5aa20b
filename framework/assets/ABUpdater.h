#pragma once

#include "core/TSingleton.h"
#include "framework/assets/ABVersion.h"

namespace Orvane::Framework {

/// Reads the version tables, fills the loader's table from them, and can download newer bundles.
class ABUpdater : public Core::TSingleton<ABUpdater> {
public:
    /// The launch's step: reads the shipped table behind the loading screen. Faults when that is missing or damaged.
    Task<> Initialize();

    /// Enters each bundle in ABLoaderVersion: the downloaded one where it is newer, else the shipped one.
    void GenerateCombineVersion() const;

    /// Downloads every bundle of the server's table that is newer than the one downloaded before. A failure faults the
    /// task and keeps what was fetched until then.
    Task<> UpdateResource_Sync();

private:
    friend TSingleton;
    ABUpdater() = default;

    std::vector<Ptr<ABVersionEntry>> EntriesToFetch() const;
    Task<> Fetch(Ptr<ABVersionEntry> rEntry);

    // The tables' digests decide nothing: the shipped one is only logged, and the other two stay empty.
    std::string mStreamingMD5;
    std::string mPersistentMD5;
    std::string mServerMD5;
    Ptr<ABVersion> mStreamingVersion;
    Ptr<ABVersion> mPersistentVersion;
    Ptr<ABVersion> mServerVersion;
};

} // namespace Orvane::Framework
