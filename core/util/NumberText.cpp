/*
 * Converts numbers to text and back without regard to the user's locale. Both Format overloads
 * share FormatReal, and the one for double calls Parse to test its own output. Parse trims the
 * text, looks at the sign and then leaves the digits to std::from_chars, giving nothing for text
 * that is not a number in full or does not fit the type.
 */
#include "core/util/NumberText.h"

#include "core/util/TextTool.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <fmt/format.h>
#include <limits>

namespace Orvane::Core::NumberText {
namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;
constexpr std::string_view NotANumber = "NaN";
constexpr std::string_view Infinity = "Infinity";
constexpr std::string_view NegativeInfinity = "-Infinity";

std::string FormatReal(double fValue, int nDigits) {
    if (std::isnan(fValue))
        return std::string(NotANumber);
    if (std::isinf(fValue))
        return std::string(fValue > 0 ? Infinity : NegativeInfinity);
    // Zero is handled apart so that negative zero is also written as "0" rather than "-0".
    return fValue == 0 ? "0" : fmt::format("{:.{}G}", fValue, nDigits);
}

/// Splits off a leading sign, and tells whether what is left starts as a number does.
bool TakeSign(std::string_view& rText, bool& bNegative) {
    bNegative = rText.starts_with('-');
    if (bNegative || rText.starts_with('+'))
        rText.remove_prefix(1);
    // This keeps out what std::from_chars would accept by itself, such as "inf" or, after the sign
    // taken here, the second minus of "--5".
    return rText.find_first_of(".0123456789") == 0;
}

template <class T>
std::optional<T> ParseWhole(std::string_view rText) {
    T value{};
    const char* last = rText.data() + rText.size();
    const auto [end, error] = std::from_chars(rText.data(), last, value);
    // The end must be reached too, or "12x" would pass as 12. A value out of range sets the error,
    // so 300 gives nothing for a byte.
    return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

std::string WithoutGroupSeparators(std::string_view rDigits) {
    // Commas go from the whole part alone: "1,234.5" becomes "1234.5", while the comma in "1.2,3"
    // stays and makes the parse fail. The minimum covers text with neither point nor exponent,
    // where the search gives npos.
    const std::size_t wholeLength = std::min(rDigits.find_first_of(".eE"), rDigits.size());
    std::string text(rDigits.substr(0, wholeLength));
    std::erase(text, ',');
    return text.append(rDigits.substr(wholeLength));
}

template <std::floating_point T>
std::optional<T> ParseNonFinite(std::string_view rText) {
    if (rText == NotANumber)
        return std::numeric_limits<T>::quiet_NaN();
    if (rText == Infinity)
        return std::numeric_limits<T>::infinity();
    if (rText == NegativeInfinity)
        return -std::numeric_limits<T>::infinity();
    return std::nullopt;
}

} // namespace

std::string Format(float fValue) {
    return FormatReal(static_cast<double>(fValue), SingleDigits);
}

/// 15 digits, as the general format has them, and more only where 15 would read back as another number: so every
/// number that is written reads back the same, the largest ones too, which 15 digits round up beyond the range.
std::string Format(double fValue) {
    // For 0.1 + 0.2, 15 and 16 digits both give "0.3", which reads back as another number, so 17
    // digits are used: "0.30000000000000004".
    std::string text = FormatReal(fValue, DoubleDigits);
    for (int digits = DoubleDigits + 1; digits <= std::numeric_limits<double>::max_digits10; ++digits) {
        // Non-finite values leave at once, since NaN equals nothing, not even itself. A text that
        // is out of range parses to an empty optional, which also counts as unequal.
        if (!std::isfinite(fValue) || Parse<double>(text) == fValue)
            break;
        text = FormatReal(fValue, digits);
    }
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view rText) {
    const std::string_view text = TextTool::Trim(rText);
    std::string_view digits = text;
    bool negative = false;
    const bool startsAsNumber = TakeSign(digits, negative);
    if constexpr (std::floating_point<T>) {
        // The trimmed text still has its sign here, which "-Infinity" needs in order to match.
        if (!startsAsNumber)
            return ParseNonFinite<T>(text);
        // The sign is off the digits and is put back afterwards, so "-1,000.5" is read as 1000.5
        // and then negated.
        const std::optional<T> size = ParseWhole<T>(WithoutGroupSeparators(digits));
        return size && negative ? -*size : size;
    } else {
        // std::from_chars takes no plus sign, so that one is left off. A minus must stay: "-128"
        // fits std::int8_t although 128 does not, and for unsigned types it makes the parse fail
        // instead of wrapping.
        return startsAsNumber ? ParseWhole<T>(negative ? text : digits) : std::nullopt;
    }
}

// The template's body is in this source file, so other sources can link Parse just for the types
// instantiated here.
template std::optional<std::int8_t> Parse(std::string_view);
template std::optional<std::uint8_t> Parse(std::string_view);
template std::optional<std::int16_t> Parse(std::string_view);
template std::optional<std::uint16_t> Parse(std::string_view);
template std::optional<std::int32_t> Parse(std::string_view);
template std::optional<std::uint32_t> Parse(std::string_view);
template std::optional<std::int64_t> Parse(std::string_view);
template std::optional<std::uint64_t> Parse(std::string_view);
template std::optional<float> Parse(std::string_view);
template std::optional<double> Parse(std::string_view);

} // namespace Orvane::Core::NumberText
