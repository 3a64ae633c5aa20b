/*
 * Decodes UTF-8 one character at a time; each call takes at least one byte, so a loop over a text
 * ends even when it is malformed.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace Orvane::Utf8 {
namespace {

constexpr int LongestSequence = 4;
constexpr int BitsPerTrailByte = 6;
/// By the sequence's length: anything lower has a shorter form, which is the only valid one.
constexpr char32_t LowestCode[] = {0, 0, 0x80, 0x800, 0x10000};

bool IsCharacter(char32_t nCode) {
    return nCode < 0xD800 || (nCode > 0xDFFF && nCode <= 0x10FFFF);
}

} // namespace

char32_t TakeFirst(std::string_view& rText) {
    const auto lead = static_cast<unsigned char>(rText.front());
    rText.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    // A single leading one marks a trail byte, which cannot start a character.
    if (length == 1 || length > LongestSequence || length - 1 > std::ssize(rText))
        return Replacement;

    // For E2 82 AC the lead leaves 2, then 2 << 6 | 2 = 0x82, then 0x82 << 6 | 0x2C = 0x20AC.
    char32_t code = lead & (0x7Fu >> length);
    for (const unsigned char trail : rText.substr(0, length - 1)) {
        if (std::countl_one(trail) != 1)
            return Replacement;
        code = code << BitsPerTrailByte | (trail & 0x3Fu);
    }
    if (code < LowestCode[length] || !IsCharacter(code))
        return Replacement;
    rText.remove_prefix(length - 1);
    return code;
}

} // namespace Orvane::Utf8
