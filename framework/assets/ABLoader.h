#pragma once

#include "core/TSceneSingleton.h"
#include "core/async/AsyncRequest.h"
#include "engine/assets/Asset.h"

namespace Orvane {
class Scene;
}

namespace Orvane::Framework {

struct ABLoadEntry;

/// Loads bundles, their dependencies first, and counts the references on them. Every load of a known bundle takes one
/// reference, even a load that finds nothing; UnloadAsset gives it back. What cannot be loaded is logged, and the
/// request completes without an asset.
class ABLoader : public Core::TSceneSingleton<ABLoader> {
public:
    struct LoaderRequest : Core::AsyncRequest<LoaderRequest> {
        /// Null when there is no asset, or it is of another kind.
        template <class T>
        Ptr<T> AssetAs() const {
            return std::dynamic_pointer_cast<T>(Asset);
        }

        Ptr<Orvane::Asset> Asset;
        std::optional<std::vector<Ptr<Orvane::Asset>>> AllAssets;
        /// Never set: LoadScene opens no scene.
        Orvane::Scene* Scene = nullptr;

        /// The bundle's name.
        std::string Path;
        std::string AssetName;
        bool IsScene = false;
        /// Counts the bundle as loaded without reading anything.
        bool IsSimulate = false;
        bool IsLoadAllAssets = false;
    };

    using Loading = Task<Ptr<LoaderRequest>>;

    Loading LoadAsset(const std::string& rAssetbundleName, const std::string& rAssetName, bool bIsSimulate = false);
    Loading LoadAllAssets(const std::string& rAssetbundleName, bool bIsSimulate = false);
    /// The bundle alone.
    Loading LoadAssetbundle(const std::string& rAssetbundleName, bool bIsSimulate = false);
    /// The bundle alone, so that its scenes can be opened by name.
    Loading LoadScene(const std::string& rAssetbundleName, const std::string& rScenePath);

    /// The last reference unloads the bundle and lets go of its dependencies, once no load of it is under way.
    /// A release beyond those taken is ignored.
    void UnloadAsset(const std::string& rAssetbundleName);
    /// Releases each of LoadedAssetbundles once, and frees the assets that nothing uses.
    void UnloadAllLoadedAssetbundles();

    /// Why a load of the bundle gave nothing: that it is not in the table, or why its file could not be read. Empty
    /// when it was read.
    std::string FailureOf(const std::string& rAssetbundleName) const;

    /// The bundles that were ever asked for, each once.
    std::vector<std::string> LoadedAssetbundles;
    std::vector<std::string> LoadedScenebundles;

private:
    Loading Start(const Ptr<LoaderRequest>& rRequest);

    Routine LoadAsset_Async(Ptr<LoaderRequest> rRequest);
    Routine LoadEntry(Ptr<LoaderRequest> rRequest, Ptr<ABLoadEntry> rEntry);
    Routine LoadDependencies(Ptr<ABLoadEntry> rEntry);
    static Routine LoadAssetObject(Ptr<LoaderRequest> rRequest, Ptr<ABLoadEntry> rEntry, bool bRealLoad);
    static Routine LoadAllAssets_ByAssetbundle(Ptr<LoaderRequest> rRequest, Ptr<ABLoadEntry> rEntry);

    static void ReleaseDependencies(ABLoadEntry& rEntry);
    static void UnloadIfUnused(ABLoadEntry& rEntry);
};

} // namespace Orvane::Framework
