/*
 * Places scenery from a bundle and returns the object together with its paths, by value.
 */
#include "framework/loaders/SceneAssetLoader.h"

#include "framework/assets/ABLoader.h"
#include "framework/assets/ABPlatform.h"
#include "framework/loaders/PlaceTemplate.h"

namespace Orvane::Framework {

Task<SceneAssetLoader::SceneLoaderRequest> SceneAssetLoader::Load(std::string rABPath, std::string rAssetName) const {
    // The strings are copied, not moved, since the next line still needs them; SceneGo stays empty
    // until then.
    SceneLoaderRequest request{rABPath, rAssetName};
    request.SceneGo = co_await PlaceTemplate(rABPath, rAssetName, ABPlatform::Instance().IsSumilateMode_Scene());
    co_return request;
}

void SceneAssetLoader::Unload(const std::string& rABPath) const {
    ABLoader::Instance().UnloadAsset(rABPath);
}

} // namespace Orvane::Framework
