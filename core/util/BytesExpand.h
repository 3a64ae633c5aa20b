#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

/// Byte arrays as text. A range that does not fit its array throws ArgumentError.
namespace Orvane::Core::BytesExpand {

/// Two upper-case hexadecimal digits a byte, without separators.
std::string ToHex(std::uint8_t nByte);
std::string ToHex(std::span<const std::uint8_t> rBytes);
std::string ToHex(std::span<const std::uint8_t> rBytes, int nOffset, int nCount);

/// `rFormat` is "X" or "x" (hexadecimal) or "D" (decimal), optionally followed by a least number of digits.
std::string ToHex(std::span<const std::uint8_t> rBytes, std::string_view rFormat);

std::string Utf8ToStr(std::span<const std::uint8_t> rBytes);
std::string Utf8ToStr(std::span<const std::uint8_t> rBytes, int nIndex, int nCount);

/// Decodes with the default text encoding, which is UTF-8 everywhere.
std::string ToStr(std::span<const std::uint8_t> rBytes);
std::string ToStr(std::span<const std::uint8_t> rBytes, int nIndex, int nCount);

/// Stores the number at the offset, least significant byte first.
void WriteTo(std::span<std::uint8_t> rBytes, int nOffset, std::uint32_t nNumber);

} // namespace Orvane::Core::BytesExpand
