/*
 * Turns byte arrays into hexadecimal, decimal or plain text and stores a number into them. The
 * overloads that take an offset and a count go through Slice, which checks the range before any
 * byte is touched, and then hand the part on to the simpler overloads.
 */
#include "core/util/BytesExpand.h"

#include "core/util/NumberText.h"
#include "engine/base/Errors.h"

#include <climits>
#include <fmt/format.h>

namespace Orvane::Core::BytesExpand {
namespace {

template <class TByte>
std::span<TByte> Slice(std::span<TByte> rBytes, int nOffset, int nCount) {
    // Subtracting the offset from the size avoids the int overflow that adding offset and count
    // could cause. With 10 bytes and offset 8, a count of 2 fits and 3 throws; offset 10 with
    // count 0 is a valid empty range.
    if (nOffset < 0 || nCount < 0 || nCount > std::ssize(rBytes) - nOffset)
        throw ArgumentError("{} bytes at {} do not fit an array of {}.", nCount, nOffset, rBytes.size());
    return rBytes.subspan(static_cast<std::size_t>(nOffset), static_cast<std::size_t>(nCount));
}

// The inner braces of a pattern take the least width as a second argument. An empty result means
// that the letter is unknown.
std::string_view PatternOf(std::string_view rFormat) {
    if (rFormat.starts_with('X'))
        return "{:0{}X}";
    if (rFormat.starts_with('x'))
        return "{:0{}x}";
    return rFormat.starts_with('D') || rFormat.starts_with('d') ? "{:0{}d}" : "";
}

} // namespace

std::string ToHex(std::uint8_t nByte) {
    return fmt::format("{:02X}", nByte);
}

std::string ToHex(std::span<const std::uint8_t> rBytes) {
    // The format applies to each joined element, so bytes 0A and FF give "0AFF".
    return fmt::format("{:02X}", fmt::join(rBytes, ""));
}

std::string ToHex(std::span<const std::uint8_t> rBytes, int nOffset, int nCount) {
    return nCount <= 0 ? std::string() : ToHex(Slice(rBytes, nOffset, nCount));
}

std::string ToHex(std::span<const std::uint8_t> rBytes, std::string_view rFormat) {
    const std::string_view pattern = PatternOf(rFormat);
    // A lone letter means one digit at least. For byte 7, "D3" gives "007" and "X" gives "7";
    // "X256" is refused because the width must fit a byte.
    const auto digits = NumberText::Parse<std::uint8_t>(rFormat.size() > 1 ? rFormat.substr(1) : "1");
    if (pattern.empty() || !digits)
        throw FormatError("'{}' is not a byte format.", rFormat);
    std::string text;
    for (const std::uint8_t byte : rBytes)
        text += fmt::format(fmt::runtime(pattern), byte, *digits);
    return text;
}

std::string Utf8ToStr(std::span<const std::uint8_t> rBytes) {
    // The bytes are copied as they are, zero bytes included, without a check of their encoding.
    return {rBytes.begin(), rBytes.end()};
}

std::string Utf8ToStr(std::span<const std::uint8_t> rBytes, int nIndex, int nCount) {
    return Utf8ToStr(Slice(rBytes, nIndex, nCount));
}

std::string ToStr(std::span<const std::uint8_t> rBytes) {
    return Utf8ToStr(rBytes);
}

std::string ToStr(std::span<const std::uint8_t> rBytes, int nIndex, int nCount) {
    return Utf8ToStr(rBytes, nIndex, nCount);
}

void WriteTo(std::span<std::uint8_t> rBytes, int nOffset, std::uint32_t nNumber) {
    // Shifting takes the bytes from the low end whatever the machine's byte order: 0x11223344 is
    // stored as 44 33 22 11.
    for (std::uint8_t& byte : Slice(rBytes, nOffset, sizeof nNumber)) {
        byte = static_cast<std::uint8_t>(nNumber);
        nNumber >>= CHAR_BIT;
    }
}

} // namespace Orvane::Core::BytesExpand
