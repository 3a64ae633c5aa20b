#pragma once

#include "engine/base/Maths.h"
#include "ui/GameNamespace.h"

#include <span>

namespace Game {

/// Moves rectangles that overlap apart, each by at most rReach of its own width and height from where it was:
/// sideways first, since a badge that slides along under its cat still reads as that cat's, and up or down only where
/// sideways is not enough. Those that cannot be parted within their reach keep their overlap.
void SpreadBadges(std::span<Rect> rBadges, Vec2 rReach);

} // namespace Game
