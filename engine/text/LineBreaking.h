#pragma once

#include "engine/text/Letters.h"

#include <span>

namespace Orvane {

struct TextLine {
    std::span<const Letter> Letters;
    float Width = 0; ///< in ems
    /// The line ends inside a word that is longer than a line.
    bool SplitsWord = false;
};

/// At least one line. Lines end at line feeds and, to stay within fWidth ems, at spaces (which are dropped), after
/// hyphens and between the characters of scripts that use no spaces.
std::vector<TextLine> BreakLines(std::span<const Letter> rLetters, float fWidth);

} // namespace Orvane
