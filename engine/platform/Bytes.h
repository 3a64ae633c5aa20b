/*
 * Names the byte types and converts text to and from them: AsBytes and AsText share the memory
 * they are given, which must outlive the result, while ToBytes copies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Orvane {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

inline ByteView AsBytes(std::string_view rText) {
    return {reinterpret_cast<const std::uint8_t*>(rText.data()), rText.size()};
}

inline std::string_view AsText(ByteView rBytes) {
    return {reinterpret_cast<const char*>(rBytes.data()), rBytes.size()};
}

inline Bytes ToBytes(std::string_view rText) {
    return {rText.begin(), rText.end()};
}

} // namespace Orvane
