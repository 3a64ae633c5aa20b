#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ptr.h"
#include "ui/GameNamespace.h"

#include <string>

namespace Orvane {
class Sprite;
class SpriteRenderer;
} // namespace Orvane

namespace Game::AssetManager {

/// The built-in sprite at "<dir>/<name>", or null.
Ptr<Sprite> GetSprite(const std::string& rDir, const std::string& rName);

/// Puts a child sprite at rTarget of its parent, from (0, 0) at the bottom left to (1, 1). rAnchor moves it on by its
/// own size: x about its middle, y downwards.
void SetToLocalPosition(const SpriteRenderer& rChild, const SpriteRenderer& rParent, Vec2 rAnchor, Vec2 rTarget);

} // namespace Game::AssetManager
