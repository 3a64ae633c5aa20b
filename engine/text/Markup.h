#pragma once

#include "engine/render/Color32.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

/// A text as characters, with the colour that mark-up gave each.
struct MarkedText {
    std::u32string Codes;
    /// One for each character: the colour of the tag around it, without alpha, for the text's own alpha holds; none
    /// outside tags, where the text's own tint holds.
    std::vector<std::optional<Color32>> Tints;
};

/// Decodes a text and, when bRichText is set, obeys its <color=#rrggbb> and </color>. Of the control characters only
/// the line feed stays; a tab becomes a space. Joiners, selectors and direction marks stay, for the shaping to read.
MarkedText ReadMarkup(std::string_view rText, bool bRichText);

} // namespace Orvane
