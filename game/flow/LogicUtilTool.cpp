#include "game/flow/LogicUtilTool.h"

#include "core/json/JsonParser.h"
#include "core/util/NumberText.h"
#include "game/flow/Text.h"
#include "ui/GameNamespace.h"

#include <cmath>

namespace Game::LogicUtilTool {
namespace {

constexpr double SmallestWithUnit = 1'000'000;
constexpr int DigitsPerUnit = 3;

/// Halves round away from zero, where the formatter alone would round them to the even digit.
std::string Fixed(double fValue, int nDecimals) {
    const double scale = std::pow(10.0, nDecimals);
    return fmt::format("{:.{}f}", std::round(fValue * scale) / scale + 0.0, nDecimals);
}

} // namespace

std::string UnitConversion(double fAmount) {
    if (!std::isfinite(fAmount))
        return NumberText::Format(fAmount);
    if (fAmount < SmallestWithUnit)
        return Fixed(fAmount, 0);
    const int unit = static_cast<int>(std::log10(fAmount)) / DigitsPerUnit;
    return Fixed(fAmount / std::pow(10.0, unit * DigitsPerUnit), 2) + Text::Get(Text::MoneyUnitBase + unit);
}

Vec3 GetV3ByString(std::string_view rText) {
    const Ptr<JsonNode> array = JsonParser::Parse(rText);
    const auto element = [&array](int nIndex) { return Deref(Deref(array).Get(nIndex)).AsFloat(); };
    return {element(0), element(1), element(2)};
}

} // namespace Game::LogicUtilTool
