#include "engine/text/ShapedText.h"

#include "engine/text/Bidi.h"
#include "engine/text/Breaks.h"
#include "engine/text/Font.h"
#include "engine/text/Markup.h"

#include <hb.h>
#include <memory>
#include <unicode/uchar.h>

namespace Orvane {
namespace {

/// Characters that are shaped together: one file draws them, in one direction and script.
struct Item {
    std::uint32_t Start = 0;
    std::uint32_t End = 0;
    std::uint16_t Face = 0;
    std::uint8_t Level = 0;
    hb_script_t Script = HB_SCRIPT_COMMON;
    bool StartsParagraph = false;
    bool EndsParagraph = false;
};

/// Of a reader's character: that of its first letter with a script of its own. Spaces, digits, punctuation and emoji
/// have none.
hb_script_t ScriptOf(std::u32string_view rCluster) {
    for (const char32_t code : rCluster) {
        const hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), code);
        if (script != HB_SCRIPT_COMMON && script != HB_SCRIPT_INHERITED && script != HB_SCRIPT_UNKNOWN)
            return script;
    }
    return HB_SCRIPT_COMMON;
}

/// Those without a script take the one before them, or the first one after them at the paragraph's start.
void GiveScripts(std::span<Item> rParagraph) {
    hb_script_t last = HB_SCRIPT_COMMON;
    for (Item& item : rParagraph)
        last = item.Script = item.Script == HB_SCRIPT_COMMON ? last : item.Script;
    for (auto item = rParagraph.rbegin(); item != rParagraph.rend(); ++item)
        last = item->Script = item->Script == HB_SCRIPT_COMMON ? last : item->Script;
}

/// Appends to rItems the paragraph's reader's characters, each with its file, merging neighbours that are shaped
/// together.
void AddParagraph(std::u32string_view rCodes, std::uint32_t nStart, std::uint32_t nEnd,
                  const std::vector<std::uint8_t>& rBreaks, const Bidi::Paragraph& rLevels, Font& rFont,
                  std::vector<Item>& rItems) {
    std::vector<Item> characters;
    for (std::uint32_t start = nStart, end = nStart; start < nEnd; start = end) {
        end = start + 1;
        while (end < nEnd && !(rBreaks[end] & Breaks::ClusterStart))
            ++end;
        const std::u32string_view cluster = rCodes.substr(start, end - start);
        characters.push_back({start, end, rFont.FaceFor(cluster), rLevels.Levels[start - nStart], ScriptOf(cluster)});
    }
    GiveScripts(characters);
    const size_t first = rItems.size();
    for (const Item& character : characters) {
        Item* last = rItems.size() > first ? &rItems.back() : nullptr;
        if (last && last->Face == character.Face && last->Level == character.Level && last->Script == character.Script)
            last->End = character.End;
        else
            rItems.push_back(character);
    }
    if (rItems.size() > first) {
        rItems[first].StartsParagraph = true;
        rItems.back().EndsParagraph = true;
    }
}

/// Of each character.
struct Directions {
    std::vector<std::uint8_t> Levels;
    std::vector<std::uint8_t> ParagraphLevels;
};

std::vector<Item> Itemize(std::u32string_view rCodes, const std::vector<std::uint8_t>& rBreaks, Font& rFont,
                          Directions& rDirections) {
    const auto length = static_cast<std::uint32_t>(rCodes.size());
    rDirections.Levels.resize(length);
    rDirections.ParagraphLevels.resize(length);
    std::vector<Item> items;
    for (std::uint32_t start = 0; start <= length;) {
        const auto end = static_cast<std::uint32_t>(std::min<size_t>(rCodes.find(U'\n', start), length));
        const Bidi::Paragraph paragraph = Bidi::Levels(rCodes.substr(start, end - start));
        std::ranges::copy(paragraph.Levels, rDirections.Levels.begin() + start);
        // The line feed that ends the paragraph too.
        std::fill(rDirections.ParagraphLevels.begin() + start,
                  rDirections.ParagraphLevels.begin() + std::min(end + 1, length), paragraph.Level);
        AddParagraph(rCodes, start, end, rBreaks, paragraph, rFont, items);
        start = end + 1;
    }
    return items;
}

