/*
 * Trims, splits and compares text without regard to locale. Trim and Split give views into the
 * caller's characters, which must outlive the results, while ToLower makes a new string.
 */
#include "core/util/TextTool.h"

namespace Orvane::Core::TextTool {

std::string_view Trim(std::string_view rText, std::string_view rCharacters) {
    const std::size_t first = rText.find_first_not_of(rCharacters);
    if (first == std::string_view::npos)
        return {};
    // Some character is known to remain, so the second search succeeds: " ab " gives 1 and 2,
    // hence a length of 2.
    return rText.substr(first, rText.find_last_not_of(rCharacters) - first + 1);
}

std::vector<std::string_view> Split(std::string_view rText, char nSeparator) {
    std::vector<std::string_view> parts;
    for (std::size_t end; (end = rText.find(nSeparator)) != std::string_view::npos; rText.remove_prefix(end + 1))
        parts.push_back(rText.substr(0, end));
    // What follows the last separator, even if empty: "a,,b," gives "a", "", "b" and "".
    parts.push_back(rText);
    return parts;
}

std::string ToLower(std::string_view rText) {
    std::string lower(rText);
    for (char& character : lower)
        if (character >= 'A' && character <= 'Z')
            character = static_cast<char>(character - 'A' + 'a');
    return lower;
}

bool EqualsIgnoreCase(std::string_view rLeft, std::string_view rRight) {
    return ToLower(rLeft) == ToLower(rRight);
}

} // namespace Orvane::Core::TextTool
