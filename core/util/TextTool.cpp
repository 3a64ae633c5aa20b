#include "core/util/TextTool.h"

#include <algorithm>

namespace Orvane::Core::TextTool {

std::string_view Trim(std::string_view rText, std::string_view rCharacters) {
    const std::size_t first = rText.find_first_not_of(rCharacters);
    if (first == std::string_view::npos)
        return {};
    return rText.substr(first, rText.find_last_not_of(rCharacters) - first + 1);
}

bool EqualsIgnoreCase(std::string_view rLeft, std::string_view rRight) {
    const auto upper = [](char nCharacter) {
        return nCharacter >= 'a' && nCharacter <= 'z' ? nCharacter - 'a' + 'A' : nCharacter;
    };
    return std::ranges::equal(rLeft, rRight, {}, upper, upper);
}

} // namespace Orvane::Core::TextTool
