#include "game/flow/LogicUtilTool.h"

#include "core/json/JsonParser.h"
#include "core/util/GoldLimit.h"
#include "game/flow/Text.h"
#include "ui/GameNamespace.h"

#include <cmath>

namespace Game::LogicUtilTool {
namespace {

constexpr double SmallestWithUnit = 1'000'000;
constexpr int DigitsPerUnit = 3;
constexpr double UnitSize = 1000;
constexpr int UnitDecimals = 2;
constexpr std::string_view NotANumber = "?";

/// Halves round away from zero, where the formatter alone would round them to the even digit.
double Rounded(double fValue, int nDecimals) {
    const double scale = std::pow(10.0, nDecimals);
    return std::round(fValue * scale) / scale + 0.0;
}

std::string Fixed(double fValue, int nDecimals) {
    return fmt::format("{:.{}f}", Rounded(fValue, nDecimals), nDecimals);
}

/// The unit is chosen after rounding, so that 999.995 of one unit reads as 1.00 of the next, never as 1000.00.
std::string WithUnit(double fAmount) {
    int unit = static_cast<int>(std::log10(fAmount)) / DigitsPerUnit;
    double mantissa = fAmount / std::pow(10.0, unit * DigitsPerUnit);
    if (Rounded(mantissa, UnitDecimals) >= UnitSize) {
        ++unit;
        mantissa /= UnitSize;
    }
    return Fixed(mantissa, UnitDecimals) + Text::Get(Text::MoneyUnitBase + unit);
}

/// Of an amount that is not negative. Beyond the last unit there is no form to keep to, so the text stays the largest
/// one, marked as being more: a row never grows, and never shows a unit's bare text ID.
std::string Magnitude(double fAmount) {
    if (fAmount > Orvane::Core::GoldLimit::Largest)
        return WithUnit(Orvane::Core::GoldLimit::Largest) + MoreMark;
    if (Rounded(fAmount, 0) < SmallestWithUnit)
        return Fixed(fAmount, 0);
    return WithUnit(fAmount);
}

} // namespace

std::string UnitConversion(double fAmount) {
    if (std::isnan(fAmount))
        return std::string(NotANumber);
    std::string text = Magnitude(std::abs(fAmount));
    // An amount that rounds to nothing has no sign, as -0 would look like a debt.
    return std::signbit(fAmount) && text != "0" ? NegativeMark + text : text;
}

Vec3 GetV3ByString(std::string_view rText) {
    const Ptr<JsonNode> array = JsonParser::Parse(rText);
    const auto element = [&array](int nIndex) { return Deref(Deref(array).Get(nIndex)).AsFloat(); };
    return {element(0), element(1), element(2)};
}

} // namespace Game::LogicUtilTool
