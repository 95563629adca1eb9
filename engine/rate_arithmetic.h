// Overflow-free arithmetic for placing edges by rates.
//
// A rate is any double (huge, negative, infinite, NaN from a text such as
// "1e400"), so the product of a rate and a change of size, and the edge it
// lands on, must be brought back into a RECT's signed 32-bit range without
// undefined behaviour.
#ifndef TENSILO_ENGINE_RATE_ARITHMETIC_H
#define TENSILO_ENGINE_RATE_ARITHMETIC_H

#include <stdint.h>

// trunc(change x rate) as a 32-bit offset: truncated toward zero, saturated
// to the int32 range; a non-finite product (inf, NaN) means no movement.
int32_t RateOffset(double change, double rate);

// a + b, saturated to the int32 range.
int32_t SaturatingAdd(int32_t a, int32_t b);

// Any 64-bit value saturated to the int32 range.
int32_t SaturateToInt32(int64_t value);

// edge + trunc(change x rate), saturated only once the sum is known, so an
// offset beyond the int32 range still lands on an edge that lies inside it;
// a non-finite product leaves the edge where it is.
int32_t MovedEdge(int32_t edge, double change, double rate);

#endif
