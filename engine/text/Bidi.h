#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

/// The order in which a text that mixes left-to-right and right-to-left scripts is drawn.
namespace Orvane::Bidi {

struct Paragraph {
    /// Of each character: even reads from the left, odd from the right.
    std::vector<std::uint8_t> Levels;
    /// The paragraph's own: that of its first letter that has a direction, and from the left when none has.
    std::uint8_t Level = 0;
};

/// The embedding levels of a paragraph's characters.
Paragraph Levels(std::u32string_view rParagraph);

/// The order from left to right in which to draw the runs of a line, as indices into rLevels, the runs' levels in
/// the order in which they are read.
std::vector<size_t> VisualOrder(std::span<const std::uint8_t> rLevels);

} // namespace Orvane::Bidi
