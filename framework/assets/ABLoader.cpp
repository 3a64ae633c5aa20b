/*
 * Runs bundle loads as coroutines over the entries that ABLoaderVersion holds. The public load
 * methods differ only in the request they fill in; Start notes the bundle's name and launches
 * LoadAsset_Async, which takes the reference and leaves dependencies, file and asset to LoadEntry.
 * Errors in those steps end in LoadEntry as a log line and a Failure text, so callers judge by
 * what the request contains. On release, UnloadIfUnused and ReleaseDependencies call each other,
 * so one release can unload a whole chain of bundles.
 */
#include "framework/assets/ABLoader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Log.h"
#include "engine/task/Wait.h"
#include "framework/assets/ABLoaderVersion.h"

#include <ranges>

namespace Orvane::Framework {
namespace {

using LoaderRequest = ABLoader::LoaderRequest;

Ptr<LoaderRequest> MakeRequest(const std::string& rBundleName, const std::string& rAssetName, bool bIsSimulate) {
    auto request = std::make_shared<LoaderRequest>();
    request->Path = rBundleName;
    request->AssetName = rAssetName;
    request->IsSimulate = bIsSimulate;
    return request;
}

std::string NotFound(const std::string& rBundleName) {
    return fmt::format("Can not find assetbundle: -- {0}", rBundleName);
}

/// Null, and logged, for a bundle that is not in the table.
Ptr<ABLoadEntry> FindEntry(const std::string& rBundleName) {
    Ptr<ABLoadEntry> entry;
    if (!ABLoaderVersion::Instance().TryGetValue(rBundleName, entry))
        Log::Error("{0}", NotFound(rBundleName));
    return entry;
}

} // namespace

ABLoader::Loading ABLoader::LoadAsset(const std::string& rAssetbundleName, const std::string& rAssetName,
                                      bool bIsSimulate) {
    return Start(MakeRequest(rAssetbundleName, rAssetName, bIsSimulate));
}

ABLoader::Loading ABLoader::LoadAllAssets(const std::string& rAssetbundleName, bool bIsSimulate) {
    // The name is a mere label here, but it must not be empty: LoadAssetObject takes an empty one
    // to mean the bundle alone and returns before it looks at IsLoadAllAssets.
    const Ptr<LoaderRequest> request = MakeRequest(rAssetbundleName, "AllAssets", bIsSimulate);
    request->IsLoadAllAssets = true;
    return Start(request);
}

ABLoader::Loading ABLoader::LoadAssetbundle(const std::string& rAssetbundleName, bool bIsSimulate) {
    return LoadAsset(rAssetbundleName, "", bIsSimulate);
}

ABLoader::Loading ABLoader::LoadScene(const std::string& rAssetbundleName, const std::string& rScenePath) {
    const Ptr<LoaderRequest> request = MakeRequest(rAssetbundleName, rScenePath, false);
    request->IsScene = true;
    return Start(request);
}

ABLoader::Loading ABLoader::Start(const Ptr<LoaderRequest>& rRequest) {
    // Scene bundles get a list of their own, which UnloadAllLoadedAssetbundles does not go
    // through.
    std::vector<std::string>& asked = rRequest->IsScene ? LoadedScenebundles : LoadedAssetbundles;
    if (std::ranges::find(asked, rRequest->Path) == asked.end())
        asked.push_back(rRequest->Path);
    return rRequest->Start(LoadAsset_Async(rRequest));
}

Routine ABLoader::LoadAsset_Async(Ptr<LoaderRequest> rRequest) {
    if (const Ptr<ABLoadEntry> entry = FindEntry(rRequest->Path)) {
        ++entry->RefCount;
        // Keeps UnloadIfUnused off the entry while this coroutine is suspended, even if the
        // reference is given back meanwhile.
        ++entry->LoadsInFlight;
        // Checked again after each wait, because another waiter may have started a new try once
        // the first one failed.
        while (entry->IsLoading)
            co_await Wait::EndOfFrame();
        co_await LoadEntry(rRequest, entry);
        --entry->LoadsInFlight;
        // Carries out the unload that was held back if the last reference went during the load.
        UnloadIfUnused(*entry);
    }
    rRequest->SetResult();
}

/// Leaves the entry loaded, or idle when its file could not be read, so that a later load tries again.
Routine ABLoader::LoadEntry(Ptr<LoaderRequest> rRequest, Ptr<ABLoadEntry> rEntry) {
    const bool isRealLoad = !rEntry->CacheAsset;
    if (isRealLoad) {
        rEntry->IsLoading = true;
        rEntry->IsLoadCompleted = false;
    }
    try {
        if (isRealLoad && !rRequest->IsSimulate)
            co_await LoadDependencies(rEntry);
        co_await LoadAssetObject(rRequest, rEntry, isRealLoad);
        rEntry->Failure.clear();
    } catch (const std::exception& rError) {
        rEntry->Failure = fmt::format("Can not load assetbundle: -- {0}: {1}", rEntry->ABName, rError.what());
        Log::Error("{0}", rEntry->Failure);
    }
    rEntry->IsLoading = false;
    // A simulated load counts as completed without a bundle, so a later real load still finds
    // CacheAsset null and reads the file.
    rEntry->IsLoadCompleted = rEntry->CacheAsset || rRequest->IsSimulate;
    if (!rEntry->CacheAsset)
        ReleaseDependencies(*rEntry);
}

Routine ABLoader::LoadDependencies(Ptr<ABLoadEntry> rEntry) {
    // Asked of the table rather than of this chain of loads: two chains could each wait for the other.
    if (ABLoaderVersion::Instance().DependsOnItself(rEntry->ABName))
        throw FormatError("its dependencies lead back to it");
    for (const std::string& name : rEntry->ABDependNames | std::views::reverse) {
        const Ptr<ABLoadEntry> dependency = FindEntry(name);
        if (!dependency)
            continue;
        // Counted and recorded before the wait, so that LoadEntry can give the reference back if
        // this load fails. LoadAsset_Async adds the matching RefCount.
        ++dependency->DependentCount;
        // Inserting at the front undoes the reversed walk: for the names B, C the list grows from
        // {C} to {B, C}.
        rEntry->HeldDependencies.insert(rEntry->HeldDependencies.begin(), dependency);
        const Ptr<LoaderRequest> request = MakeRequest(name, "", false);
        co_await LoadAsset_Async(request);
        // LoadEntry keeps the dependency's own error to itself, so the absent bundle is what shows
        // it.
        if (!dependency->CacheAsset)
            throw IoError("its dependency {0} could not be loaded", name);
    }
}

Routine ABLoader::LoadAssetObject(Ptr<LoaderRequest> rRequest, Ptr<ABLoadEntry> rEntry, bool bRealLoad) {
    if (rRequest->IsSimulate) {
        Log::Info("---Simulate Load ab: {0}", rEntry->ABPath);
        co_return;
    }
    if (bRealLoad) {
        Log::Info("---Real Load ab: {0}", rEntry->ABPath);
        rEntry->CacheAsset = co_await Bundle::LoadFromFile(rEntry->ABPath);
    } else {
        Log::Info("---Load asset: {0}", rEntry->ABPath);
    }

    if (rRequest->AssetName.empty() || rRequest->IsScene)
        co_return;
    if (rRequest->IsLoadAllAssets)
        co_await LoadAllAssets_ByAssetbundle(rRequest, rEntry);
    else
        rRequest->Asset = co_await rEntry->CacheAsset->LoadAsset(rRequest->AssetName);
}

Routine ABLoader::LoadAllAssets_ByAssetbundle(Ptr<LoaderRequest> rRequest, Ptr<ABLoadEntry> rEntry) {
    rRequest->AllAssets = co_await rEntry->CacheAsset->LoadAllAssets();
}

std::string ABLoader::FailureOf(const std::string& rAssetbundleName) const {
    Ptr<ABLoadEntry> entry;
    // Asks the table directly, since FindEntry would log an error for a mere question.
    if (!ABLoaderVersion::Instance().TryGetValue(rAssetbundleName, entry))
        return NotFound(rAssetbundleName);
    return entry->Failure;
}

void ABLoader::UnloadAsset(const std::string& rAssetbundleName) {
    const Ptr<ABLoadEntry> entry = FindEntry(rAssetbundleName);
    // With RefCount 3 and DependentCount 2, one release gets through; the next finds 2 and 2 and
    // is ignored, which keeps the bundle loaded for those that depend on it.
    if (!entry || entry->RefCount == entry->DependentCount)
        return;
    --entry->RefCount;
    UnloadIfUnused(*entry);
}

void ABLoader::UnloadAllLoadedAssetbundles() {
    // One reference per name: a bundle loaded three times keeps two. The list is emptied first, so
    // a second call does not release these again.
    for (const std::string& name : std::exchange(LoadedAssetbundles, {}))
        UnloadAsset(name);
    Assets::UnloadUnused();
}

void ABLoader::ReleaseDependencies(ABLoadEntry& rEntry) {
    // Taking the list out first means that a later call finds nothing to release twice.
    for (const Ptr<ABLoadEntry>& dependency : std::exchange(rEntry.HeldDependencies, {})) {
        --dependency->DependentCount;
        --dependency->RefCount;
        UnloadIfUnused(*dependency);
    }
}

void ABLoader::UnloadIfUnused(ABLoadEntry& rEntry) {
    if (rEntry.RefCount > 0 || rEntry.LoadsInFlight > 0)
        return;
    ReleaseDependencies(rEntry);
    rEntry.IsLoadCompleted = false;
    if (const Ptr<Bundle> bundle = std::exchange(rEntry.CacheAsset, nullptr)) {
        Log::Info("-- Real unload assetbundle: {0}", rEntry.ABName);
        bundle->Unload();
    }
}

} // namespace Orvane::Framework
