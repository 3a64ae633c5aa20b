/*
 * Keeps the wheel's prizes in one table and turns it into items and weights in the same order, so
 * that a position found from the weights also fits the items.
 */
#include "game/screens/wheel/Wheel.h"

#include "game/flow/Text.h"
#include "game/flow/save/PlayerData.h"

#include <numeric>

namespace Game::Wheel {
namespace {

using enum GainAward::Kind;

struct Prize {
    int Weight;
    GainAward::Kind Kind;
    int CountOrRatio;
    // The unit depends on the kind: hours for gold, seconds for a speed-up. The other kinds have
    // 0.
    int Time;
    const char* Picture;
    int Label;
};

// The weights add up to 950, so the first prize wins 40 of 950 rolls. The order also fixes the
// slots: the first entry lies in slot 7.
constexpr Prize Prizes[SlotCount] = {
    {40, Diamonds, 30, 0, "treasure-diamond-icon", Text::Prize30Diamonds},
    {80, Gold, 1, 12, "treasure-golds", Text::Prize12HoursOfGold},
    {80, Gold, 1, 8, "treasure-golds", Text::Prize8HoursOfGold},
    {100, Diamonds, 20, 0, "treasure-diamond-icon", Text::Prize20Diamonds},
    {150, SpeedUp, SpeedUpRatio::FivefoldPrize, 120, "times-5", Text::PrizeFivefoldGold},
    {150, Diamonds, 10, 0, "treasure-diamond-icon", Text::Prize10Diamonds},
    {150, SuperBoxes, 4, 0, "shop_upgrade2", Text::SuperBoxes},
    {200, SpeedUp, SpeedUpRatio::TriplePrize, 120, "times-3", Text::PrizeTripleGold},
};

} // namespace

std::vector<AwardItem> MakePrizes() {
    std::vector<AwardItem> items;
    for (const Prize& prize : Prizes) {
        const GainAward award{prize.Kind, prize.CountOrRatio, prize.Time, Text::Get(prize.Label), prize.Picture};
        items.push_back({prize.Picture, prize.Weight, award});
    }
    return items;
}

std::vector<int> WeightsOf(const std::vector<AwardItem>& rPrizes) {
    std::vector<int> weights;
    weights.reserve(rPrizes.size());
    for (const AwardItem& prize : rPrizes)
        weights.push_back(prize.AwardProbality);
    return weights;
}

int TotalWeight(const std::vector<int>& rWeights) {
    return std::accumulate(rWeights.begin(), rWeights.end(), 0);
}

int RandomAwardByProb(const std::vector<int>& rWeights, int nRoll) {
    int position = 0;
    // Takes off each weight that the roll passes: 130 leaves 90, then 10, which is under the third
    // weight of 80, so position 2 wins. A roll of the full total or more makes at() throw.
    for (int left = nRoll; left >= rWeights.at(position); ++position)
        left -= rWeights[position];
    return position;
}

} // namespace Game::Wheel
