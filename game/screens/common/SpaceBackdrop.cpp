/*
 * Loads a backdrop picture by its two-digit number, so 2 asks for enter_space_tex_02. Null results
 * both when no load starts and when one ends without a texture.
 */
#include "game/screens/common/SpaceBackdrop.h"

#include "ui/atlas/UIAtlasManager.h"

#include <fmt/format.h>

namespace Game::SpaceBackdrop {

Task<Ptr<Sprite>> LoadFrame(int nNumber) {
    const UIAtlasManager::Loading loading =
        UIAtlasManager::Instance().LoadSprite(fmt::format("enter_space_tex_{0:02}", nNumber));
    if (!loading)
        co_return nullptr;
    const Ptr<UIAtlasManager::SpriteRequest> request = co_await loading;
    co_return request->Texture ? std::make_shared<Sprite>(request->Texture) : nullptr;
}

} // namespace Game::SpaceBackdrop
