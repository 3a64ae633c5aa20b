/*
 * Puts a line's letters in the order in which they are drawn from left to right, using a simple
 * direction per character instead of embedding levels. Letters are grouped with their marks, the
 * groups are turned by direction, and vowel signs are moved last, on the finished order.
 */
#include "engine/text/DrawingOrder.h"

#include "engine/text/Characters.h"
#include "engine/text/VowelSigns.h"

#include <algorithm>

namespace Orvane {
namespace {

enum class Direction { Neutral, LeftToRight, RightToLeft };

Direction DirectionOf(char32_t nCode) {
    if ((nCode >= 0x0590 && nCode <= 0x08FF) || (nCode >= 0xFB1D && nCode <= 0xFDFF) ||
        (nCode >= 0xFE70 && nCode <= 0xFEFF))
        return Direction::RightToLeft;
    // Setting bit 0x20 folds capitals onto small letters: 0x41 becomes 0x61. Digits count as
    // left-to-right, so a number keeps its order inside right-to-left text.
    const bool isAsciiSign =
        nCode < 0x80 && !(nCode >= U'0' && nCode <= U'9') && !((nCode | 0x20) >= U'a' && (nCode | 0x20) <= U'z');
    // Spaces, punctuation, symbols and emoji take the direction of what surrounds them.
    if (isAsciiSign || (nCode >= 0x80 && nCode <= 0xBF) || (nCode >= 0x2000 && nCode <= 0x2BFF) ||
        (nCode >= 0x3000 && nCode <= 0x303F) || nCode >= 0x1F000)
        return Direction::Neutral;
    return Direction::LeftToRight;
}

Direction Opposite(Direction nWay) {
    return nWay == Direction::LeftToRight ? Direction::RightToLeft : Direction::LeftToRight;
}

/// A letter and the marks on it.
struct Cluster {
    std::span<const Letter> Letters;
    Direction Way;
};

/// Turns round each run that starts and ends with a cluster of that direction and has only neutral ones between.
void TurnRuns(std::vector<Cluster>& rClusters, Direction nWay) {
    // In a left-to-right line, the clusters a, R1, space, R2, !, b become a, R2, space, R1, !, b:
    // the run ends at the last cluster of its direction, so the sign after it stays put.
    for (auto start = rClusters.begin(); start != rClusters.end(); ++start) {
        if (start->Way != nWay)
            continue;
        auto end = start;
        for (auto next = start + 1; next != rClusters.end() && next->Way != Opposite(nWay); ++next)
            if (next->Way == nWay)
                end = next;
        std::reverse(start, end + 1);
        start = end;
    }
}

} // namespace

// The pointers lead into rLine, so its letters must outlive the result.
std::vector<const Letter*> InDrawingOrder(std::span<const Letter> rLine) {
    std::vector<const Letter*> letters;
    letters.reserve(rLine.size());
    const auto isReordered = [](const Letter& rLetter) {
        return DirectionOf(rLetter.Code) == Direction::RightToLeft || VowelSigns::IsDrawnFirst(rLetter.Code);
    };
    if (std::ranges::none_of(rLine, isReordered)) {
        for (const Letter& letter : rLine)
            letters.push_back(&letter);
        return letters;
    }
    std::vector<Cluster> clusters;
    for (size_t start = 0, end = 0; start < rLine.size(); start = end) {
        end = start + 1;
        // Marks move with their letter and still follow it after a turn.
        while (end < rLine.size() && Characters::IsMark(rLine[end].Code))
            ++end;
        clusters.push_back({rLine.subspan(start, end - start), DirectionOf(rLine[start].Code)});
    }
    const auto firstStrong =
        std::ranges::find_if(clusters, [](const Cluster& rCluster) { return rCluster.Way != Direction::Neutral; });
    // The first cluster with a direction decides for the whole line; without one, nothing turns.
    if (firstStrong != clusters.end() && firstStrong->Way == Direction::RightToLeft) {
        // Reversing the line also reverses its left-to-right runs, which are then turned back: R1,
        // R2, a, b becomes b, a, R2, R1 and then a, b, R2, R1.
        std::ranges::reverse(clusters);
        TurnRuns(clusters, Direction::LeftToRight);
    } else {
        TurnRuns(clusters, Direction::RightToLeft);
    }
    for (const Cluster& cluster : clusters)
        for (const Letter& letter : cluster.Letters)
            letters.push_back(&letter);
    VowelSigns::PutBeforeTheirSyllables(letters);
    return letters;
}

} // namespace Orvane
