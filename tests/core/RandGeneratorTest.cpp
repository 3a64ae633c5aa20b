/*
 * Compares a seeded generator with a known sequence, first through integer ranges, then through
 * reals. Each draw uses up the next entry of Sequence, so the order of the calls matters.
 */
#include "core/math/RandGenerator.h"

#include <gtest/gtest.h>

#include <climits>

namespace Orvane::Core {
namespace {

/// The first values of seed 0, worked out apart from this code.
constexpr std::int64_t Sequence[] = {1900725526u, 1900725046u, 559298752u, 107093222u, 556206921u};

TEST(RandGenerator, MapsItsSequenceOntoIntegerRangesOfAnyWidthAndDirection) {
    RandGenerator generator(0);
    // An empty range returns its bound without a draw, which leaves Sequence[0] for the next call.
    EXPECT_EQ(generator.Range(5, 5), 5);
    EXPECT_EQ(generator.GetSeed(), 0u);
    EXPECT_EQ(generator.Range(0, 1), 0);
    EXPECT_EQ(generator.GetSeed(), 1u);
    EXPECT_EQ(generator.Range(-3, 1000), -3 + Sequence[1] % 1003);
    // Counts down from 10 and leaves out 3: 559298752 % 7 is 5, so the result is 5.
    EXPECT_EQ(generator.Range(10, 3), 10 - Sequence[2] % 7);
    EXPECT_EQ(generator.Range(INT_MIN, INT_MAX), INT_MIN + Sequence[3]);
    EXPECT_EQ(generator.Range(INT_MAX, INT_MIN), INT_MAX - Sequence[4]);
}

TEST(RandGenerator, RealsReachBothEndsAndRunFromMaxToMin) {
    EXPECT_EQ(RandGenerator::GetFloatFromInt(0xFF800000), 0.0f);
    // All 23 low bits set give exactly 1, whereas share stays just below it; the tolerances cover
    // the difference.
    EXPECT_EQ(RandGenerator::GetFloatFromInt(0x007FFFFF), 1.0f);

    const auto share = [](int nDraw) { return static_cast<double>(Sequence[nDraw] % (1 << 23)) / (1 << 23); };
    RandGenerator generator(0);
    EXPECT_NEAR(generator.Range01(), share(0), 1e-6);
    EXPECT_NEAR(generator.Range(2.0f, 6.0f), 6 - 4 * share(1), 1e-5);
    EXPECT_NEAR(generator.GetSignedFloat(), 2 * share(2) - 1, 1e-6);
}

} // namespace
} // namespace Orvane::Core
