/*
 * Finds embedding levels with FriBidi and turns the levels of a line's runs into a drawing order.
 * The two steps share no state; the caller cuts the line into runs in between.
 */
#include "engine/text/Bidi.h"

#include <algorithm>
#include <fribidi.h>
#include <numeric>

namespace Orvane::Bidi {

Paragraph Levels(std::u32string_view rParagraph) {
    const auto length = static_cast<FriBidiStrIndex>(rParagraph.size());
    const auto* codes = reinterpret_cast<const FriBidiChar*>(rParagraph.data());
    std::vector<FriBidiCharType> types(rParagraph.size());
    std::vector<FriBidiBracketType> brackets(rParagraph.size());
    std::vector<FriBidiLevel> levels(rParagraph.size());
    fribidi_get_bidi_types(codes, length, types.data());
    fribidi_get_bracket_types(codes, length, types.data(), brackets.data());
    // A neutral start lets FriBidi choose the direction from the text and write it back here.
    FriBidiParType direction = FRIBIDI_PAR_ON;
    // Zero means failure; the paragraph then counts as left-to-right throughout.
    if (fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &direction, levels.data()) == 0)
        return {std::vector<std::uint8_t>(rParagraph.size())};
    return {{levels.begin(), levels.end()}, static_cast<std::uint8_t>(FRIBIDI_DIR_TO_LEVEL(direction))};
}

std::vector<size_t> VisualOrder(std::span<const std::uint8_t> rLevels) {
    std::vector<size_t> order(rLevels.size());
    std::iota(order.begin(), order.end(), 0);
    if (rLevels.empty())
        return order;
    const auto [lowest, highest] = std::ranges::minmax(rLevels);
    // From the highest level down to the lowest odd one, each stretch of runs at that level or above turns round.
    for (int level = highest; level >= std::max(1, lowest | 1); --level) {
        for (auto start = order.begin(); start != order.end();) {
            const auto isAbove = [&](size_t nRun) { return rLevels[nRun] >= level; };
            start = std::find_if(start, order.end(), isAbove);
            const auto end = std::find_if_not(start, order.end(), isAbove);
            std::reverse(start, end);
            start = end;
        }
    }
    return order;
}

} // namespace Orvane::Bidi
