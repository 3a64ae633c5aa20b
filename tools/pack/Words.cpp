/*
 * Cuts a text by jumping from separators to other letters and back, so that a run of separators
 * leaves no empty piece.
 */
#include "tools/pack/Words.h"

namespace Orvane::Pack {

std::vector<std::string> Split(std::string_view rText, std::string_view rSeparators) {
    std::vector<std::string> pieces;
    for (std::size_t start = rText.find_first_not_of(rSeparators); start != std::string_view::npos;) {
        const std::size_t end = rText.find_first_of(rSeparators, start);
        pieces.emplace_back(rText.substr(start, end - start));
        // After the last piece `end` is npos, and searching from there ends the loop.
        start = rText.find_first_not_of(rSeparators, end);
    }
    return pieces;
}

} // namespace Orvane::Pack
