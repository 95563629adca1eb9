#include "engine/distribution.h"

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
    d.margin = d.step * gap;
    return d;
}

double NearRate(const Distribution& d, int i)
{
    return d.margin + i * d.stride;
}

double FarRate(const Distribution& d, int i, double span)
{
    return NearRate(d, i) + span;
}
