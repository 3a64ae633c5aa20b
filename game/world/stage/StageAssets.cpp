/*
 * Loads templates and pictures by name and turns a failed load into something the caller can go on
 * with. LoadTemplate falls back on a template built in memory, while LoadPicture returns null when
 * there is nothing to wait for and otherwise looks at what the request holds.
 */
#include "game/world/stage/StageAssets.h"

#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "framework/assets/ABLoader.h"
#include "framework/assets/ABPlatform.h"
#include "ui/atlas/UIAtlasManager.h"

namespace Game::StageAssets {
namespace {

Ptr<Template> MakeStandIn(const std::string& rName, const std::vector<std::string>& rStates) {
    constexpr int Side = static_cast<int>(ReferenceUnitsPerWorldUnit);
    const auto white = std::make_shared<Texture>(Bitmap(Side, Side, Color32::From(Color::White)));
    auto standIn = std::make_shared<Template>(rName);
    standIn->Root()->AddComponent<SpriteRenderer>()->SetSprite(std::make_shared<Sprite>(white));
    const Handle<Animator> animator = standIn->Root()->AddComponent<Animator>();
    // A state gets a name and nothing else here, so that a caller can ask for it by that name.
    for (const std::string& state : rStates)
        animator->States.emplace_back().Name = state;
    return standIn;
}

} // namespace

Task<Ptr<Template>> LoadTemplate(std::string rBundleName, std::string rAssetName, std::vector<std::string> rStates) {
    const bool simulates = ABPlatform::Instance().IsSumilateMode_Scene();
    const auto request = co_await ABLoader::Instance().LoadAsset(rBundleName, rAssetName, simulates);
    Ptr<Template> loaded = request->AssetAs<Template>();
    if (!loaded) {
        Log::Error("{0}@{1} 加载失败.", rBundleName, rAssetName);
        loaded = MakeStandIn(rAssetName, rStates);
    }
    // This covers the loaded and the built template alike, so whoever takes a clone has to switch
    // it on.
    loaded->Root()->SetActive(false);
    co_return loaded;
}

Task<Ptr<Sprite>> LoadPicture(std::string rName) {
    const UIAtlasManager::Loading loading = UIAtlasManager::Instance().LoadSprite(rName);
    if (!loading)
        co_return nullptr;
    const auto request = co_await loading;
    // Without a texture the request's sprite is passed on as it is, null included.
    if (!request->Texture)
        co_return request->Sprite;
    const auto whole = std::make_shared<Sprite>(request->Texture);
    whole->SetName(rName);
    co_return whole;
}

} // namespace Game::StageAssets
