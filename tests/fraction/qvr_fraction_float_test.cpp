/*
 * Checks QVRFraction::fractionWithFloat, which turns a float into a 32-bit fraction. Fixed rows
 * pin the exact fields for decimals, signs, zero, and values clamped at and beyond the int32_t
 * range. A random sweep then checks that every finite float inside that range gives a fraction in
 * lowest terms within a relative tolerance. fieldsFromFloat reduces each result to a numerator and
 * denominator pair, so a row needs only one comparison.
 */
#include "fraction/qvr_fraction.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <utility>

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Fields = std::pair<int32_t, int32_t>;

Fields fieldsFromFloat(float x)
{
    const QVRFraction fraction = QVRFraction::fractionWithFloat(x);
    return {fraction.numerator(), fraction.denominator()};
}

TEST(QVRFractionFromFloat, ScalesByTenUntilWholeAndReduces)
{
    struct Row {
        float x;
        Fields expected;
    };
    // Worked rows: 3.14 becomes 314/100 and reduces to 157/50, and 0.333 stops at 333/1000. 1e-12
    // never becomes whole within the 10^9 limit and comes out as 0/1.
    const Row rows[] = {
        {0.5F, {1, 2}},
        {0.75F, {3, 4}},
        {2.5F, {5, 2}},
        {0.2F, {1, 5}},
        {0.3F, {3, 10}},
        {3.14F, {157, 50}},
        {0.333F, {333, 1000}},
        {0.125F, {1, 8}},
        {12.34F, {617, 50}},
        {0.1F, {1, 10}},
        // The float nearest 0.01 lies just below it, and nine scalings show it.
        {0.01F, {9999999, 1000000000}},
        // Scaling stops at 10^9, the largest power of ten a denominator holds.
        {0.001F, {1, 1000}},
        {1e-12F, {0, 1}},
        {0.0F, {0, 1}},
        {-0.0F, {0, 1}},
        {7.0F, {7, 1}},
        {-2.0F, {-2, 1}},
        {16777216.0F, {16777216, 1}},
        {2147483520.0F, {2147483520, 1}},
        {-2147483648.0F, {kMin, 1}},
        {2147483648.0F, {kMax, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        // The trace prints the float, so a failing row is found by its value; the last rows show
        // the whole-number bounds clamping to kMin and kMax.
        EXPECT_EQ(fieldsFromFloat(row.x), row.expected);
    }
}

TEST(QVRFractionFromFloat, NegativeDecimalsCarryTheSignWhereTheReductionPutsIt)
{
    struct Row {
        float x;
        Fields expected;
    };
    // A numerator that divides the denominator hands its sign down to it.
    const Row rows[] = {
        {-0.5F, {1, -2}}, {-0.25F, {1, -4}}, {-0.1F, {1, -10}}, {-1.0F, {1, -1}}, {-0.75F, {-3, 4}}, {-1.25F, {-5, 4}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(fieldsFromFloat(row.x), row.expected);
    }
    // floatValue divides the fields, so the sign gives -0.5 back whether it sits in the numerator
    // or the denominator.
    EXPECT_EQ(QVRFraction::fractionWithFloat(-0.5F).floatValue(), -0.5F);
}

TEST(QVRFractionFromFloat, ValuesBeyondTheIntegerRangeAreNotScaled)
{
    constexpr float infinity = std::numeric_limits<float>::infinity();
    struct Row {
        float x;
        Fields expected;
    };
    // NaN maps to kMin, as minus infinity does. Anything at or above 2^31 maps to kMax, including
    // 2147483904, the next float above 2^31.
    const Row rows[] = {
        {std::numeric_limits<float>::quiet_NaN(), {kMin, 1}},
        {infinity, {kMax, 1}},
        {-infinity, {kMin, 1}},
        {1e10F, {kMax, 1}},
        {-1e10F, {kMin, 1}},
        {std::numeric_limits<float>::max(), {kMax, 1}},
        {2147483904.0F, {kMax, 1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_EQ(fieldsFromFloat(row.x), row.expected);
    }
}

// Requires a nonzero denominator, lowest terms, and a value within one part in a million of x,
// plus 1e-9 for values near zero. The ASSERTs return only from this helper, so the calling loop
// goes on after a failure.
void expectCloseFraction(float x)
{
    const QVRFraction fraction = QVRFraction::fractionWithFloat(x);
    ASSERT_NE(fraction.denominator(), 0) << x;
    ASSERT_TRUE(fraction.isInLowestTerms()) << x;
    const double value = static_cast<double>(fraction.numerator()) / fraction.denominator();
    // For x = 1000 the bound is about 1e-3; for a tiny x that comes out as 0/1, the error is x
    // itself, and it must stay under the 1e-9 floor.
    const double tolerance = 1e-6 * std::fabs(static_cast<double>(x)) + 1e-9;
    ASSERT_LE(std::fabs(value - static_cast<double>(x)), tolerance) << x;
}

TEST(QVRFractionFromFloat, StaysCloseToEveryFiniteFloatInTheIntegerRange)
{
    // The fixed seed makes every run see the same floats, so a failure reproduces.
    std::mt19937 generator(20261211);
    std::uniform_int_distribution<uint32_t> bits;
    int checked = 0;
    while (checked < 200000) {
        const auto x = std::bit_cast<float>(bits(generator));
        // Random bit patterns reach every exponent. NaNs, infinities and values at or past 2^31
        // are skipped because they clamp rather than approximate.
        if (std::isfinite(x) && std::fabs(x) < 2147483648.0F) {
            expectCloseFraction(x);
            ++checked;
        }
    }
    // Typed decimals: a few digits either side of the point.
    std::uniform_int_distribution<int> wholePart(-99999, 99999);
    std::uniform_int_distribution<int> fractionDigits(0, 9999);
    for (int i = 0; i < 100000; ++i) {
        // to_string writes the fraction digits without leading zeros, so 7 gives .7. A whole part
        // of 0 is written without a sign, so no value between -1 and 0 is produced here.
        const std::string text = std::to_string(wholePart(generator)) + "." + std::to_string(fractionDigits(generator));
        expectCloseFraction(std::strtof(text.c_str(), nullptr));
    }
}

} // namespace
