/*
 * Finds built-in assets and opens scenes by name. Built-in bundles are opened on demand into a map
 * of their own, while scenes are looked for in the loaded bundles first. The task versions wait
 * for their turn in the load queue and then do the same work as the direct calls.
 */
#include "engine/assets/Assets.h"

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleFormat.h"
#include "engine/assets/LoadQueue.h"
#include "engine/base/Runtime.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Template.h"

namespace Orvane::Assets {
namespace {

/// The built-in bundle and those it refers to, opened when first needed and apart from what the game loads and unloads.
struct BuiltinBundles {
    std::map<std::string, Ptr<Bundle>> ByName;
};

// Passes itself on as the neighbour lookup, so a built-in bundle's dependencies are opened the
// same way when a reference needs them. If opening throws, nothing is stored and the next call
// tries again.
Ptr<Bundle> OpenForGood(const std::string& rName) {
    auto& bundles = Runtime::Local<BuiltinBundles>().ByName;
    if (!bundles.contains(rName))
        bundles.emplace(rName, std::make_shared<Bundle>(BundleFile::Open(Paths::BundleFolder() / rName), &OpenForGood));
    return bundles.at(rName);
}

Ptr<Bundle> BuiltinBundle() {
    return OpenForGood(std::string(BundleFormat::BuiltinBundle));
}

Ptr<Template> BuildScene(const std::string& rName) {
    // The bundle loaded earliest wins when several have a scene of that name.
    for (const Ptr<Bundle>& bundle : Bundle::Loaded())
        if (Ptr<Template> scene = bundle->BuildScene(rName))
            return scene;
    return BuiltinBundle()->BuildScene(rName);
}

} // namespace

Ptr<Asset> FindBuiltin(const AssetQuery& rQuery) {
    return BuiltinBundle()->Find(rQuery);
}

Task<Ptr<Asset>> LoadBuiltin(std::string rPath) {
    co_await LoadQueue::Instance().Turn();
    co_return FindBuiltin({rPath});
}

void OpenScene(const std::string& rName, SceneMode nMode) {
    const Ptr<Template> scene = BuildScene(rName);
    if (!scene)
        throw ArgumentError("There is no scene named '{0}'.", rName);
    Scene::Current().Open(*scene, nMode);
}

Task<> LoadScene(std::string rName, SceneMode nMode) {
    co_await LoadQueue::Instance().Turn();
    OpenScene(rName, nMode);
}

void UnloadUnused() {
    std::vector<Ptr<Bundle>> bundles = Bundle::Loaded();
    // The built-in bundles must join in, or the assets they hold would keep others alive.
    for (const auto& [name, bundle] : Runtime::Local<BuiltinBundles>().ByName)
        bundles.push_back(bundle);
    Bundle::ReleaseUnused(bundles);
}

} // namespace Orvane::Assets
