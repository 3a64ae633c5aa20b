#pragma once

#include <string_view>

namespace Orvane::Utf8 {

inline constexpr char32_t Replacement = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed byte is taken alone and gives Replacement.
char32_t TakeFirst(std::string_view& rText);

} // namespace Orvane::Utf8
