#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// All text in the program is UTF-8.
namespace Orvane::Utf8 {

/// Stands in for bytes that are no character.
inline constexpr char32_t Replacement = 0xFFFD;

void Append(std::string& rText, char32_t nCharacter);

/// The number of bytes of the character that starts with this byte; 1 for a byte that starts none.
std::size_t LengthOf(char nLeadByte);

/// Removes the first character from a text that is not empty, and gives it.
char32_t TakeFirst(std::string_view& rText);

std::u32string Decode(std::string_view rText);
std::string Encode(std::u32string_view rCharacters);

} // namespace Orvane::Utf8
