#pragma once

#include "game/world/CatID.h"

namespace Game {

/// How far the player has come, by the best cat: 2 for the very first, one more for each level, six for each planet.
constexpr int HighCatRank(int nCatID) {
    constexpr int PerSeries = 25;
    constexpr int PerPlanet = 6;
    constexpr int Offset = 30;
    const int inSeries = nCatID % CatID::kBase;
    return inSeries % CatID::kPlanet + nCatID / CatID::kBase * PerSeries + inSeries / CatID::kPlanet * PerPlanet -
           Offset;
}

} // namespace Game
