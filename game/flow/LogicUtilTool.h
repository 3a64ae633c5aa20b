#pragma once

#include "engine/base/Maths.h"

#include <string>

namespace Game::LogicUtilTool {

/// Written before the text of a negative amount.
inline constexpr char NegativeMark = '-';
/// Written after the text of an amount beyond the largest that has a unit, which then reads as that largest.
inline constexpr char MoreMark = '+';

/// An amount of gold as the player reads it: "999999", then "1.00M", "45.60B" and so on up to "999.99Ml", then
/// "999.99Ml+" for anything more; "-1.00M" below zero, and "?" for what is no number at all.
std::string UnitConversion(double fAmount);

/// From a JSON array of three numbers.
Orvane::Vec3 GetV3ByString(std::string_view rText);

} // namespace Game::LogicUtilTool
