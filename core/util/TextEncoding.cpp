/*
 * Turns UTF-8 text into the bytes of the chosen encoding: UTF-8 passes through as it is, and for
 * the others the text is decoded one character at a time.
 */
#include "core/util/TextEncoding.h"

#include "core/util/Utf16.h"
#include "engine/base/Utf8.h"
#include "engine/platform/BinaryWriter.h"

namespace Orvane::Core {

Bytes Encode(std::string_view rText, TextEncoding nEncoding) {
    constexpr char32_t LastAscii = 0x7F;
    if (nEncoding == TextEncoding::Utf8)
        return ToBytes(rText);
    BinaryWriter writer;
    while (!rText.empty()) {
        const char32_t character = Utf8::TakeFirst(rText);
        if (nEncoding == TextEncoding::Ascii) {
            // One question mark stands for a whole character, so a two-byte "é" gives a single
            // '?'.
            writer.Write(character <= LastAscii ? static_cast<char>(character) : '?');
            continue;
        }
        for (const char16_t unit : Utf16::UnitsOf(character))
            writer.Write(unit);
    }
    return writer.Written();
}

} // namespace Orvane::Core
