#include "engine/text/LineBreaking.h"

#include <utility>

namespace Orvane {
namespace {

/// A box made exactly as wide as its text must not wrap it because of rounding.
constexpr float WidthTolerance = 1e-3f;

bool IsWrittenWithoutSpaces(char32_t nCode) {
    return (nCode >= 0x2E80 && nCode <= 0x9FFF) || (nCode >= 0xFF00 && nCode <= 0xFFEF);
}

bool CanBreakBetween(char32_t nBefore, char32_t nAfter) {
    constexpr std::u32string_view NeverFirst = U" ,.!?:;)，。！？：；、）」』》";
    if (NeverFirst.find(nAfter) != std::u32string_view::npos)
        return nBefore == U' ' && nAfter != U' ';
    const bool isAfterHyphen = nBefore == U'-' && nAfter > U'9';
    return nBefore == U' ' || isAfterHyphen || IsWrittenWithoutSpaces(nBefore) || IsWrittenWithoutSpaces(nAfter);
}

TextLine Measured(std::span<const Letter> rLetters, bool bSplitsWord = false) {
    TextLine line{.Letters = rLetters, .SplitsWord = bSplitsWord};
    for (const Letter& letter : rLetters)
        line.Width += letter.Advance;
    return line;
}

std::span<const Letter> WithoutTrailingSpaces(std::span<const Letter> rLetters) {
    while (!rLetters.empty() && rLetters.back().Code == U' ')
        rLetters = rLetters.first(rLetters.size() - 1);
    return rLetters;
}

/// Takes as much of a paragraph as fits a line, and at least one letter.
TextLine TakeLine(std::span<const Letter>& rParagraph, float fWidth) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t index = 0; index < rParagraph.size(); ++index) {
        const Letter& letter = rParagraph[index];
        if (index > 0 && CanBreakBetween(rParagraph[index - 1].Code, letter.Code))
            lastBreak = index;
        width += letter.Advance;
        if (width > fWidth + WidthTolerance && index > 0 && letter.Code != U' ') {
            const auto taken = rParagraph.first(lastBreak > 0 ? lastBreak : index);
            rParagraph = rParagraph.subspan(taken.size());
            return Measured(WithoutTrailingSpaces(taken), lastBreak == 0);
        }
    }
    return Measured(std::exchange(rParagraph, {}));
}

} // namespace

std::vector<TextLine> BreakLines(std::span<const Letter> rLetters, float fWidth) {
    std::vector<TextLine> lines;
    for (auto start = rLetters.begin();;) {
        const auto end = std::ranges::find(start, rLetters.end(), U'\n', &Letter::Code);
        std::span<const Letter> paragraph(start, end);
        do {
            lines.push_back(TakeLine(paragraph, fWidth));
        } while (!paragraph.empty());
        if (end == rLetters.end())
            return lines;
        start = end + 1;
    }
}

} // namespace Orvane
