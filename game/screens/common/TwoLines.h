#pragma once

#include <string>
#include <string_view>

namespace Game {

/// One text above the other. A backslash and an "n" in either, as a table may hold them, break the line too.
inline std::string TwoLines(const std::string& rUpper, const std::string& rLower) {
    constexpr std::string_view EscapedBreak = "\\n";
    std::string text = rUpper + "\n" + rLower;
    for (auto at = text.find(EscapedBreak); at != std::string::npos; at = text.find(EscapedBreak, at))
        text.replace(at, EscapedBreak.size(), "\n");
    return text;
}

} // namespace Game
