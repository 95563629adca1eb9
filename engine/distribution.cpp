#include "engine/distribution.h"

#include <cmath>

Distribution MakeDistribution(int n, double span, double gap)
{
    // (n - 1) first: it is exact, so a tiny gap is not lost against n.
    const double divisor = (n - 1.0) + 2.0 * gap;
    Distribution d;
    if (divisor == 0.0) {
        d.step = 0.0;
        d.stride = span;
        d.margin = (1.0 - n * span) / 2.0;
        return d;
    }
    d.step = (1.0 - n * span) / divisor;
    d.stride = d.step + span;
    // A subnormal gap makes the step overflow, a huge one the divisor, though
    // the margin is finite either way: it is then formed from parts that are.
    const bool bFinite = std::isfinite(divisor) && std::isfinite(d.step);
    d.margin = bFinite ? d.step * gap : (1.0 - n * span) / ((n - 1.0) / gap + 2.0);
    return d;
}

// The first control needs no stride, which may have overflowed with the step.
double NearRate(const Distribution& d, int i)
{
    return i == 0 ? d.margin : d.margin + i * d.stride;
}

double FarRate(const Distribution& d, int i, double span)
{
    return NearRate(d, i) + span;
}
