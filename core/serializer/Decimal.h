#pragma once

#include <array>
#include <cstdint>

namespace Orvane::Core {

/// An exact decimal fraction as a stream stores it: a 96-bit coefficient divided by ten to the power of Scale.
struct Decimal {
    static constexpr std::uint8_t LargestScale = 28;
    /// In a stream, scale and sign share one word.
    static constexpr int ScaleShift = 16;
    static constexpr std::uint32_t SignBit = 1u << 31;

    std::array<std::uint32_t, 3> Coefficient{}; ///< low word first
    std::uint8_t Scale = 0;
    bool IsNegative = false;

    bool operator==(const Decimal&) const = default;
};

} // namespace Orvane::Core
