/*
 * Draws numbers from four words of state that SetSeed derives from one seed. Get advances the
 * state by one step, and the Range functions shape the word it returns to their bounds.
 */
#include "core/math/RandGenerator.h"

#include <utility>

namespace Orvane::Core {
namespace {

constexpr std::uint32_t SeedMultiplier = 1812433253;
constexpr std::uint32_t FractionBits = 0x7FFFFF;
/// The float just above 2^-23, so that the largest fraction comes to exactly 1.
constexpr float FractionStep = 1.192093e-7f;
constexpr int ByteShift = 15;

} // namespace

int RandGenerator::Range(int nMin, int nMax) {
    if (nMin == nMax)
        return nMin;
    // Taken in 64 bits because the distance between two ints can exceed an int. Range(5, 2) has
    // span -3, so step is 0 to 2 and the result 5, 4 or 3.
    const std::int64_t span = std::int64_t{nMax} - nMin;
    const std::int64_t step = Get() % span; // Never negative, whichever sign the span has.
    return static_cast<int>(span > 0 ? nMin + step : nMin - step);
}

float RandGenerator::Range(float fMin, float fMax) {
    const float share = GetFloat();
    // The share weighs fMin, so 0 gives fMax: a share of 0.25 between 0 and 8 comes to 6.
    return share * fMin + (1 - share) * fMax;
}

float RandGenerator::GetFloatFromInt(std::uint32_t nValue) {
    return static_cast<float>(nValue & FractionBits) * FractionStep;
}

std::uint32_t RandGenerator::GetByteFromInt(std::uint32_t nValue) {
    return nValue >> ByteShift;
}

void RandGenerator::SetSeed(std::uint32_t nSeed) {
    mX = nSeed;
    // The added 1 keeps a seed of 0 from making every word zero, a state in which Get would return
    // 0 forever.
    mY = mX * SeedMultiplier + 1;
    mZ = mY * SeedMultiplier + 1;
    mW = mZ * SeedMultiplier + 1;
}

std::uint32_t RandGenerator::Get() {
    const std::uint32_t mixed = mX ^ (mX << 11);
    // X takes the old Y, Y the old Z and Z the old W. The old X must already be in `mixed`, as it
    // is lost here.
    mX = std::exchange(mY, std::exchange(mZ, mW));
    mW ^= (mW >> 19) ^ mixed ^ (mixed >> 8);
    return mW;
}

} // namespace Orvane::Core
