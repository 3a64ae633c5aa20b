#pragma once

#include "engine/text/TextSettings.h"

#include <string_view>
#include <vector>

namespace Orvane {

struct Letter {
    char32_t Code;
    Color Tint;
    float Advance; ///< in ems
};

/// Decodes a text and obeys its mark-up. Of the control characters only the line feed stays; a tab becomes a space.
/// Joiners, selectors and direction marks, which draw nothing of their own, are left out, and Arabic letters take their
/// joined forms.
std::vector<Letter> ReadLetters(std::string_view rText, const TextSettings& rSettings, Font& rFont);

} // namespace Orvane
