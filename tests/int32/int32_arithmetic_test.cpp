/*
 * Checks Int32's wrapping, division and conversion helpers at the edges of the 32-bit range. The
 * wrapping functions work modulo 2^32 as two's complement, so kMax + 1 gives kMin and negating
 * kMin gives kMin back. Division truncates toward zero and the remainder takes the dividend's
 * sign. kMin divided by -1 gives kMin, and the program does not stop.
 */
#include "int32/int32_arithmetic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int32_t kMin = Int32::min;
constexpr int32_t kMax = Int32::max;

TEST(Int32Arithmetic, WrapsModuloTwoToThe32)
{
    EXPECT_EQ(Int32::wrappingAdd(kMax, 1), kMin);
    EXPECT_EQ(Int32::wrappingAdd(kMin, -1), kMax);
    EXPECT_EQ(Int32::wrappingSubtract(kMin, 1), kMax);
    EXPECT_EQ(Int32::wrappingSubtract(0, kMin), kMin);
    // 65536 * 32768 is 2^31, one past kMax, and wraps to kMin. kMax squared is 2^62 - 2^32 + 1,
    // which leaves 1 modulo 2^32.
    EXPECT_EQ(Int32::wrappingMultiply(65536, 32768), kMin);
    EXPECT_EQ(Int32::wrappingMultiply(kMax, kMax), 1);
    EXPECT_EQ(Int32::wrappingMultiply(-7, 6), -42);
    EXPECT_EQ(Int32::wrappingNegate(kMin), kMin);
    EXPECT_EQ(Int32::wrappingNegate(kMax), -kMax);
    EXPECT_EQ(Int32::wrappingMagnitude(kMin), kMin);
    EXPECT_EQ(Int32::wrappingMagnitude(-5), 5);
}

TEST(Int32Arithmetic, DivisionTruncatesTowardZeroAndNeverTraps)
{
    struct Row {
        int32_t a, b, quotient, remainder;
    };
    const Row rows[] = {
        {7, 2, 3, 1},        {-7, 2, -3, -1},    {7, -2, -3, 1},       {-7, -2, 3, -1},
        {kMin, -1, kMin, 0}, {kMin, 1, kMin, 0}, {kMax, -1, -kMax, 0}, {kMin, kMin, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.a) + " by " + std::to_string(row.b));
        EXPECT_EQ(Int32::truncatingDivide(row.a, row.b), row.quotient);
        EXPECT_EQ(Int32::truncatingRemainder(row.a, row.b), row.remainder);
    }
}

TEST(Int32Arithmetic, FloatingValuesTruncateAndSaturate)
{
    struct Row {
        double x;
        int32_t expected;
    };
    // Fractions truncate toward zero, values at or past either bound saturate to it, and NaN gives
    // kMin.
    const Row rows[] = {
        {12.9, 12},
        {-12.9, -12},
        {-0.5, 0},
        {2147483647.0, kMax},
        {2147483647.9, kMax},
        {2147483648.0, kMax},
        {1e300, kMax},
        {std::numeric_limits<double>::infinity(), kMax},
        {-2147483648.0, kMin},
        {-2147483648.9, kMin},
        {-std::numeric_limits<double>::infinity(), kMin},
        {std::nan(""), kMin},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(Int32::saturatingFromFloating(row.x), row.expected);
    }
    // The float overload also saturates at 2^31, a value a float holds exactly.
    EXPECT_EQ(Int32::saturatingFromFloating(2147483648.0F), kMax);
}

} // namespace
