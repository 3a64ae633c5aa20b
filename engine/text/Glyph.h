#pragma once

#include "engine/render/Bitmap.h"

#include <compare>
#include <cstdint>

namespace Orvane {

/// Which picture of a glyph is wanted. Lengths are in quarter pixels, so that near sizes share their pictures.
struct GlyphKey {
    static constexpr int StepsPerPixel = 4;

    std::uint16_t Face = 0;  ///< which of its font's files
    std::uint32_t Index = 0; ///< in that file
    int Size = 0;
    int Outline = 0; ///< how far the shape is grown on every side
    int Shift = 0;   ///< how far right of a pixel's edge the pen stands
    bool IsBold = false;
    bool IsItalic = false;

    auto operator<=>(const GlyphKey&) const = default;
};

/// A glyph drawn in white, for a tint to colour, or in its own colours, as an emoji.
struct GlyphPicture {
    Bitmap Pixels;
    glm::ivec2 Corner{0}; ///< its bottom left, in pixels from the pen
    bool IsColored = false;
};

/// A glyph in the font's texture.
struct Glyph {
    Rect Area; ///< in pixels from the pen; empty for a blank
    Rect Uv;
    bool IsColored = false;
};

} // namespace Orvane
