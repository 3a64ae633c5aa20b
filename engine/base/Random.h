#pragma once

#include <cstdint>

/// The game's chance. It is seeded by the system unless a test seeds it, and is no source of secrets.
namespace Orvane::Random {

void Seed(std::uint32_t nSeed);

/// From nMin up to, but not including, nMax; nMin when the range is empty.
int Range(int nMin, int nMax);
/// Between the two bounds, in whichever order they are given.
float Range(float fMin, float fMax);

} // namespace Orvane::Random
