/*
 * Fills the clip table from one bundle. The old clips go before the wait, so lookups find nothing
 * while the bundle loads, and a failed load leaves the table empty.
 */
#include "framework/sound/SoundAssetLoader.h"

#include "engine/base/Log.h"
#include "framework/assets/ABLoader.h"

namespace Orvane::Framework {

Task<> SoundAssetLoader::Load(std::string rBundlePath) {
    mClips.Clear();
    const Ptr<ABLoader::LoaderRequest> request = co_await ABLoader::Instance().LoadAllAssets(rBundlePath);
    if (!request->AllAssets) {
        Log::Error("Cannot find sound assetbundle.");
        co_return;
    }
    // An asset that is not an AudioClip is entered as null, which a lookup reports as no clip.
    for (const Ptr<Asset>& asset : *request->AllAssets)
        mClips.Add(asset->Name(), std::dynamic_pointer_cast<AudioClip>(asset));
}

} // namespace Orvane::Framework
