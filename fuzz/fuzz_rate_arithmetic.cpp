// Placing an edge by a rate: any 32-bit edge, any double change and rate.
// Saturated values stay in range and are the exact results clamped once.
// Then the dialog-unit arithmetic for any ints: rounded as MulDiv rounds,
// font heights and points defined at the ends of the int range.
#include <math.h>

#include "engine/dialog_units.h"
#include "engine/rate_arithmetic.h"
#include "fuzz_input.h"

namespace {

int32_t Clamped(long double exact)
{
    if (exact >= INT32_MAX)
        return INT32_MAX;
    if (exact <= INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(exact);
}

// value x numerator / denominator, rounded half away from zero, exactly.
int32_t RoundedQuotient(int32_t value, int32_t numerator, int32_t denominator)
{
    const int64_t product = static_cast<int64_t>(value) * numerator;
    const int64_t magnitude = product < 0 ? -product : product;
    const int64_t quotient = (magnitude + denominator / 2) / denominator;
    return Clamped(static_cast<long double>(product < 0 ? -quotient : quotient));
}

void CheckDialogUnits(FuzzInput& in)
{
    const int32_t value = in.Int32();
    const int32_t numerator = in.Int32();
    const int32_t denominator = in.Int32();
    const int32_t points = in.Int32();
    const int32_t height = in.Int32();
    const uint32_t dpi = in.UInt32();

    FUZZ_CHECK(MulDivRounded(value, numerator, denominator)
               == (denominator <= 0 ? value : RoundedQuotient(value, numerator, denominator)));
    if (dpi > INT32_MAX) {
        FUZZ_CHECK(FontHeightForDpi(points, dpi) == 0);
        FUZZ_CHECK(PointsOfFontHeight(height, dpi) == 0);
        return;
    }
    const int32_t pixels = RoundedQuotient(points, static_cast<int32_t>(dpi), 72);
    FUZZ_CHECK(FontHeightForDpi(points, dpi) == Clamped(-static_cast<long double>(pixels)));
    // Whole points found give the height's size back, whichever its sign.
    const int32_t found = PointsOfFontHeight(height, dpi);
    if (found != 0) {
        const int64_t size = height < 0 ? -static_cast<int64_t>(height) : height;
        FUZZ_CHECK(MulDivRounded(found, static_cast<int>(dpi), 72) == size);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const int32_t edge = in.Int32();
    const double change = in.Double();
    const double rate = in.Double();
    const int32_t a = in.Int32();
    const int32_t b = in.Int32();
    const uint64_t bits = in.UInt32() | static_cast<uint64_t>(in.UInt32()) << 32;
    const int64_t wide = static_cast<int64_t>(bits);
    CheckDialogUnits(in);

    FUZZ_CHECK(SaturateToInt32(wide) == Clamped(static_cast<long double>(wide)));
    FUZZ_CHECK(SaturatingAdd(a, b) == Clamped(static_cast<long double>(a) + b));

    const double product = change * rate;
    const int32_t offset = RateOffset(change, rate);
    const int32_t moved = MovedEdge(edge, change, rate);
    if (!isfinite(product)) {
        FUZZ_CHECK(offset == 0);       // a non-finite share moves nothing
        FUZZ_CHECK(moved == edge);
        return 0;
    }
    // Toward zero: never beyond the product, less than one unit short of it.
    FUZZ_CHECK(offset == Clamped(truncl(product)));
    if (offset != INT32_MAX && offset != INT32_MIN) {
        FUZZ_CHECK(fabs(product - offset) < 1.0);
        FUZZ_CHECK(fabs(static_cast<double>(offset)) <= fabs(product));
    }
    // The edge is the exact sum, saturated after adding: long double holds
    // it exactly while the offset is below 2^63, and beyond that any
    // rounding still saturates.
    FUZZ_CHECK(moved == Clamped(static_cast<long double>(edge) + truncl(product)));
    if (offset != INT32_MAX && offset != INT32_MIN)
        FUZZ_CHECK(moved == SaturatingAdd(edge, offset));
    return 0;
}
