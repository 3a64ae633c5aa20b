#pragma once

#include "core/TSingleton.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::Framework {

/// Places scenery from bundles. Each Load takes one reference on the bundle, and each Unload gives one back.
class SceneAssetLoader : public Core::TSingleton<SceneAssetLoader> {
public:
    struct SceneLoaderRequest {
        std::string ABPath;
        std::string AssetName;
        /// Empty when there is no such asset.
        Handle<SceneObject> SceneGo;
    };

    Task<SceneLoaderRequest> Load(std::string rABPath, std::string rAssetName) const;
    void Unload(const std::string& rABPath) const;

private:
    friend TSingleton;
    SceneAssetLoader() = default;
};

} // namespace Orvane::Framework
