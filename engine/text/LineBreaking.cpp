#include "engine/text/LineBreaking.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace Orvane {
namespace {

/// A box made exactly as wide as its text must not wrap it because of rounding.
constexpr float WidthTolerance = 1e-3f;

/// Clusters [nFirst, nEnd) without the spaces at their end.
TextLine Measured(std::span<const TextCluster> rClusters, size_t nFirst, size_t nEnd, bool bSplitsWord = false) {
    while (nEnd > nFirst && rClusters[nEnd - 1].IsSpace)
        --nEnd;
    TextLine line{.First = nFirst, .End = nEnd, .SplitsWord = bSplitsWord};
    for (size_t index = nFirst; index < nEnd; ++index)
        line.Width += rClusters[index].Advance;
    return line;
}

/// Takes as much of a paragraph, from rStart to nEnd, as fits a line, and at least one cluster.
TextLine TakeLine(std::span<const TextCluster> rClusters, size_t& rStart, size_t nEnd, float fWidth) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t index = rStart; index < nEnd; ++index) {
        const TextCluster& cluster = rClusters[index];
        if (index > rStart && cluster.StartsLine)
            lastBreak = index;
        width += cluster.Advance;
        if (width > fWidth + WidthTolerance && index > rStart && !cluster.IsSpace) {
            const size_t first = std::exchange(rStart, lastBreak > 0 ? lastBreak : index);
            return Measured(rClusters, first, rStart, lastBreak == 0);
        }
    }
    return Measured(rClusters, std::exchange(rStart, nEnd), nEnd);
}

} // namespace

std::vector<TextLine> BreakLines(std::span<const TextCluster> rClusters, float fWidth) {
    std::vector<TextLine> lines;
    for (size_t start = 0;;) {
        const size_t end =
            std::find_if(rClusters.begin() + start, rClusters.end(), std::mem_fn(&TextCluster::IsLineFeed)) -
            rClusters.begin();
        do {
            lines.push_back(TakeLine(rClusters, start, end, fWidth));
        } while (start < end);
        if (end == rClusters.size())
            return lines;
        start = end + 1;
    }
}

} // namespace Orvane
