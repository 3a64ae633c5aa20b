#pragma once

#include "engine/assets/AssetFinder.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/ZipFile.h"

#include <functional>
#include <map>
#include <set>

namespace Orvane {
class BundleFile;
}

namespace Orvane::Pack {

using Entries = std::vector<ZipFile::Entry>;

/// The entry of an asset; the endings are those of `BundleFormat`.
ZipFile::Entry MakeEntry(const std::string& rName, std::string_view rEnding, Bytes rContent);
ZipFile::Entry MakeEntry(const std::string& rName, std::string_view rEnding, const DataNode& rTree);

/// The bundle folder being made. It rewrites only the bundles that have changed, and knows what each one holds.
class BundleWriter {
public:
    /// A bundle that takes long to make.
    struct Job {
        std::string Name;
        /// Everything that the result depends on.
        std::string Inputs;
        /// Runs on any thread, and only when the inputs have changed.
        std::function<Entries()> Make;
        std::set<std::string> Dependencies;
    };

    explicit BundleWriter(std::filesystem::path rFolder);

    void Write(const std::string& rName, const Entries& rEntries, const std::set<std::string>& rDependencies = {});
    /// Runs the jobs side by side.
    void WriteAll(const std::vector<Job>& rJobs);
    /// Deletes the bundles of earlier runs that this one has not made.
    void RemoveStale() const;

    /// Looks an asset up in every bundle so far, and adds the bundle that has it to `rDependencies`.
    Ptr<Asset> FindAsset(const AssetQuery& rQuery, std::set<std::string>& rDependencies) const;

    const std::filesystem::path& Folder() const { return mFolder; }
    const std::map<std::string, Ptr<BundleFile>>& Bundles() const { return mBundles; }
    /// How many bundles had to be written anew.
    int RewrittenCount() const { return mRewrittenCount; }

private:
    bool IsCurrent(const Job& rJob) const;
    void Run(const Job& rJob) const;

    std::filesystem::path mFolder;
    std::map<std::string, Ptr<BundleFile>> mBundles;
    int mRewrittenCount = 0;
};

} // namespace Orvane::Pack
