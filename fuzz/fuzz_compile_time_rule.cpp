// Rule texts of any bytes read by the one rule reader, as TENSILO_RULE reads
// them (its constexpr functions, called at run time here) and as the engine
// does: the same texts refused for an unknown keyword, and a text taken at
// compile time gives the engine's rates to the bit for any control. Factors
// are the nearest doubles: the same bits as the C library's strtod (glibc
// rounds correctly) for any decimal text, and a double printed with 17
// digits reads back as itself.
#include <windows.h>

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

#include "engine/compile_time_rule.h"
#include "engine/expression_terms.h"
#include "fuzz_input.h"

namespace {

const RECT kClient = { 0, 0, 400, 300 };
const RECT kControls[] = { { 40, 30, 120, 60 }, { 10, 200, 390, 260 } };

bool SameBits(double a, double b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

bool SameRates(const RateSet& a, const RateSet& b)
{
    return memcmp(&a, &b, sizeof a) == 0;
}

void CheckConstantReading(const std::string& text)
{
    const tensilo::rule::Outcome outcome =
        tensilo::rule::ReadConstantRule(text.c_str(), text.size());
    for (const RECT& rcControl : kControls) {
        RateSet runtime = { 0.0, 0.0, 0.0, 0.0 };
        std::string unknown;
        const bool bAccepted = ParseRule(text.c_str(), &rcControl, kClient, &runtime, &unknown);
        FUZZ_CHECK(bAccepted == (outcome.status != tensilo::rule::RULE_UNKNOWN_KEYWORD));
        // A scaling term by 0 gives -0.0 for an edge before the client origin;
        // the controls here lie inside, so the zeros agree in sign too.
        if (outcome.status == tensilo::rule::RULE_OK)
            FUZZ_CHECK(SameRates(runtime, outcome.rates));
    }
}

// What the rule language reads as a factor, spaces dropped first as a rule's
// are: the text strtod reads too, unless strtod would take a form the
// language does not have (hexadecimal, INF, NAN).
void CheckFactorAgainstStrtod(const std::string& text)
{
    std::string spaceless;
    for (char c : text)
        if (c != ' ')
            spaceless += c;
    const char* p = spaceless.c_str();
    while (*p == '\t' || *p == '\n' || *p == '\v' || *p == '\f' || *p == '\r')
        ++p;
    if (*p == '+' || *p == '-')
        ++p;
    if ((p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) || strchr("iInN", *p) != NULL)
        return;
    const tensilo::rule::Text<char> t{ text.c_str(), text.size() };
    FUZZ_CHECK(SameBits(tensilo::rule::FactorValue(t, 0, t.n), strtod(spaceless.c_str(), NULL)));
}

double ReadFactor(const char* pszDecimal)
{
    const tensilo::rule::Text<char> t{ pszDecimal, strlen(pszDecimal) };
    return tensilo::rule::FactorValue(t, 0, t.n);
}

// The input's first bytes as a double, printed and read back.
void CheckRoundTrip(const uint8_t* data, size_t size)
{
    FuzzInput input(data, size);
    const double value = input.Double();
    const int nPrecision = static_cast<int>(input.UInt32() % 41);
    if (!isfinite(value))
        return;
    char text[64];
    snprintf(text, sizeof text, "%.17g", value);
    FUZZ_CHECK(SameBits(value, ReadFactor(text)));
    snprintf(text, sizeof text, "%.*e", nPrecision, value);
    FUZZ_CHECK(SameBits(strtod(text, NULL), ReadFactor(text)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A rule is a C string: it ends at the first NUL.
    const std::string text(reinterpret_cast<const char*>(data),
                           strnlen(reinterpret_cast<const char*>(data), size));
    CheckConstantReading(text);
    CheckFactorAgainstStrtod(text);
    CheckRoundTrip(data, size);
    return 0;
}
