#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Core::TextTool {

constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

/// The text without any of `rCharacters` at either end.
std::string_view Trim(std::string_view rText, std::string_view rCharacters = WhiteSpace);

/// The parts between the separators, empty ones included; so there is always at least one.
std::vector<std::string_view> Split(std::string_view rText, char nSeparator);

/// Lowers the ASCII letters, whatever the locale.
std::string ToLower(std::string_view rText);

/// Compares ASCII letters without regard to case, whatever the locale.
bool EqualsIgnoreCase(std::string_view rLeft, std::string_view rRight);

} // namespace Orvane::Core::TextTool
