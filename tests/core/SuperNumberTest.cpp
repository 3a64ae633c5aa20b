/*
 * Checks a number stored as a mantissa and a power of ten. The arithmetic cases compare the stored
 * form as text, since two forms of one value rank the same but are unequal under ==.
 */
#include "core/math/SuperNumber.h"

#include <gtest/gtest.h>

namespace Orvane::Core::Math {
namespace {

using N = SuperNumber;

TEST(SuperNumber, ArithmeticGivesTheseStoredForms) {
    constexpr std::int64_t Largest = std::numeric_limits<std::int64_t>::max();
    const N big(123, 12);
    // A short mantissa is stretched to at most ten digits while there is an exponent to spend:
    // 123e12 becomes 1230000000e5. In a sum the smaller part is scaled to the larger, so
    // 99,000,000 adds 990 to big and 5000 vanishes. Results of twelve digits or more are cut to
    // eleven without rounding. A subtraction such as 1 - big stops at zero, yet adding a negative
    // number can go below it.
    const std::pair<N, const char*> cases[] = {
        {N(5, 3), "5000e0"},
        {big, "1230000000e5"},
        {big + N(99'000'000, 0), "1230000990e5"},
        {N(99'000'000, 0) + big, "1230000990e5"},
        {big + N(5000, 0), "1230000000e5"},
        {big - N(99'000'000, 0), "1229999010e5"},
        {big - N(5000, 0), "1230000000e5"},
        {big - N(122, 12), "1000000000e3"},
        {big - big, "0e0"},
        {N(1, 0) - big, "0e0"},
        {N(2'000'000'000, 0) * 50, "10000000000e1"},
        // Mantissas of eleven digits and more.
        {N(99'999'999'999, 20) * 4'294'967'295, "42949672949e30"},
        {N(9'999'999'999, 20) * 9, "89999999991e20"},
        {N(50'000'000'000, 0) + N(1, 10), "60000000000e0"},
        {N(50'000'000'000, 0) - N(1, 10), "40000000000e0"},
        {N(99'999'999'999, 0) + N(100, 0), "10000000009e1"},
        {N(Largest, 0) + N(Largest, 0), "18446744073e9"},
        // A zero with an exponent, and negative mantissas.
        {big * 0 + N(5, 0), "5e0"},
        {N(0, 4'000'000'000) + N(5, 0), "5e0"},
        {N(5, 0) + N(-1000, 0), "-995e0"},
        {N(5, 0) - N(-1, 30), "1000000000e21"},
    };
    for (const auto& [number, form] : cases)
        EXPECT_EQ(std::to_string(number.Number()) + 'e' + std::to_string(number.Digit()), form);
}

TEST(SuperNumber, OrdersByValueButEquatesOnlyEqualForms) {
    const N ascending[] = {N(-1, 30), N(-7, 0), N(0, 20), N(5, 0), N(1, 10), N(50'000'000'000, 0), N(6, 10), N(1, 99)};
    // The position in the array is the expected rank, so comparing the addresses gives the right
    // answer for each pair.
    for (const N& left : ascending)
        for (const N& right : ascending)
            EXPECT_TRUE((left <=> right) == (&left <=> &right)) << &left - ascending << ' ' << &right - ascending;

    // The constructor keeps all twelve digits here, while 123e9 is stored as 1230000000e2.
    const N unshortened(123'000'000'000, 0);
    EXPECT_TRUE(unshortened <= N(123, 9) && unshortened >= N(123, 9));
    EXPECT_NE(unshortened, N(123, 9));
    EXPECT_EQ(N(1230, 8), N(123, 9));
}

} // namespace
} // namespace Orvane::Core::Math
