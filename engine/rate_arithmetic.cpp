/*
 * Does each product or sum in double or int64_t and clamps it before the cast, because casting an
 * out-of-range double to int32_t is undefined.
 */
#include "engine/rate_arithmetic.h"

#include <math.h>

int32_t RateOffset(double change, double rate)
{
    const double product = change * rate;
    // A zero change times an infinite rate is NaN, which also ends here.
    if (!isfinite(product))
        return 0;
    const double whole = trunc(product);
    if (whole >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (whole <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(whole);
}

int32_t SaturateToInt32(int64_t value)
{
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

int32_t SaturatingAdd(int32_t a, int32_t b)
{
    // Widened before adding, as a 32-bit sum could overflow.
    return SaturateToInt32(static_cast<int64_t>(a) + b);
}

int32_t MovedEdge(int32_t edge, double change, double rate)
{
    // Edge -2000000000, change 3000000000, rate 1 gives 1000000000; adding RateOffset's clamped
    // 2147483647 would give 147483647.
    const double product = change * rate;
    if (!isfinite(product))
        return edge;
    // Exact while the offset is below 2^53; beyond it the sum saturates
    // whatever the rounding.
    const double sum = edge + trunc(product);
    if (sum >= static_cast<double>(INT32_MAX))
        return INT32_MAX;
    if (sum <= static_cast<double>(INT32_MIN))
        return INT32_MIN;
    return static_cast<int32_t>(sum);
}
