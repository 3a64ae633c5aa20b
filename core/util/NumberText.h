#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

/// Numbers as text and back, always with a decimal point, whatever the locale.
namespace Orvane::Core::NumberText {

/// General format: at most 7 or 15 significant digits, as in "1234.5", "1E+15" and "1E-05".
std::string Format(float fValue);
std::string Format(double fValue);

template <std::integral T>
std::string Format(T nValue) {
    return std::to_string(nValue);
}

/// Reads an integer or a real, allowing white space around it and a sign before it (and, in the whole part of a real,
/// commas between the digits). Gives nothing for any other text, or for a number outside T's range.
template <class T>
std::optional<T> Parse(std::string_view rText);

/// Reads only the very text that Format writes for the number it gives: no blanks, signs, leading zeros or separators
/// beyond those. So a number that was written can be told from one that was typed.
template <class T>
std::optional<T> ParseWritten(std::string_view rText) {
    const std::optional<T> value = Parse<T>(rText);
    return value && Format(*value) == rText ? value : std::nullopt;
}

} // namespace Orvane::Core::NumberText
