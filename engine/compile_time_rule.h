// TENSILO_RULE("SXY"): a rule text read while the program is compiled, by
// the reader the engine itself uses (engine/rule_parse.h), so it gives the
// same RateSet; a text that the engine would warn about stops the build
// instead, with a message that names the text, so that a mistyped keyword
// never reaches a user.
//
//   SetControlRule(IDC_LIST, TENSILO_RULE("SXY"));
//
// Scaling terms (R, RX, RY, RXY, a bare number) measure the control's
// rectangle, which exists only at run time: a text whose rates would depend
// on it stops the build too. A scaling term with factor 0 ("0.0") or one
// whose edges later terms overwrite ("R+XY") depends on nothing and is taken.
// The letters of a double-byte character are upper-cased here as any other:
// no code page is known while compiling, and no keyword holds such a byte.
#ifndef TENSILO_ENGINE_COMPILE_TIME_RULE_H
#define TENSILO_ENGINE_COMPILE_TIME_RULE_H

#include <stddef.h>

#include <limits>

#include "engine/rate_layout.h"
#include "engine/rule_parse.h"

namespace tensilo {
namespace rule {

// The failures of a constant evaluation. Not constexpr: a text that reaches
// one stops the build, and the compiler names the function and the text.
inline void unknown_keyword_in_rule_text(const char*) {}
inline void scaling_keyword_needs_the_control_rectangle_at_run_time(const char*) {}

enum Status { RULE_OK, RULE_UNKNOWN_KEYWORD, RULE_NEEDS_RECTANGLE };

struct Outcome {
    Status status;
    RateSet rates;
};

// A scaling term by a factor other than 0 marks the rates it would write
// with NaN, which no other term writes (a factor is never NaN); by 0 it
// writes 0 whatever the rectangle, signed as the factor is for a control
// inside the client area.
struct ConstantSink {
    bool bUnknown;

    constexpr void Scale(int axes, double k, RateSet& rates)
    {
        const double rate = k != 0.0 ? std::numeric_limits<double>::quiet_NaN() : 0.0 * k;
        if (axes & AXIS_X)
            rates.rateLeft = rates.rateRight = rate;
        if (axes & AXIS_Y)
            rates.rateTop = rates.rateBottom = rate;
    }
    template <class Char>
    constexpr void Unknown(const Text<Char>&, KeywordPlace)
    {
        bUnknown = true;
    }
};

constexpr bool IsMarked(double rate)
{
    return rate != rate;
}

// A rule over [text, text + n), with rates from four 0.0.
constexpr Outcome ReadConstantRule(const char* text, size_t n)
{
    Outcome outcome{ RULE_OK, RateSet{ 0.0, 0.0, 0.0, 0.0 } };
    ConstantSink sink{ false };
    if (!ReadRule(text, n, outcome.rates, sink)) {
        outcome.status = RULE_UNKNOWN_KEYWORD;
        return outcome;
    }
    const RateSet& r = outcome.rates;
    if (IsMarked(r.rateLeft) || IsMarked(r.rateRight) || IsMarked(r.rateTop)
        || IsMarked(r.rateBottom))
        outcome.status = RULE_NEEDS_RECTANGLE;
    return outcome;
}

template <size_t N>
constexpr RateSet Checked(const char (&text)[N])
{
    size_t n = 0;
    while (n < N && text[n])    // a C string ends at its NUL
        ++n;
    const Outcome outcome = ReadConstantRule(text, n);
    if (outcome.status == RULE_UNKNOWN_KEYWORD)
        unknown_keyword_in_rule_text(text);
    if (outcome.status == RULE_NEEDS_RECTANGLE)
        scaling_keyword_needs_the_control_rectangle_at_run_time(text);
    return outcome.rates;
}

}  // namespace rule
}  // namespace tensilo

// A RateSet made while compiling; the lambda forces the evaluation to be a
// constant one, so that a bad text cannot slip through to run time.
#define TENSILO_RULE(text)                                                              \
    ([]() {                                                                             \
        constexpr ::RateSet tensiloRuleRates_ = ::tensilo::rule::Checked(text);         \
        return tensiloRuleRates_;                                                       \
    }())

#endif
