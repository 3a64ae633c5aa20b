#pragma once

#include "engine/platform/Bytes.h"

#include <algorithm>
#include <bit>
#include <type_traits>

namespace Orvane {

/// Collects little-endian values in memory; BinaryReader reads them back.
class BinaryWriter {
public:
    /// An integer, a real or a one-byte flag.
    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T nValue) {
        static_assert(std::endian::native == std::endian::little);
        WriteBytes({reinterpret_cast<const std::uint8_t*>(&nValue), sizeof nValue});
    }

    /// A number with its highest byte first.
    template <class T>
    requires std::is_arithmetic_v<T>
    void WriteBigEndian(T nValue) {
        Write(nValue);
        std::reverse(mBytes.end() - sizeof nValue, mBytes.end());
    }

    void WriteBytes(ByteView rBytes);
    /// In groups of 7 bits, lowest first; every byte but the last has its top bit set.
    void WriteLength(std::size_t nLength);
    /// The length, then the bytes.
    void WriteText(std::string_view rText);

    const Bytes& Written() const { return mBytes; }

private:
    Bytes mBytes;
};

} // namespace Orvane
