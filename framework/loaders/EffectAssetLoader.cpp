/*
 * Loads all assets of a bundle into a table by name, from which GetEffect clones. Load has to
 * finish before GetEffect can find the new effects.
 */
#include "framework/loaders/EffectAssetLoader.h"

#include "engine/base/Log.h"
#include "framework/assets/ABLoader.h"
#include "framework/assets/ABPlatform.h"

namespace Orvane::Framework {

Task<Ptr<EffectLoaderRequest>> EffectAssetLoader::Load(std::string rABPath) {
    const auto request = std::make_shared<EffectLoaderRequest>();
    request->ABPath = std::move(rABPath);
    return request->Start(Fill(request));
}

Routine EffectAssetLoader::Fill(Ptr<EffectLoaderRequest> rRequest) {
    // Cleared before the wait, so the old effects are gone even when the new bundle cannot be
    // found.
    mTemplates.Clear();
    const bool isSimulate = ABPlatform::Instance().IsSumilateMode_Effect();
    const auto loaded = co_await ABLoader::Instance().LoadAllAssets(rRequest->ABPath, isSimulate);
    if (loaded->AllAssets)
        for (const Ptr<Asset>& asset : *loaded->AllAssets)
            mTemplates.Add(asset->Name(), std::dynamic_pointer_cast<Template>(asset));
    else
        Log::Error("Cannot find effect assetbundle.");
    // Also reached after the error above: a missing bundle completes the request with an empty
    // table.
    rRequest->SetResult();
}

Handle<SceneObject> EffectAssetLoader::GetEffect(const std::string& rEffectName) const {
    const Ptr<Template>* found = mTemplates.Find(rEffectName);
    // A null entry is an asset of another kind, whereas a name without an entry gives an empty
    // handle below.
    if (found && !*found)
        throw TypeError("The effect {0} is no template.", rEffectName);
    return found ? (*found)->Root()->Clone() : nullptr;
}

} // namespace Orvane::Framework
