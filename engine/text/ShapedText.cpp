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

} // namespace

ShapedText::ShapedText(std::string_view rText, Font& rFont, bool bRichText) {
    MarkedText marked = ReadMarkup(rText, bRichText);
    Codes = std::move(marked.Codes);
    const auto length = static_cast<std::uint32_t>(Codes.size());
    const std::vector<std::uint8_t> breaks = Breaks::Of(Codes);

    // Where a cluster may start as the fonts have it: at each item and at each of the shaper's clusters.
    std::vector<bool> isShaperCluster(length, true);
    std::vector<std::uint8_t> levels(length);
    std::vector<std::uint8_t> paragraphLevels(length);
    std::vector<Item> items;
    for (std::uint32_t start = 0; start <= length;) {
        const auto end = static_cast<std::uint32_t>(std::min<size_t>(Codes.find(U'\n', start), length));
        const Bidi::Paragraph paragraph = Bidi::Levels(std::u32string_view(Codes).substr(start, end - start));
        std::ranges::copy(paragraph.Levels, levels.begin() + start);
        std::fill(paragraphLevels.begin() + start, paragraphLevels.begin() + std::min(end + 1, length),
                  paragraph.Level);
        AddParagraph(Codes, start, end, breaks, paragraph, rFont, items);
        start = end + 1;
    }

    const std::unique_ptr<hb_buffer_t, void (*)(hb_buffer_t*)> buffer(hb_buffer_create(), hb_buffer_destroy);
    std::vector<std::uint32_t> glyphCodes;
    for (const Item& item : items) {
        hb_buffer_clear_contents(buffer.get());
        hb_buffer_add_utf32(buffer.get(), reinterpret_cast<const std::uint32_t*>(Codes.data()),
                            static_cast<int>(length), item.Start, static_cast<int>(item.End - item.Start));
        hb_buffer_set_direction(buffer.get(), item.Level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
        hb_buffer_set_script(buffer.get(), item.Script);
        hb_buffer_set_language(buffer.get(), hb_language_get_default());
        hb_buffer_set_flags(buffer.get(), hb_buffer_flags_t((item.StartsParagraph ? HB_BUFFER_FLAG_BOT : 0) |
                                                            (item.EndsParagraph ? HB_BUFFER_FLAG_EOT : 0)));
        const FontFace& face = rFont.Face(item.Face);
        hb_shape(face.Shaper(), buffer.get(), nullptr, 0);

        unsigned count = 0;
        const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
        std::fill(isShaperCluster.begin() + item.Start + 1, isShaperCluster.begin() + item.End, false);
        Runs.push_back({.FirstGlyph = static_cast<std::uint32_t>(Glyphs.size()),
                        .EndGlyph = static_cast<std::uint32_t>(Glyphs.size() + count),
                        .Level = item.Level});
        for (unsigned index = 0; index < count; ++index) {
            const hb_glyph_position_t& position = positions[index];
            isShaperCluster[infos[index].cluster] = true;
            glyphCodes.push_back(infos[index].cluster);
            Glyphs.push_back({.Index = infos[index].codepoint,
                              .Face = item.Face,
                              .Offset = {face.InEms(position.x_offset), face.InEms(position.y_offset)},
                              .Advance = face.InEms(position.x_advance)});
        }
    }

    std::vector<std::uint32_t> clusterOf(length);
    for (std::uint32_t code = 0; code < length; ++code) {
        if (code == 0 || ((breaks[code] & Breaks::ClusterStart) && isShaperCluster[code])) {
            const bool isAlone = code + 1 == length || (breaks[code + 1] & Breaks::ClusterStart);
            Clusters.push_back({.FirstCode = code,
                                .Tint = marked.Tints[code],
                                .Level = levels[code],
                                .ParagraphLevel = paragraphLevels[code],
                                .StartsLine = (breaks[code] & Breaks::LineStart) != 0,
                                .IsSpace = isAlone && u_charType(Codes[code]) == U_SPACE_SEPARATOR,
                                .IsLineFeed = Codes[code] == U'\n'});
        }
        clusterOf[code] = static_cast<std::uint32_t>(Clusters.size() - 1);
    }
    for (size_t index = 0; index < Glyphs.size(); ++index) {
        ShapedGlyph& glyph = Glyphs[index];
        glyph.Cluster = clusterOf[glyphCodes[index]];
        Clusters[glyph.Cluster].Advance += glyph.Advance;
    }
    for (size_t index = 0; index < Runs.size(); ++index) {
        Runs[index].FirstCluster = clusterOf[items[index].Start];
        Runs[index].EndCluster = clusterOf[items[index].End - 1] + 1;
    }
}

} // namespace Orvane
