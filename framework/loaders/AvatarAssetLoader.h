#pragma once

#include "core/TSingleton.h"
#include "core/async/AsyncRequest.h"
#include "engine/scene/SceneObject.h"

namespace Orvane::Framework {

struct AvatarLoaderRequest : Core::AsyncRequest<AvatarLoaderRequest> {
    std::string ABPath;
    std::string AssetName;
    /// Empty when there is no such asset.
    Handle<SceneObject> AvatarGo;
};

/// Places characters from bundles. Each Load takes one reference on the bundle, and each UnloadAsset gives one back.
class AvatarAssetLoader : public Core::TSingleton<AvatarAssetLoader> {
public:
    Task<Ptr<AvatarLoaderRequest>> Load(std::string rABPath, std::string rAssetName) const;
    void UnloadAsset(const std::string& rABPath) const;

private:
    friend TSingleton;
    AvatarAssetLoader() = default;
};

} // namespace Orvane::Framework
