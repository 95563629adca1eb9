// Rule texts of any bytes read by TENSILO_RULE's parser (its constexpr
// functions, called at run time here) and by the engine's: the same texts
// refused for an unknown keyword, and for a text it takes, the same rates
// to the bit, factors rounded as the C runtime's atof rounds them.
#include <windows.h>

#include <string.h>

#include <string>
#include <vector>

#include "engine/compile_time_rule.h"
#include "engine/expression_terms.h"
#include "fuzz_input.h"

namespace {

const RECT kClient = { 0, 0, 400, 300 };
const RECT kControl = { 40, 30, 120, 60 };

bool SameBits(double a, double b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A rule is a C string: it ends at the first NUL.
    const std::string text(reinterpret_cast<const char*>(data),
                           strnlen(reinterpret_cast<const char*>(data), size));
    RateSet runtime = { 0.0, 0.0, 0.0, 0.0 };
    CString unknown;
    const bool bAccepted = ParseRule(text.c_str(), &kControl, kClient, &runtime, &unknown);

    std::vector<char> buffer(text.size() + 1);
    const tensilo::rule::Outcome outcome =
        tensilo::rule::Parse(text.c_str(), static_cast<int>(text.size()), buffer.data());
    FUZZ_CHECK(bAccepted == (outcome.status != tensilo::rule::RULE_UNKNOWN_KEYWORD));
    if (outcome.status == tensilo::rule::RULE_OK) {
        // A scaling term by 0 gives -0.0 for an edge before the client origin;
        // the control here lies inside, so the zeros agree in sign too.
        FUZZ_CHECK(SameBits(runtime.rateLeft, outcome.rates.rateLeft));
        FUZZ_CHECK(SameBits(runtime.rateRight, outcome.rates.rateRight));
        FUZZ_CHECK(SameBits(runtime.rateTop, outcome.rates.rateTop));
        FUZZ_CHECK(SameBits(runtime.rateBottom, outcome.rates.rateBottom));
    }
    return 0;
}
