/*
 * Draws from one generator held by the Runtime, so a seed lasts until Shutdown.
 */
#include "engine/base/Random.h"

#include "engine/base/Runtime.h"

#include <cmath>
#include <random>

namespace Orvane::Random {
namespace {

struct Source {
    std::mt19937 Generator{std::random_device{}()};
};

std::mt19937& Generator() {
    return Runtime::Local<Source>().Generator;
}

} // namespace

void Seed(std::uint32_t nSeed) {
    Generator().seed(nSeed);
}

int Range(int nMin, int nMax) {
    // The distribution includes both ends, hence the - 1: Range(0, 3) yields 0, 1 or 2.
    return nMax <= nMin ? nMin : std::uniform_int_distribution(nMin, nMax - 1)(Generator());
}

float Range(float fMin, float fMax) {
    return std::lerp(fMin, fMax, std::uniform_real_distribution<float>()(Generator()));
}

} // namespace Orvane::Random
