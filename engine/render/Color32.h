/*
 * Stores colours in bytes and does their arithmetic in whole numbers, treating 255 as one. Both
 * the conversion from Color and the products round to nearest.
 */
#pragma once

#include "engine/base/Maths.h"

#include <cstdint>

namespace Orvane {

/// A colour of one byte a channel, as pixels and vertices keep it.
struct Color32 {
    std::uint8_t R = 0;
    std::uint8_t G = 0;
    std::uint8_t B = 0;
    std::uint8_t A = 0;

    static constexpr std::uint8_t Full = 255;
    static const Color32 White;

    /// Clamps and rounds each channel.
    static Color32 From(const Color& rColor) {
        const auto toByte = [](float fChannel) {
            // A channel of 0.5 gives 127.5, which rounds to 128.
            return static_cast<std::uint8_t>(std::lround(Clamp01(fChannel) * Full));
        };
        return {toByte(rColor.R), toByte(rColor.G), toByte(rColor.B), toByte(rColor.A)};
    }

    constexpr Color ToColor() const { return Color{1.0f * R, 1.0f * G, 1.0f * B, 1.0f * A} * (1.0f / Full); }
    constexpr Color32 operator*(Color32 rOther) const {
        return {Scale(R, rOther.R), Scale(G, rOther.G), Scale(B, rOther.B), Scale(A, rOther.A)};
    }
    // The alpha factor is Full, so alpha itself stays as it was.
    constexpr Color32 Premultiplied() const { return *this * Color32{A, A, A, Full}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Scale(int nChannel, int nFactor) {
        // Adding half the divisor rounds the quotient: 100 times 150 gives 15127 / 255 = 59, where
        // plain division would give 58. The int parameters keep the product from overflowing a
        // byte.
        return static_cast<std::uint8_t>((nChannel * nFactor + Full / 2) / Full);
    }
};

// The type is incomplete inside its own body, so the constant is defined after it.
inline constexpr Color32 Color32::White{Full, Full, Full, Full};

} // namespace Orvane
