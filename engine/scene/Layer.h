#pragma once

#include <cstdint>
#include <string_view>

/// An object's layer decides which cameras draw it and which casts meet it.
namespace Orvane::Layer {

inline constexpr int Default = 0;
inline constexpr int UI = 1;
inline constexpr int Count = 32;

/// One bit for each layer.
using Mask = std::uint32_t;
inline constexpr Mask Everything = ~Mask{0};

/// The layer of that name, or -1.
int FromName(std::string_view rName);

/// No bit for a number that is no layer.
constexpr Mask MaskOf(int nLayer) {
    return nLayer >= 0 && nLayer < Count ? Mask{1} << nLayer : 0;
}

} // namespace Orvane::Layer
