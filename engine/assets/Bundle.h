#pragma once

#include "engine/assets/AssetFinder.h"
#include "engine/task/Task.h"

#include <filesystem>
#include <set>

namespace Orvane {

class BundleFile;
class Template;

/// A loaded bundle. It keeps the assets taken from it in memory until it is unloaded, and resolves their references
/// through the bundles it depends on, which must be loaded too. A missing or damaged file fails a task with a
/// `ContentError` that names it.
class Bundle : public Object {
public:
    /// Gives the bundle of a name, or null when that is not loaded.
    using Neighbours = std::function<Ptr<Bundle>(const std::string&)>;

    static Task<Ptr<Bundle>> LoadFromFile(std::filesystem::path rPath);
    /// Every bundle that has been loaded and not unloaded, oldest first.
    static const std::vector<Ptr<Bundle>>& Loaded();

    Bundle(Ptr<BundleFile> rFile, Neighbours rNeighbours);

    /// Such as "game/sound.ab".
    const std::string& Name() const { return mName; }

    /// Null when the bundle has no asset of that name.
    Task<Ptr<Asset>> LoadAsset(std::string rName);
    Task<std::vector<Ptr<Asset>>> LoadAllAssets();
    /// The same as LoadAsset, without waiting.
    Ptr<Asset> Find(const AssetQuery& rQuery);

    std::vector<std::string> SceneNames() const;
    Ptr<Template> BuildScene(const std::string& rName);

    /// Lets go of the file and of every asset; one that somebody still holds lives on. Later loads fail.
    void Unload();
    /// Lets go of the assets that only these bundles hold.
    static void ReleaseUnused(const std::vector<Ptr<Bundle>>& rBundles);

private:
    BundleFile& File() const;
    AssetFinder Outside() const;

    Ptr<BundleFile> mFile;
    std::string mName;
    Neighbours mNeighbours;
    std::set<Ptr<Asset>> mTaken;
};

} // namespace Orvane
