/*
 * Keeps the list of loaded bundles and, for each bundle, the set of assets taken from it. Loading
 * opens the shared BundleFile and adds the bundle to the list; Find and the load tasks get assets
 * from that file and record them in mTaken, which keeps them in memory. References that lead out
 * of the file go through Outside to the bundles named in the manifest.
 */
#include "engine/assets/Bundle.h"

#include "engine/assets/BundleFile.h"
#include "engine/assets/LoadQueue.h"
#include "engine/base/Runtime.h"

namespace Orvane {
namespace {

struct LoadedBundles {
    std::vector<Ptr<Bundle>> All;
};

Ptr<Bundle> LoadedBundleNamed(const std::string& rName) {
    const auto found = std::ranges::find(Bundle::Loaded(), rName, &Bundle::Name);
    return found == Bundle::Loaded().end() ? nullptr : *found;
}

} // namespace

Task<Ptr<Bundle>> Bundle::LoadFromFile(std::filesystem::path rPath) {
    co_await LoadQueue::Instance().Turn();
    const auto bundle = std::make_shared<Bundle>(BundleFile::Open(rPath), &LoadedBundleNamed);
    Runtime::Local<LoadedBundles>().All.push_back(bundle);
    co_return bundle;
}

const std::vector<Ptr<Bundle>>& Bundle::Loaded() {
    return Runtime::Local<LoadedBundles>().All;
}

// mFile is declared before mName and so is set first, which lets the name be read from it. The
// bundle keeps its own name because File still needs it for the error after Unload.
Bundle::Bundle(Ptr<BundleFile> rFile, Neighbours rNeighbours)
    : mFile(std::move(rFile)), mName(mFile->Manifest().Name), mNeighbours(std::move(rNeighbours)) {}

Task<Ptr<Asset>> Bundle::LoadAsset(std::string rName) {
    co_await LoadQueue::Instance().Turn();
    co_return Find({rName});
}

Task<std::vector<Ptr<Asset>>> Bundle::LoadAllAssets() {
    co_await LoadQueue::Instance().Turn();
    std::vector<Ptr<Asset>> assets = File().All(Outside());
    mTaken.insert(assets.begin(), assets.end());
    co_return assets;
}

Ptr<Asset> Bundle::Find(const AssetQuery& rQuery) {
    Ptr<Asset> asset = File().Find(rQuery, Outside());
    if (asset)
        mTaken.insert(asset);
    return asset;
}

std::vector<std::string> Bundle::SceneNames() const {
    return File().SceneNames();
}

Ptr<Template> Bundle::BuildScene(const std::string& rName) {
    return File().BuildScene(rName, Outside());
}

void Bundle::Unload() {
    // The list may hold the last reference to this bundle; without this one, the erase could
    // destroy it before the members below are cleared.
    const Ptr<Bundle> self = Share(this);
    std::erase(Runtime::Local<LoadedBundles>().All, self);
    mTaken.clear();
    mFile.reset();
}

void Bundle::ReleaseUnused(const std::vector<Ptr<Bundle>>& rBundles) {
    // Assets hold each other across bundles, so only letting go of all at once shows which are still wanted.
    std::vector<std::pair<Bundle*, std::weak_ptr<Asset>>> taken;
    // Each set is emptied while weak references remember what it held and for which bundle.
    for (const Ptr<Bundle>& bundle : rBundles)
        for (const Ptr<Asset>& asset : std::exchange(bundle->mTaken, {}))
            taken.emplace_back(bundle.get(), asset);
    // An asset still alive is held from elsewhere and goes back to its bundle. If a sprite holds a
    // texture and the game holds the sprite, both return; if nobody holds the sprite, both are
    // gone.
    for (const auto& [bundle, asset] : taken)
        if (!asset.expired())
            bundle->mTaken.insert(asset.lock());
}

BundleFile& Bundle::File() const {
    if (!mFile)
        throw InvalidOperationError("The bundle {0} has been unloaded.", mName);
    return *mFile;
}

// The finder captures this bundle by pointer, so it must not outlive it. Dependencies are asked in
// manifest order and one level deep: each searches its own file and uses its own dependencies just
// to make what it finds.
AssetFinder Bundle::Outside() const {
    return [this](const AssetQuery& rQuery) -> Ptr<Asset> {
        std::vector<std::string> absent;
        for (const std::string& name : mFile->Manifest().Dependencies) {
            const Ptr<Bundle> dependency = mNeighbours(name);
            if (!dependency)
                absent.push_back(name);
            else if (Ptr<Asset> asset = dependency->Find(rQuery))
                return asset;
        }
        // A dependency that is not loaded matters only if no loaded one has the asset.
        if (!absent.empty())
            throw ContentError({mFile->Path()}, fmt::format("'{0}' needs {1} to be loaded first", rQuery.Name,
                                                            fmt::join(absent, " and ")));
        return nullptr;
    };
}

} // namespace Orvane
