/*
 * Finds built-in sprites by directory and name, and places a child sprite by fractions of its
 * parent's size and its own.
 */
#include "game/world/stage/AssetManager.h"

#include "engine/assets/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneObject.h"

namespace Game::AssetManager {

Ptr<Sprite> GetSprite(const std::string& rDir, const std::string& rName) {
    return Assets::Builtin<Sprite>(rDir + '/' + rName);
}

void SetToLocalPosition(const SpriteRenderer& rChild, const SpriteRenderer& rParent, Vec2 rAnchor, Vec2 rTarget) {
    // Measured from the parent's middle: in one of 4 by 2, target (1, 1) becomes (2, 1).
    const Vec2 target = (rTarget - 0.5f) * rParent.Bounds().Size;
    const Vec2 shift = Vec2(rAnchor.x - 0.5f, -rAnchor.y) * rChild.Bounds().Size;
    rChild.Owner()->SetLocalPosition(Vec3(target + shift, 0));
}

} // namespace Game::AssetManager
