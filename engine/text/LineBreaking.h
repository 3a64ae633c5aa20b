#pragma once

#include "engine/text/ShapedText.h"

#include <span>

namespace Orvane {

/// Clusters [First, End) of a text.
struct TextLine {
    size_t First = 0;
    size_t End = 0;
    float Width = 0; ///< in ems
    /// The line ends inside a word that is longer than a line.
    bool SplitsWord = false;
};

/// At least one line. Lines end at line feeds and, to stay within fWidth ems, where a reader may start a new line:
/// after spaces (which are dropped), after hyphens, between the words of Thai and between the characters of Chinese and
/// Japanese; a word longer than a line is split between clusters.
std::vector<TextLine> BreakLines(std::span<const TextCluster> rClusters, float fWidth);

} // namespace Orvane
