/*
 * Loads full-screen pictures through the atlas manager and wraps each texture in a new sprite.
 */
#include "game/screens/common/Backdrop.h"

#include "ui/atlas/UIAtlasManager.h"

#include <fmt/format.h>

namespace Game::Backdrop {

Task<Ptr<Sprite>> Load(std::string rName) {
    const UIAtlasManager::Loading loading = UIAtlasManager::Instance().LoadSprite(rName);
    if (!loading)
        co_return nullptr;
    const Ptr<UIAtlasManager::SpriteRequest> request = co_await loading;
    co_return request->Texture ? std::make_shared<Sprite>(request->Texture) : nullptr;
}

Task<Ptr<Sprite>> LoadSpaceFrame(int nNumber) {
    // Pads the number to two digits: 1 becomes enter_space_tex_01.
    return Load(fmt::format("enter_space_tex_{0:02}", nNumber));
}

} // namespace Game::Backdrop
