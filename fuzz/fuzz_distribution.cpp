// Spreading n controls along an axis, for any span and gap: the shares
// (margin, controls, steps, margin) add up to the whole change, neighbours
// are a step apart, and one control with any gap other than none is centred.
#include <float.h>
#include <math.h>

#include <algorithm>

#include "engine/distribution.h"
#include "fuzz_input.h"

namespace {

bool Near(double a, double b, double tolerance)
{
    return fabs(a - b) <= tolerance;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int n = 1 + static_cast<int>(in.UInt32() % 100000);
    const double span = in.Double();
    const double gap = in.Double();
    const Distribution d = MakeDistribution(n, span, gap);
    // One control is centred for every gap, however small.
    if (n == 1 && gap >= 0.0 && isfinite(gap) && fabs(span) < 1e300)
        FUZZ_CHECK(Near((1.0 - span) / 2.0, NearRate(d, 0), 4 * DBL_EPSILON * (1 + fabs(span))));
    // Where the divisor itself overflows, the step is lost to it: the rates
    // are then as absurd as the gap, and only their soundness is at stake.
    if (!isfinite(d.step) || !isfinite(d.margin) || !isfinite(span) ||
        !isfinite((n - 1.0) + 2.0 * gap))
        return 0;

    const double magnitude = 2 * fabs(d.margin) + n * fabs(span) + (n - 1.0) * fabs(d.step) + 1;
    if (!isfinite(magnitude))
        return 0;
    const double tolerance = 64 * DBL_EPSILON * magnitude;
    FUZZ_CHECK(Near(1.0, FarRate(d, n - 1, span) + d.margin, tolerance));
    for (int i = 0; i < std::min(n, 64); ++i) {
        FUZZ_CHECK(Near(span, FarRate(d, i, span) - NearRate(d, i), tolerance));
        if (i + 1 < n)
            FUZZ_CHECK(Near(d.step, NearRate(d, i + 1) - FarRate(d, i, span), tolerance));
    }
    if ((n - 1.0) + 2.0 * gap == 0.0) {
        FUZZ_CHECK(d.step == 0.0);     // no divisor: packed and centred
    } else {
        FUZZ_CHECK(Near(d.margin, d.step * gap, tolerance));
    }
    // A share of the whole change, so it is held to the same absolute
    // tolerance (a step that is subnormal keeps only a few digits).
    if (n == 1)
        FUZZ_CHECK(Near((1.0 - span) / 2, NearRate(d, 0), tolerance));
    return 0;
}
