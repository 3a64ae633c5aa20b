/*
 * Converts between UTF-8 and code points, one character at a time. Both directions share the
 * tables indexed by trailing byte count, and bad input becomes Replacement instead of an error.
 */
#include "engine/base/Utf8.h"

#include <algorithm>
#include <array>
#include <bit>

namespace Orvane::Utf8 {
namespace {

constexpr std::size_t LongestCharacter = 4;
constexpr int TrailBits = 6;
constexpr unsigned TrailMark = 0x80;
constexpr unsigned TrailMask = 0x3F;

// Both by the number of trailing bytes.
constexpr std::array<char32_t, LongestCharacter> Limits = {0x80, 0x800, 0x10000, 0x110000};
constexpr std::array<unsigned, LongestCharacter> LeadMarks = {0x00, 0xC0, 0xE0, 0xF0};

bool IsTrail(char nByte) {
    return (static_cast<unsigned char>(nByte) & ~TrailMask) == TrailMark;
}

} // namespace

void Append(std::string& rText, char32_t nCharacter) {
    if (nCharacter >= Limits.back())
        nCharacter = Replacement;
    // The limits passed give the count: 0x20AC is past 0x80 and 0x800, so two bytes trail and the
    // result is E2 82 AC.
    auto trailing = std::ranges::upper_bound(Limits, nCharacter) - Limits.begin();
    rText += static_cast<char>(LeadMarks[trailing] | nCharacter >> (TrailBits * trailing));
    while (trailing-- > 0)
        rText += static_cast<char>(TrailMark | (nCharacter >> (TrailBits * trailing) & TrailMask));
}

std::size_t LengthOf(char nLeadByte) {
    const std::size_t ones = std::countl_one(static_cast<unsigned char>(nLeadByte));
    // A stray trailing byte has one leading 1 bit and counts as a single byte, as does a lead with
    // more than four.
    return ones > 1 && ones <= LongestCharacter ? ones : 1;
}

// The text must not be empty. At least one byte is always taken, so Decode's loop ends.
char32_t TakeFirst(std::string_view& rText) {
    const std::size_t trailing = LengthOf(rText.front()) - 1;
    char32_t character = static_cast<unsigned char>(rText.front()) & ~LeadMarks[trailing];
    rText.remove_prefix(1);
    for (std::size_t taken = 0; taken < trailing; ++taken) {
        // The byte that breaks the sequence stays in the text: E2 41 gives Replacement, then A.
        if (rText.empty() || !IsTrail(rText.front()))
            return Replacement;
        character = character << TrailBits | (static_cast<unsigned char>(rText.front()) & TrailMask);
        rText.remove_prefix(1);
    }
    // C0 80 decodes to 0, which fits in one byte, so it is refused.
    const bool isShortestForm = character < Limits[trailing] && (trailing == 0 || character >= Limits[trailing - 1]);
    return isShortestForm ? character : Replacement;
}

std::u32string Decode(std::string_view rText) {
    std::u32string characters;
    while (!rText.empty())
        characters.push_back(TakeFirst(rText));
    return characters;
}

std::string Encode(std::u32string_view rCharacters) {
    std::string text;
    for (const char32_t character : rCharacters)
        Append(text, character);
    return text;
}

} // namespace Orvane::Utf8
