#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Where a text may be divided, by the rules of its scripts and, for those written without spaces between words, such
/// as Thai, by their dictionaries.
namespace Orvane::Breaks {

enum : std::uint8_t {
    /// A character as a reader sees it starts here: a letter with its marks, or an emoji with its joiners and tones.
    ClusterStart = 1,
    /// A line may start here.
    LineStart = 2,
};

/// For each character, which of those starts there; the first character starts a cluster and no line.
std::vector<std::uint8_t> Of(std::u32string_view rText);

} // namespace Orvane::Breaks
