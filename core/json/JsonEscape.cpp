#include "core/json/JsonEscape.h"

#include "core/util/Utf16.h"
#include "engine/base/Utf8.h"

#include <charconv>
#include <cstdint>
#include <fmt/format.h>
#include <optional>

namespace Orvane::Core::JsonEscape {
namespace {

// Each character, and at the same position the letter that stands for it after a backslash.
constexpr std::string_view Characters = "\"\\\b\f\n\r\t/";
constexpr std::string_view Letters = "\"\\bfnrt/";

constexpr std::string_view UnitPrefix = "\\u";
constexpr std::size_t UnitEscapeLength = 6;
constexpr int HexBase = 16;

/// The UTF-16 unit of the "\uXXXX" that starts the text.
std::optional<char32_t> ReadUnit(std::string_view rText) {
    if (rText.size() < UnitEscapeLength || !rText.starts_with(UnitPrefix))
        return std::nullopt;
    std::uint16_t unit = 0;
    const char* last = rText.data() + UnitEscapeLength;
    if (std::from_chars(rText.data() + UnitPrefix.size(), last, unit, HexBase).ptr != last)
        return std::nullopt;
    return unit;
}

/// Appends the character of the one or two "\uXXXX" that start the text; gives their length, or 0 if they are none.
std::size_t AppendUnicodeEscape(std::string& rOutput, std::string_view rText) {
    const std::optional<char32_t> first = ReadUnit(rText);
    if (!first)
        return 0;
    if (!Utf16::IsHigh(*first) && !Utf16::IsLow(*first)) {
        Utf8::Append(rOutput, *first);
        return UnitEscapeLength;
    }
    const std::optional<char32_t> second = ReadUnit(rText.substr(UnitEscapeLength));
    if (!Utf16::IsHigh(*first) || !second || !Utf16::IsLow(*second))
        return 0;
    Utf8::Append(rOutput, Utf16::Join(*first, *second));
    return 2 * UnitEscapeLength;
}

/// Appends what the start of the text stands for, and gives the number of bytes used.
std::size_t AppendNext(std::string& rOutput, std::string_view rText) {
    if (rText.size() > 1 && rText.front() == '\\') {
        if (const std::size_t letter = Letters.find(rText[1]); letter != std::string_view::npos) {
            rOutput += Characters[letter];
            return 2;
        }
        if (const std::size_t length = AppendUnicodeEscape(rOutput, rText))
            return length;
    }
    rOutput += rText.front();
    return 1;
}

} // namespace

void AppendQuoted(std::string& rOutput, std::string_view rText) {
    rOutput += '"';
    for (const char character : rText) {
        const auto byte = static_cast<unsigned char>(character);
        if (byte >= ' ' && byte != '"' && byte != '\\')
            rOutput += character;
        else if (const std::size_t known = Characters.find(character); known != std::string_view::npos)
            rOutput += {'\\', Letters[known]};
        else
            rOutput += fmt::format("{}{:04x}", UnitPrefix, byte);
    }
    rOutput += '"';
}

std::string Unescape(std::string_view rText) {
    std::string output;
    output.reserve(rText.size());
    while (!rText.empty())
        rText.remove_prefix(AppendNext(output, rText));
    return output;
}

} // namespace Orvane::Core::JsonEscape
