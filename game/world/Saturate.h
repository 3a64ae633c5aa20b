/*
 * Does int arithmetic in 64 bits, where no sum, difference or product of two ints can overflow,
 * and clamps the result back: 2,000,000,000 plus 2,000,000,000 gives 2,147,483,647.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Game {

/// The nearest value that 32 bits can hold.
constexpr int Saturate(std::int64_t nValue) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(nValue, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int nLeft, int nRight) {
    return Saturate(std::int64_t{nLeft} + nRight);
}

constexpr int SaturatingSubtract(int nLeft, int nRight) {
    return Saturate(std::int64_t{nLeft} - nRight);
}

constexpr int SaturatingMultiply(int nLeft, int nRight) {
    return Saturate(std::int64_t{nLeft} * nRight);
}

} // namespace Game
