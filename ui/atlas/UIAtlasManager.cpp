#include "ui/atlas/UIAtlasManager.h"

#include "core/util/TextTool.h"
#include "framework/assets/ABLoader.h"

namespace Orvane::UI {
namespace {

using Core::TextTool::ToLower;
using Framework::ABLoader;

/// None for a mode that is none of the three.
std::optional<std::string> BundleOf(const UIAtlas& rAtlas, const std::string& rSpriteName) {
    switch (rAtlas.Mode) {
    case UIAtlasMode::Atlas: return ToLower(rAtlas.ABName);
    case UIAtlasMode::Icons: return rAtlas.ABName;
    case UIAtlasMode::FullBG: return fmt::format("{0}/{1}.ab", rAtlas.ABName, ToLower(rSpriteName));
    }
    return std::nullopt;
}

Routine LoadPicture(Ptr<UIAtlasManager::SpriteRequest> rRequest, UIAtlasMode nMode, std::string rBundleName) {
    const auto loaded = co_await ABLoader::Instance().LoadAsset(rBundleName, rRequest->AssetName);
    if (nMode == UIAtlasMode::Atlas)
        rRequest->Sprite = loaded->AssetAs<Sprite>();
    else
        rRequest->Texture = loaded->AssetAs<Texture>();
    if (nMode == UIAtlasMode::Icons)
        ABLoader::Instance().UnloadAsset(rBundleName);
    rRequest->SetResult();
}

} // namespace

Task<> UIAtlasManager::Load_Async(std::string rAtlasConfigABName) {
    const auto loaded = co_await ABLoader::Instance().LoadAllAssets(rAtlasConfigABName);
    Atlases.clear();
    if (loaded->AllAssets)
        for (const Ptr<Asset>& asset : *loaded->AllAssets)
            if (auto atlas = std::dynamic_pointer_cast<UIAtlas>(asset))
                Atlases.push_back(std::move(atlas));
}

UIAtlasManager::Loading UIAtlasManager::LoadSprite(const std::string& rSpriteName) const {
    const Ptr<UIAtlas> atlas = SearchAtlas(rSpriteName);
    const std::optional<std::string> bundle = atlas ? BundleOf(*atlas, rSpriteName) : std::nullopt;
    if (!bundle)
        return {};
    const auto request = std::make_shared<SpriteRequest>(atlas->ABName, rSpriteName);
    return request->Start(LoadPicture(request, atlas->Mode, *bundle));
}

void UIAtlasManager::UnloadSprite(const std::string& rSpriteName) const {
    const Ptr<UIAtlas> atlas = SearchAtlas(rSpriteName);
    // An icon's load has given its reference back already.
    if (!atlas || atlas->Mode == UIAtlasMode::Icons)
        return;
    if (const std::optional<std::string> bundle = BundleOf(*atlas, rSpriteName))
        ABLoader::Instance().UnloadAsset(*bundle);
}

Ptr<UIAtlas> UIAtlasManager::SearchAtlas(const std::string& rSpriteName) const {
    for (const Ptr<UIAtlas>& atlas : Atlases)
        if (std::ranges::find(atlas->Sprites, rSpriteName) != atlas->Sprites.end())
            return atlas;
    return nullptr;
}

} // namespace Orvane::UI
