#pragma once

#include "engine/base/Maths.h"

/// The window's size in pixels. Screen points count from its bottom left corner.
namespace Orvane::Screen {

/// What the art and the layouts are drawn for, and the size until a window says otherwise.
inline constexpr glm::ivec2 ReferenceSize{720, 1280};
/// The least that a window may have of each side. There the layouts shrink to two thirds, and every text stays
/// readable.
inline constexpr glm::ivec2 SmallestSize{480, 854};

int Width();
int Height();
Vec2 Size();
void SetSize(glm::ivec2 rSize);

/// Turns a point counted from the top left, as windows and pictures count, into a screen point, and back.
Vec2 FlipY(Vec2 rPoint);

} // namespace Orvane::Screen
