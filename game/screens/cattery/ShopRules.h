#pragma once

#include <algorithm>

/// What the cat shop sells, given the level of the player's best cat. Row 0 holds the cat of level 1.
namespace Game::ShopRules {

/// The shop stays this many levels behind the best cat.
inline constexpr int LevelsBehind = 3;
/// No later row answers its button.
inline constexpr int LastSellingRow = 21;

constexpr int BestLevelOnSale(int nBestLevel) {
    return std::max(1, nBestLevel - LevelsBehind);
}

constexpr bool IsLocked(int nRow, int nBestLevel) {
    return nRow + 1 > BestLevelOnSale(nBestLevel);
}

/// The row at the top when the shop opens: the best one on sale, or the even row before it.
constexpr int FirstShownRow(int nBestLevel) {
    return (BestLevelOnSale(nBestLevel) - 1) / 2 * 2;
}

} // namespace Game::ShopRules
