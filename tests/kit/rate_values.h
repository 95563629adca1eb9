// A RateSet as a comparable, printable value for tests.
#ifndef TENSILO_TESTS_KIT_RATE_VALUES_H
#define TENSILO_TESTS_KIT_RATE_VALUES_H

#include <array>

#include "engine/rate_layout.h"

typedef std::array<double, 4> Rates;    // left, right, top, bottom

inline Rates AsArray(const RateSet& rates)
{
    return Rates{ { rates.rateLeft, rates.rateRight, rates.rateTop, rates.rateBottom } };
}

#endif
