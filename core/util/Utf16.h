#pragma once

#include <string>

/// The pairs of 16-bit units by which UTF-16 writes the characters above U+FFFF.
namespace Orvane::Core::Utf16 {

inline constexpr int HalfBits = 10;
inline constexpr char32_t HalfMask = (1 << HalfBits) - 1;
inline constexpr char32_t FirstHigh = 0xD800;
inline constexpr char32_t FirstLow = 0xDC00;
inline constexpr char32_t FirstPaired = 0x10000;

constexpr bool IsHigh(char32_t nUnit) {
    return (nUnit & ~HalfMask) == FirstHigh;
}

constexpr bool IsLow(char32_t nUnit) {
    return (nUnit & ~HalfMask) == FirstLow;
}

constexpr char32_t Join(char32_t nHigh, char32_t nLow) {
    return FirstPaired + ((nHigh & HalfMask) << HalfBits | (nLow & HalfMask));
}

/// The one or two units of a character.
inline std::u16string UnitsOf(char32_t nCharacter) {
    if (nCharacter < FirstPaired)
        return {static_cast<char16_t>(nCharacter)};
    const char32_t offset = nCharacter - FirstPaired;
    return {static_cast<char16_t>(FirstHigh | offset >> HalfBits),
            static_cast<char16_t>(FirstLow | (offset & HalfMask))};
}

} // namespace Orvane::Core::Utf16
