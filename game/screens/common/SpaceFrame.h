#pragma once

#include "game/world/stage/StageAssets.h"

#include <fmt/format.h>

namespace Game {

/// Frame 1, 2 or 3 of the stars that streak past the rocket; null when it is missing.
inline Task<Ptr<Sprite>> LoadSpaceFrame(int nNumber) {
    return StageAssets::LoadPicture(fmt::format("enter_space_tex_{0:02}", nNumber));
}

} // namespace Game
