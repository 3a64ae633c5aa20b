#pragma once

#include "engine/base/Maths.h"
#include "engine/base/Ptr.h"
#include "engine/render/Color32.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvane {

class Font;

/// The smallest piece of a text, which is measured, tinted, cut and wrapped whole: a character as a reader sees it (a
/// letter with its marks, an emoji with its joiners and tones, a flag), joined with its neighbours wherever the font
/// draws them as one, as in the conjuncts of the scripts of India.
struct TextCluster {
    std::uint32_t FirstCode = 0; ///< its first character in the text
    float Advance = 0;           ///< in ems
    std::optional<Color32> Tint; ///< mark-up's, without its alpha, which is the text's
    std::uint8_t Level = 0;      ///< its embedding level: odd reads from the right
    std::uint8_t ParagraphLevel = 0;
    bool StartsLine = false; ///< whether a line may start with it
    bool IsSpace = false;
    bool IsLineFeed = false;
};

struct ShapedGlyph {
    std::uint32_t Index = 0; ///< in its file
    std::uint16_t Face = 0;  ///< which of its font's files
    std::uint32_t Cluster = 0;
    Vec2 Offset{0}; ///< from the pen, in ems
    float Advance = 0;
};

/// Glyphs of one direction, script and file, from left to right, and the clusters that they draw.
struct GlyphRun {
    std::uint32_t FirstGlyph = 0;
    std::uint32_t EndGlyph = 0;
    std::uint32_t FirstCluster = 0;
    std::uint32_t EndCluster = 0;
    std::uint8_t Level = 0;
};

/// A text shaped with its font's files. It measures in ems, so one shaping serves every size.
class ShapedText {
public:
    /// The same one for the same text while it is in use or among the last shaped. Throws IoError.
    static Ptr<const ShapedText> Of(std::string_view rText, const Ptr<Font>& rFont, bool bRichText);
    /// Throws IoError when a file that the text needs cannot be read.
    ShapedText(std::string_view rText, Font& rFont, bool bRichText);

    std::u32string Codes;
    std::vector<TextCluster> Clusters; ///< in the order in which they are read
    std::vector<ShapedGlyph> Glyphs;
    std::vector<GlyphRun> Runs; ///< in the order in which they are read
};

} // namespace Orvane
