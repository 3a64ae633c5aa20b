#pragma once

#include "engine/platform/Bytes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <type_traits>

namespace Orvane {

/// Reads what BinaryWriter wrote from bytes that it does not own or trust: going past their end throws FormatError.
class BinaryReader {
public:
    static constexpr unsigned GroupBits = 7;
    static constexpr std::uint8_t MoreFollows = 0x80;
    static constexpr int DeepestNesting = 200;

    /// Counts one level of a recursive format for as long as it lives, so that forged data cannot exhaust the stack.
    class Nesting {
    public:
        explicit Nesting(BinaryReader& rReader);
        ~Nesting() { --mReader.mDepth; }
        Nesting(const Nesting&) = delete;
        Nesting& operator=(const Nesting&) = delete;

    private:
        BinaryReader& mReader;
    };

    explicit BinaryReader(ByteView rBytes) : mRest(rBytes) {}

    /// An integer, a real or a one-byte flag, for which any byte but 0 is true.
    template <class T>
    requires std::is_arithmetic_v<T> T Read() {
        static_assert(std::endian::native == std::endian::little);
        std::conditional_t<std::is_same_v<T, bool>, std::uint8_t, T> value;
        std::memcpy(&value, ReadBytes(sizeof value).data(), sizeof value);
        return static_cast<T>(value);
    }

    /// A number whose highest byte comes first.
    template <class T>
    requires std::is_arithmetic_v<T> T ReadBigEndian() {
        std::array<std::uint8_t, sizeof(T)> bytes;
        std::ranges::reverse_copy(ReadBytes(bytes.size()), bytes.begin());
        return std::bit_cast<T>(bytes);
    }

    ByteView ReadBytes(std::size_t nCount);
    std::size_t ReadLength();
    std::string_view ReadText() { return AsText(ReadBytes(ReadLength())); }

    /// The bytes not read yet.
    ByteView Rest() const { return mRest; }

private:
    ByteView mRest;
    int mDepth = 0;
};

} // namespace Orvane
