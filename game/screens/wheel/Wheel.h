#pragma once

#include "game/screens/gift/AwardItem.h"

#include <vector>

/// The lucky wheel's prizes and where they lie. Slot k is under the pointer while the wheel's angle is between k and
/// k + 1 times SlotAngle.
namespace Game::Wheel {

inline constexpr int SlotCount = 8;
inline constexpr float FullTurn = 360;
inline constexpr float SlotAngle = FullTurn / SlotCount;

/// One for each slot, the rarest first.
std::vector<AwardItem> MakePrizes();

/// From a position in that list.
constexpr int SlotOf(int nPrize) {
    return SlotCount - 1 - nPrize;
}

std::vector<int> WeightsOf(const std::vector<AwardItem>& rPrizes);
int TotalWeight(const std::vector<int>& rWeights);
/// The position of the prize that a roll from 0 up to, but not including, the total weight wins.
int RandomAwardByProb(const std::vector<int>& rWeights, int nRoll);

} // namespace Game::Wheel
