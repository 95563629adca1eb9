// Placing an edge by a rate: truncation toward zero and saturation, for
// every double a rule can produce.
#include <gtest/gtest.h>

#include <limits>
#include <stdlib.h>

#include "engine/rate_arithmetic.h"

namespace {

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(RateOffset, TruncatesTowardZero)
{
    struct Case { double change, rate; int32_t offset; } const cases[] = {
        { -3, 0.5, -1 },
        { 7, 0.5, 3 },
        { 3, 0.333, 0 },
        { 300, 0.333, 99 },
        { -300, 0.333, -99 },
        { -1, 0.999, 0 },
        { 10, -0.25, -2 },
        { -10, -0.25, 2 },
        { 0, 12.5, 0 },
        { 5, 1.0, 5 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.offset, RateOffset(c.change, c.rate)) << c.change << " x " << c.rate;
}

TEST(RateOffset, SaturatesAndIgnoresNonFiniteProducts)
{
    const double fromText = strtod("1e400", NULL);
    ASSERT_EQ(kInf, fromText);
    struct Case { double change, rate; int32_t offset; } const cases[] = {
        { 1, fromText, 0 },
        { -1, fromText, 0 },
        { 0, fromText, 0 },                 // 0 x inf is NaN
        { 5, kNaN, 0 },
        { 5, -kInf, 0 },
        { 1000, 1e300, INT32_MAX },
        { -1000, 1e300, INT32_MIN },
        { 1e300, 1e300, 0 },                // overflows the double itself
        { 1, 2147483647.9, INT32_MAX },
        { 1, 2147483646.9, 2147483646 },
        { 1, 2147483648.0, INT32_MAX },
        { -1, 2147483648.5, INT32_MIN },
        { -1, 2147483647.5, -2147483647 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.offset, RateOffset(c.change, c.rate)) << c.change << " x " << c.rate;
}

TEST(SaturatingAdd, StaysInsideTheInt32Range)
{
    struct Case { int32_t a, b, sum; } const cases[] = {
        { 10, -3, 7 },
        { INT32_MAX - 1, 10, INT32_MAX },
        { INT32_MIN + 1, -10, INT32_MIN },
        { INT32_MAX, INT32_MIN, -1 },
        { INT32_MAX, INT32_MAX, INT32_MAX },
        { INT32_MIN, INT32_MIN, INT32_MIN },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.sum, SaturatingAdd(c.a, c.b)) << c.a << " + " << c.b;
}

TEST(MovedEdge, AddsTheTruncatedOffsetWithoutOverflow)
{
    EXPECT_EQ(19, MovedEdge(20, -3, 0.5));
    EXPECT_EQ(20, MovedEdge(20, 300, kInf));
    EXPECT_EQ(INT32_MAX, MovedEdge(100, 1000, 1e300));
    EXPECT_EQ(INT32_MIN, MovedEdge(-100, -1000, 1e300));
    EXPECT_EQ(INT32_MAX - 5, MovedEdge(INT32_MAX, -10, 0.5));
}

// A change of size can exceed the int32 range (it is the difference of two
// int32 widths), and so can its product with a rate; the edge it moves to
// can still lie inside the range.
TEST(MovedEdge, SaturatesTheSumNotTheOffset)
{
    struct Case { int32_t edge; double change, rate; int32_t moved; } const cases[] = {
        { INT32_MIN, 3e9, 1.0, 852516352 },
        { INT32_MAX, -3e9, 1.0, -852516353 },
        { INT32_MIN, 4294967295.0, 1.0, INT32_MAX },
        { INT32_MIN, 4294967296.0, 1.0, INT32_MAX },
        { INT32_MAX, -4294967295.0, 1.0, INT32_MIN },
        { -2000000000, 4000000000.0, 0.75, 1000000000 },
        { 2000000000, -4000000001.0, 0.5, 0 },            // offset truncated toward zero
        { 0, 4294967295.0, -0.5, -2147483647 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.moved, MovedEdge(c.edge, c.change, c.rate))
            << c.edge << " + " << c.change << " x " << c.rate;
}

}  // namespace