/// Appends the item's glyphs to rText, each for now with the character that starts its cluster, and their run, for now
/// with its characters.
void Shape(const Item& rItem, Font& rFont, hb_buffer_t* rBuffer, ShapedText& rText) {
    hb_buffer_clear_contents(rBuffer);
    hb_buffer_add_utf32(rBuffer, reinterpret_cast<const std::uint32_t*>(rText.Codes.data()),
                        static_cast<int>(rText.Codes.size()), rItem.Start, static_cast<int>(rItem.End - rItem.Start));
    hb_buffer_set_direction(rBuffer, rItem.Level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_set_script(rBuffer, rItem.Script);
    hb_buffer_set_language(rBuffer, hb_language_get_default());
    hb_buffer_set_flags(rBuffer, hb_buffer_flags_t((rItem.StartsParagraph ? HB_BUFFER_FLAG_BOT : 0) |
                                                   (rItem.EndsParagraph ? HB_BUFFER_FLAG_EOT : 0)));
    const FontFace& face = rFont.Face(rItem.Face);
    hb_shape(face.Shaper(), rBuffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(rBuffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(rBuffer, &count);
    rText.Runs.push_back({.FirstGlyph = static_cast<std::uint32_t>(rText.Glyphs.size()),
                          .EndGlyph = static_cast<std::uint32_t>(rText.Glyphs.size() + count),
                          .FirstCluster = rItem.Start,
                          .EndCluster = rItem.End,
                          .Level = rItem.Level});
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        rText.Glyphs.push_back({.Index = infos[index].codepoint,
                                .Face = rItem.Face,
                                .Cluster = infos[index].cluster,
                                .Offset = {face.InEms(position.x_offset), face.InEms(position.y_offset)},
                                .Advance = face.InEms(position.x_advance)});
    }
}

/// Whether a cluster may start at each character as the fonts have it: outside the shaped runs, at the start of each
/// and at each of the shaper's clusters, which join the characters that a glyph draws together.
std::vector<bool> ShaperClusterStarts(const ShapedText& rText) {
    std::vector<bool> starts(rText.Codes.size(), true);
    for (const GlyphRun& run : rText.Runs) {
        std::fill(starts.begin() + run.FirstCluster + 1, starts.begin() + run.EndCluster, false);
        for (std::uint32_t glyph = run.FirstGlyph; glyph < run.EndGlyph; ++glyph)
            starts[rText.Glyphs[glyph].Cluster] = true;
    }
    return starts;
}

} // namespace

ShapedText::ShapedText(std::string_view rText, Font& rFont, bool bRichText) {
    MarkedText marked = ReadMarkup(rText, bRichText);
    Codes = std::move(marked.Codes);
    const std::vector<std::uint8_t> breaks = Breaks::Of(Codes);
    Directions directions;
    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    for (const Item& item : Itemize(Codes, breaks, rFont, directions))
        Shape(item, rFont, buffer.get(), *this);

    const std::vector<bool> isShaperStart = ShaperClusterStarts(*this);
    std::vector<std::uint32_t> clusterOf(Codes.size());
    for (std::uint32_t code = 0; code < Codes.size(); ++code) {
        if (code == 0 || ((breaks[code] & Breaks::ClusterStart) && isShaperStart[code])) {
            const bool isAlone = code + 1 == Codes.size() || (breaks[code + 1] & Breaks::ClusterStart);
            Clusters.push_back({.FirstCode = code,
                                .Tint = marked.Tints[code],
                                .Level = directions.Levels[code],
                                .ParagraphLevel = directions.ParagraphLevels[code],
                                .StartsLine = (breaks[code] & Breaks::LineStart) != 0,
                                .IsSpace = isAlone && u_charType(Codes[code]) == U_SPACE_SEPARATOR,
                                .IsLineFeed = Codes[code] == U'\n'});
        }
        clusterOf[code] = static_cast<std::uint32_t>(Clusters.size() - 1);
    }
    for (ShapedGlyph& glyph : Glyphs) {
        glyph.Cluster = clusterOf[glyph.Cluster];
        Clusters[glyph.Cluster].Advance += glyph.Advance;
    }
    for (GlyphRun& run : Runs) {
        run.FirstCluster = clusterOf[run.FirstCluster];
        run.EndCluster = clusterOf[run.EndCluster - 1] + 1;
    }
    // It is kept while it is in use, and among the last shaped.
    Codes.shrink_to_fit();
    Clusters.shrink_to_fit();
    Glyphs.shrink_to_fit();
    Runs.shrink_to_fit();
}

} // namespace Orvane
