#pragma once

#include "engine/platform/Bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>

namespace Orvane::Framework {

/// The fields of packets and messages: big-endian, with no tags or padding. Each function works at `nOffset` and
/// advances it. Writing past the buffer's end throws ArgumentError, reading past it FormatError.
class NetworkMessageEncode {
public:
    using Buffer = std::span<std::uint8_t>;

    /// Any number, or a flag as one byte.
    template <class T>
    requires std::is_arithmetic_v<T>
    static void Serialize(T nValue, Buffer rBuffer, int& nOffset) {
        Put(BigEndian(std::bit_cast<Raw<T>>(nValue)), rBuffer, nOffset);
    }

    template <class T>
    requires std::is_arithmetic_v<T>
    static T Deserialize(ByteView rBuffer, int& nOffset) {
        Raw<T> raw;
        std::ranges::copy(Take(sizeof(T), rBuffer, nOffset), raw.begin());
        if constexpr (std::is_same_v<T, bool>)
            return raw[0] != 0;
        else
            return std::bit_cast<T>(BigEndian(raw));
    }

    /// The count of its bytes, then the bytes. Reading turns what is not UTF-8 into U+FFFD.
    static void SerializeSTR(std::string_view rText, Buffer rBuffer, int& nOffset);
    static std::string DeserializeSTR(ByteView rBuffer, int& nOffset);

    /// The count before a text or a list. One that is negative, or larger than the bytes left, throws FormatError.
    static int DeserializeCount(ByteView rBuffer, int& nOffset);

    // The encoders by the protocol's names. N8 is unsigned, like U8.
    static constexpr auto SerializeBOOL = &Serialize<bool>;
    static constexpr auto SerializeN8 = &Serialize<std::uint8_t>;
    static constexpr auto SerializeU8 = &Serialize<std::uint8_t>;
    static constexpr auto SerializeN16 = &Serialize<std::int16_t>;
    static constexpr auto SerializeU16 = &Serialize<std::uint16_t>;
    static constexpr auto SerializeN32 = &Serialize<std::int32_t>;
    static constexpr auto SerializeU32 = &Serialize<std::uint32_t>;
    static constexpr auto SerializeN64 = &Serialize<std::int64_t>;
    static constexpr auto SerializeU64 = &Serialize<std::uint64_t>;
    static constexpr auto SerializeF32 = &Serialize<float>;
    static constexpr auto SerializeF64 = &Serialize<double>;

    static constexpr auto DeserializeBOOL = &Deserialize<bool>;
    static constexpr auto DeserializeN8 = &Deserialize<std::uint8_t>;
    static constexpr auto DeserializeU8 = &Deserialize<std::uint8_t>;
    static constexpr auto DeserializeN16 = &Deserialize<std::int16_t>;
    static constexpr auto DeserializeU16 = &Deserialize<std::uint16_t>;
    static constexpr auto DeserializeN32 = &Deserialize<std::int32_t>;
    static constexpr auto DeserializeU32 = &Deserialize<std::uint32_t>;
    static constexpr auto DeserializeN64 = &Deserialize<std::int64_t>;
    static constexpr auto DeserializeU64 = &Deserialize<std::uint64_t>;
    static constexpr auto DeserializeF32 = &Deserialize<float>;
    static constexpr auto DeserializeF64 = &Deserialize<double>;

private:
    template <class T>
    using Raw = std::array<std::uint8_t, sizeof(T)>;

    /// From the host's order to the wire's, or back.
    template <class TRaw>
    static TRaw BigEndian(TRaw rBytes) {
        if constexpr (std::endian::native == std::endian::little)
            std::ranges::reverse(rBytes);
        return rBytes;
    }

    static void Put(ByteView rBytes, Buffer rBuffer, int& nOffset);
    static ByteView Take(std::size_t nCount, ByteView rBuffer, int& nOffset);
};

} // namespace Orvane::Framework
