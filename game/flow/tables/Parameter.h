#pragma once

#include <optional>

namespace Game {

/// The rows of the parameter table.
enum class Parameter {
    MapCapacity = 1, ///< cats plus boxes
    PlanetCount = 2,
    MapsPerPlanet = 3,
    SpeedUpRatio = 4,
    DailySpins = 6,
    NewCatDiamonds = 9, ///< also for sharing a cat of a later planet
    ChatBubbleSeconds = 10,
    ExchangePriceMultiple = 11, ///< the gold of one exchange, in cat prices
    ExchangeDiamonds = 12,
    FirstPlanetShareDiamonds = 13,
};

/// The row's Param1. Throws NullError when the row is missing.
int ValueOf(Parameter nParameter);
/// The row's Param1, or nothing when the table or the row is missing.
std::optional<int> FindValueOf(Parameter nParameter);

} // namespace Game
