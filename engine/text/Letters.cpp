/*
 * Turns a string into letters with tint and width. ReadLetters takes tags and characters off the
 * front of the text until it is empty, with a stack of tints whose last entry colours the next
 * letter. Arabic joining and then measuring follow over the whole list.
 */
#include "engine/text/Letters.h"

#include "engine/base/Utf8.h"
#include "engine/render/Color32.h"
#include "engine/text/ArabicJoining.h"
#include "engine/text/Characters.h"
#include "engine/text/Font.h"
#include "engine/text/VowelSigns.h"

#include <charconv>

namespace Orvane {
namespace {

constexpr std::string_view ColorTag = "<color=#";
constexpr std::string_view ColorEndTag = "</color>";
constexpr size_t ColorDigits = 6;
constexpr int Hexadecimal = 16;

/// Takes a tag off the front of the text, if one is there, and applies it to the stack of tints.
bool TakeTag(std::string_view& rText, std::vector<Color>& rTints) {
    // The bottom tint is the text's own and is never popped; an end tag with nothing to close is
    // read as ordinary text.
    if (rText.starts_with(ColorEndTag) && rTints.size() > 1) {
        rTints.pop_back();
        rText.remove_prefix(ColorEndTag.size());
        return true;
    }
    const size_t end = ColorTag.size() + ColorDigits;
    // The first '>' must stand right after six characters, at index 14.
    if (!rText.starts_with(ColorTag) || rText.find('>') != end)
        return false;
    unsigned rgb = 0;
    // Parsing stops early at anything but a hexadecimal digit, and the tag then stays as text.
    if (std::from_chars(&rText[ColorTag.size()], &rText[end], rgb, Hexadecimal).ptr != &rText[end])
        return false;
    // For ff8000 this gives 255, 128 and 0, as each cast keeps the low eight bits.
    const Color32 tint{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    rTints.push_back(tint.ToColor().WithAlpha(rTints.front().A));
    rText.remove_prefix(end + 1);
    return true;
}

} // namespace

std::vector<Letter> ReadLetters(std::string_view rText, const TextSettings& rSettings, Font& rFont) {
    std::vector<Letter> letters;
    letters.reserve(rText.size());
    std::vector<Color> tints{rSettings.Tint};
    while (!rText.empty()) {
        if (rSettings.RichText && TakeTag(rText, tints))
            continue;
        char32_t code = Utf8::TakeFirst(rText);
        if (code == U'\t')
            code = U' ';
        if (code == U'\n' || (code >= U' ' && !Characters::IsInvisible(code)))
            for (const char32_t part : VowelSigns::Parts(code))
                letters.push_back({part, tints.back(), 0});
    }
    // Before the widths, since joining changes the codes that are measured; line feeds keep a
    // width of 0.
    JoinArabic(letters);
    for (Letter& letter : letters)
        if (letter.Code != U'\n')
            letter.Advance = rFont.Advance(letter.Code);
    return letters;
}

} // namespace Orvane
