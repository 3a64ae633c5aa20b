#include "engine/text/VowelSigns.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace Orvane::VowelSigns {
namespace {

using Range = std::pair<char32_t, char32_t>;

/// A script whose syllables may carry a sign drawn before them. A consonant may carry a dot or, in Myanmar, a medial
/// before the sign, and joins the consonant after it through the virama.
struct Script {
    std::array<Range, 2> Consonants;
    std::u32string_view OnConsonants;
    char32_t Virama;
    std::u32string_view SignsDrawnFirst;
};

constexpr Range None{0, 0};

constexpr Script Scripts[] = {
    {{{{0x0915, 0x0939}, {0x0958, 0x095F}}}, U"\u093C", 0x094D, U"\u093F"},             // Devanagari
    {{{{0x0995, 0x09B9}, {0x09DC, 0x09DF}}}, U"\u09BC", 0x09CD, U"\u09BF\u09C7\u09C8"}, // Bengali
    {{{{0x0A15, 0x0A39}, {0x0A59, 0x0A5E}}}, U"\u0A3C", 0x0A4D, U"\u0A3F"},             // Gurmukhi
    {{{{0x0A95, 0x0AB9}, None}}, U"\u0ABC", 0x0ACD, U"\u0ABF"},                         // Gujarati
    {{{{0x0B15, 0x0B39}, {0x0B5C, 0x0B5F}}}, U"\u0B3C", 0x0B4D, U"\u0B47"},             // Oriya
    {{{{0x0B95, 0x0BB9}, None}}, U"", 0x0BCD, U"\u0BC6\u0BC7\u0BC8"},                   // Tamil
    {{{{0x0D15, 0x0D3A}, None}}, U"", 0x0D4D, U"\u0D46\u0D47\u0D48"},                   // Malayalam
    {{{{0x0D9A, 0x0DC6}, None}}, U"", 0x0DCA, U"\u0DD9\u0DDB"},                         // Sinhala
    {{{{0x1000, 0x102A}, None}}, U"\u103B\u103C\u103D\u103E", 0x1039, U"\u1031"},       // Myanmar
    {{{{0x1780, 0x17A2}, None}}, U"", 0x17D2, U"\u17C1\u17C2\u17C3"},                   // Khmer
};

/// Signs with a part before the consonant and a part after it.
constexpr std::pair<char32_t, std::u32string_view> TwoPartSigns[] = {
    {0x09CB, U"\u09C7\u09BE"}, {0x09CC, U"\u09C7\u09D7"},       {0x0B48, U"\u0B47\u0B56"}, {0x0B4B, U"\u0B47\u0B3E"},
    {0x0B4C, U"\u0B47\u0B57"}, {0x0BCA, U"\u0BC6\u0BBE"},       {0x0BCB, U"\u0BC7\u0BBE"}, {0x0BCC, U"\u0BC6\u0BD7"},
    {0x0D4A, U"\u0D46\u0D3E"}, {0x0D4B, U"\u0D47\u0D3E"},       {0x0D4C, U"\u0D46\u0D57"}, {0x0DDA, U"\u0DD9\u0DCA"},
    {0x0DDC, U"\u0DD9\u0DCF"}, {0x0DDD, U"\u0DD9\u0DCF\u0DCA"}, {0x0DDE, U"\u0DD9\u0DDF"},
};

const Script* ScriptDrawingFirst(char32_t nSign) {
    const auto found = std::ranges::find_if(Scripts, [nSign](const Script& rScript) {
        return rScript.SignsDrawnFirst.find(nSign) != std::u32string_view::npos;
    });
    return found != std::end(Scripts) ? &*found : nullptr;
}

bool IsConsonantOf(const Script& rScript, char32_t nCode) {
    return std::ranges::any_of(
        rScript.Consonants, [nCode](const Range& rRange) { return nCode >= rRange.first && nCode <= rRange.second; });
}

using LetterAt = std::vector<const Letter*>::iterator;

/// The consonant that ends just before that place, with what it carries, or the place itself when there is none.
LetterAt ConsonantBefore(const Script& rScript, LetterAt nBegin, LetterAt nAt) {
    LetterAt start = nAt;
    while (start != nBegin && rScript.OnConsonants.find(start[-1]->Code) != std::u32string_view::npos)
        --start;
    return start != nBegin && IsConsonantOf(rScript, start[-1]->Code) ? start - 1 : nAt;
}

} // namespace

std::u32string Parts(char32_t nCode) {
    const auto found = std::ranges::find(TwoPartSigns, nCode, &std::pair<char32_t, std::u32string_view>::first);
    return found != std::end(TwoPartSigns) ? std::u32string(found->second) : std::u32string(1, nCode);
}

bool IsDrawnFirst(char32_t nCode) {
    return ScriptDrawingFirst(nCode) != nullptr;
}

void PutBeforeTheirSyllables(std::vector<const Letter*>& rLetters) {
    for (auto sign = rLetters.begin(); sign != rLetters.end(); ++sign) {
        const Script* script = ScriptDrawingFirst((*sign)->Code);
        if (!script)
            continue;
        LetterAt start = ConsonantBefore(*script, rLetters.begin(), sign);
        while (start != sign && start != rLetters.begin() && start[-1]->Code == script->Virama) {
            const LetterAt joined = ConsonantBefore(*script, rLetters.begin(), start - 1);
            if (joined == start - 1)
                break;
            start = joined;
        }
        std::rotate(start, sign, sign + 1);
    }
}

} // namespace Orvane::VowelSigns
