#pragma once

/// How much gold the game can show, shared by the money text and by the leaderboard service, which refuses a score
/// beyond it: a board entry that no player could read is no score.
namespace Orvane::Core::GoldLimit {

/// The money text names the powers of 1000 from the first ("K") to this one; there is no unit beyond.
inline constexpr int LastUnit = 60;

/// The largest amount that the money text shows in its own form: 999.99 of the last unit.
inline constexpr double Largest = 999.99e180;

} // namespace Orvane::Core::GoldLimit
