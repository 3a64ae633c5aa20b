/*
 * Places a character from a bundle and reports it through a request, which Place completes only
 * once the object is stored.
 */
#include "framework/loaders/AvatarAssetLoader.h"

#include "framework/assets/ABLoader.h"
#include "framework/assets/ABPlatform.h"
#include "framework/loaders/PlaceTemplate.h"

namespace Orvane::Framework {
namespace {

// The pointer is taken by value, so the coroutine itself keeps the request alive while it waits.
Routine Place(Ptr<AvatarLoaderRequest> rRequest) {
    const bool isSimulate = ABPlatform::Instance().IsSumilateMode_Avatar();
    rRequest->AvatarGo = co_await PlaceTemplate(rRequest->ABPath, rRequest->AssetName, isSimulate);
    rRequest->SetResult();
}

} // namespace

Task<Ptr<AvatarLoaderRequest>> AvatarAssetLoader::Load(std::string rABPath, std::string rAssetName) const {
    const auto request = std::make_shared<AvatarLoaderRequest>();
    request->ABPath = std::move(rABPath);
    request->AssetName = std::move(rAssetName);
    return request->Start(Place(request));
}

void AvatarAssetLoader::UnloadAsset(const std::string& rABPath) const {
    // Only the path is passed on; the character in AvatarGo is not destroyed here.
    ABLoader::Instance().UnloadAsset(rABPath);
}

} // namespace Orvane::Framework
