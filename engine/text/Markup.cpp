#include "engine/text/Markup.h"

#include "engine/base/Utf8.h"
#include "engine/render/Color32.h"

#include <charconv>

namespace Orvane {
namespace {

constexpr std::string_view ColorTag = "<color=#";
constexpr std::string_view ColorEndTag = "</color>";
constexpr size_t ColorDigits = 6;
constexpr int Hexadecimal = 16;

/// Takes a tag off the front of the text, if one is there, and applies it to the stack of tints.
bool TakeTag(std::string_view& rText, std::vector<Color32>& rTints) {
    if (rText.starts_with(ColorEndTag) && !rTints.empty()) {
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
    rTints.push_back(Color32{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)});
    rText.remove_prefix(end + 1);
    return true;
}

} // namespace

MarkedText ReadMarkup(std::string_view rText, bool bRichText) {
    MarkedText marked;
    marked.Codes.reserve(rText.size());
    std::vector<Color32> tints;
    while (!rText.empty()) {
        if (bRichText && TakeTag(rText, tints))
            continue;
        char32_t code = Utf8::TakeFirst(rText);
        if (code == U'\t')
            code = U' ';
        // Halves of UTF-16 pairs and numbers past Unicode's last are no characters either.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)
            code = Utf8::Replacement;
        if (code != U'\n' && code < U' ')
            continue;
        marked.Codes += code;
        marked.Tints.push_back(tints.empty() ? std::nullopt : std::optional(tints.back()));
    }
    return marked;
}

} // namespace Orvane
