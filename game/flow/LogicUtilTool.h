#pragma once

#include "engine/base/Maths.h"

#include <string>

namespace Game::LogicUtilTool {

/// An amount of gold as the player reads it: "999999", then "1.00M", "45.60B" and so on.
std::string UnitConversion(double fAmount);

/// From a JSON array of three numbers.
Orvane::Vec3 GetV3ByString(std::string_view rText);

} // namespace Game::LogicUtilTool
