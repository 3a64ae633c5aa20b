#include "engine/text/Letters.h"

#include "engine/base/Utf8.h"
#include "engine/render/Color32.h"
#include "engine/text/ArabicJoining.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <charconv>

namespace Orvane {
namespace {

constexpr std::string_view ColorTag = "<color=#";
constexpr std::string_view ColorEndTag = "</color>";
constexpr size_t ColorDigits = 6;
constexpr int Hexadecimal = 16;

/// Takes a tag off the front of the text, if one is there, and applies it to the stack of tints.
bool TakeTag(std::string_view& rText, std::vector<Color>& rTints) {
    if (rText.starts_with(ColorEndTag) && rTints.size() > 1) {
        rTints.pop_back();
        rText.remove_prefix(ColorEndTag.size());
        return true;
    }
    const size_t end = ColorTag.size() + ColorDigits;
    if (!rText.starts_with(ColorTag) || rText.find('>') != end)
        return false;
    unsigned rgb = 0;
    if (std::from_chars(&rText[ColorTag.size()], &rText[end], rgb, Hexadecimal).ptr != &rText[end])
        return false;
    const Color32 tint{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    rTints.push_back(tint.ToColor().WithAlpha(rTints.front().A));
    rText.remove_prefix(end + 1);
    return true;
}

/// Marks that only steer how neighbours join, turn or look, such as the joiner inside an emoji sequence or the selector
/// after a heart. No font need draw them, and one that does shows a box.
bool IsInvisible(char32_t nCode) {
    constexpr std::pair<char32_t, char32_t> Ranges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F}, {0x061C, 0x061C}, {0x180B, 0x180F}, {0x200B, 0x200F},
        {0x202A, 0x202E}, {0x2060, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xE0000, 0xE0FFF},
    };
    return std::ranges::any_of(Ranges,
                               [nCode](const auto& rRange) { return nCode >= rRange.first && nCode <= rRange.second; });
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
        if (code == U'\n' || (code >= U' ' && !IsInvisible(code)))
            letters.push_back({code, tints.back(), 0});
    }
    JoinArabic(letters);
    for (Letter& letter : letters)
        if (letter.Code != U'\n')
            letter.Advance = rFont.Advance(letter.Code);
    return letters;
}

} // namespace Orvane
