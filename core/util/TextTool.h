#pragma once

#include <string_view>

namespace Orvane::Core::TextTool {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// The text without any of `rCharacters` at either end.
std::string_view Trim(std::string_view rText, std::string_view rCharacters = WhiteSpace);

/// Compares ASCII letters without regard to case, whatever the locale.
bool EqualsIgnoreCase(std::string_view rLeft, std::string_view rRight);

} // namespace Orvane::Core::TextTool
