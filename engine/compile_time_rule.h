// TENSILO_RULE("SXY"): a rule text read while the program is compiled. It
// gives the same RateSet as the engine's parser, and a text that the engine
// would warn about stops the build instead, with a message that names the
// text, so that a mistyped keyword never reaches a user.
//
//   SetControlRule(IDC_LIST, TENSILO_RULE("SXY"));
//
// Scaling terms (R, RX, RY, RXY, a bare number) measure the control's
// rectangle, which exists only at run time: a text whose rates would depend
// on it stops the build too. A scaling term with factor 0 ("0.0") or one
// whose edges later terms overwrite ("R+XY") depends on nothing and is taken.
//
// The grammar is expression_terms.h's, read here by constexpr functions of
// C++17 over the normalised text (spaces dropped, ASCII letters upper case);
// a factor is the decimal number it begins with, rounded to the nearest
// double as the C runtime's atof rounds it.
#ifndef TENSILO_ENGINE_COMPILE_TIME_RULE_H
#define TENSILO_ENGINE_COMPILE_TIME_RULE_H

#include <stddef.h>
#include <stdint.h>

#include <limits>

#include "engine/rate_layout.h"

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

// ---- big unsigned integers, just wide enough for a double's decimals ------

enum { BIG_WORDS = 160, MAX_DIGITS = 800 };

struct Big {
    uint32_t w[BIG_WORDS];
    int n;      // words in use; the top one is non-zero
};

constexpr Big BigZero()
{
    Big b{};
    b.n = 0;
    return b;
}

constexpr void BigTrim(Big& b)
{
    while (b.n > 0 && b.w[b.n - 1] == 0)
        --b.n;
}

constexpr void BigMulAdd(Big& b, uint32_t mul, uint32_t add)
{
    uint64_t carry = add;
    for (int i = 0; i < b.n; ++i) {
        const uint64_t v = static_cast<uint64_t>(b.w[i]) * mul + carry;
        b.w[i] = static_cast<uint32_t>(v);
        carry = v >> 32;
    }
    if (carry && b.n < BIG_WORDS)
        b.w[b.n++] = static_cast<uint32_t>(carry);
}

constexpr int BigBits(const Big& b)
{
    if (b.n == 0)
        return 0;
    int bits = (b.n - 1) * 32;
    for (uint32_t top = b.w[b.n - 1]; top; top >>= 1)
        ++bits;
    return bits;
}

constexpr Big BigShiftLeft(const Big& b, int s)
{
    Big r = BigZero();
    if (b.n == 0)
        return r;
    const int words = s / 32;
    const int bits = s % 32;
    r.n = b.n + words + 1;
    if (r.n > BIG_WORDS)
        r.n = BIG_WORDS;
    for (int i = 0; i < r.n; ++i)
        r.w[i] = 0;
    for (int i = 0; i < b.n && i + words < BIG_WORDS; ++i) {
        const uint64_t v = static_cast<uint64_t>(b.w[i]) << bits;
        r.w[i + words] |= static_cast<uint32_t>(v);
        if (i + words + 1 < BIG_WORDS)
            r.w[i + words + 1] |= static_cast<uint32_t>(v >> 32);
    }
    BigTrim(r);
    return r;
}

constexpr int BigCompare(const Big& a, const Big& b)
{
    if (a.n != b.n)
        return a.n < b.n ? -1 : 1;
    for (int i = a.n - 1; i >= 0; --i)
        if (a.w[i] != b.w[i])
            return a.w[i] < b.w[i] ? -1 : 1;
    return 0;
}

constexpr void BigSubtract(Big& a, const Big& b)   // a >= b
{
    int64_t borrow = 0;
    for (int i = 0; i < a.n; ++i) {
        int64_t v = static_cast<int64_t>(a.w[i]) - borrow - (i < b.n ? b.w[i] : 0);
        borrow = v < 0 ? 1 : 0;
        if (v < 0)
            v += static_cast<int64_t>(1) << 32;
        a.w[i] = static_cast<uint32_t>(v);
    }
    BigTrim(a);
}

// ---- a decimal number to the nearest double --------------------------------

constexpr double Scale2(double m, int e)
{
    // Steps of one binary power are exact while the result is representable,
    // which the rounding before has made sure of.
    for (; e > 0; --e)
        m *= 2.0;
    for (; e < 0; ++e)
        m *= 0.5;
    return m;
}

// digits * 10^exp10, digits a run of decimal digits (no leading zeros,
// sticky: a non-zero digit was dropped after the last one kept).
constexpr double DecimalToDouble(const char* digits, int nDigits, bool sticky, int exp10)
{
    if (nDigits == 0)
        return 0.0;
    if (nDigits + exp10 > 311)
        return std::numeric_limits<double>::infinity();
    if (nDigits + exp10 < -330)
        return 0.0;
    Big num = BigZero();
    for (int i = 0; i < nDigits; ++i)
        BigMulAdd(num, 10, static_cast<uint32_t>(digits[i] - '0'));
    if (sticky) {       // one more digit 1 stands for all that were dropped
        BigMulAdd(num, 10, 1);
        --exp10;
    }
    Big den = BigZero();
    den.w[0] = 1;
    den.n = 1;
    for (; exp10 > 0; --exp10)
        BigMulAdd(num, 10, 0);
    for (; exp10 < 0; ++exp10)
        BigMulAdd(den, 10, 0);

    // q = floor(num * 2^s / den) has 54 or 55 bits.
    const int s = 54 - (BigBits(num) - BigBits(den));
    if (s > 0)
        num = BigShiftLeft(num, s);
    else if (s < 0)
        den = BigShiftLeft(den, -s);
    uint64_t q = 0;
    for (int bit = 56; bit >= 0; --bit) {
        const Big part = BigShiftLeft(den, bit);
        if (BigCompare(num, part) >= 0) {
            BigSubtract(num, part);
            q |= static_cast<uint64_t>(1) << bit;
        }
    }
    bool rest = num.n != 0;

    int qBits = 0;
    for (uint64_t t = q; t; t >>= 1)
        ++qBits;
    const int exponent = qBits - 1 - s;     // of the leading bit
    if (exponent > 1023)
        return std::numeric_limits<double>::infinity();
    int keep = 53;
    if (exponent < -1022)
        keep = 53 - (-1022 - exponent);
    if (keep < 0)
        return 0.0;
    const int drop = qBits - keep;
    uint64_t m = drop >= 64 ? 0 : q >> drop;
    const uint64_t dropped = drop >= 64 ? q : q & ((static_cast<uint64_t>(1) << drop) - 1);
    const uint64_t half = drop >= 1 && drop <= 64 ? static_cast<uint64_t>(1) << (drop - 1) : 0;
    if (drop >= 1) {
        const bool above = dropped > half || (dropped == half && rest);
        const bool tie = dropped == half && !rest;
        if (above || (tie && (m & 1)))
            ++m;
    }
    // Rounding up to 2^53 is the next binary power: past the largest double?
    if (exponent == 1023 && m == static_cast<uint64_t>(1) << 53)
        return std::numeric_limits<double>::infinity();
    return Scale2(static_cast<double>(m), drop - s);
}

constexpr bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsNumberChar(char c)
{
    return IsDigit(c) || c == '.' || c == 'E' || c == '+' || c == '-' || IsBlank(c);
}

// Length of the decimal number at the start of [p, p + n), as the engine
// measures it; 0 when there are no digits.
constexpr int DecimalLength(const char* p, int n)
{
    int i = 0;
    if (i < n && (p[i] == '+' || p[i] == '-'))
        ++i;
    int nDigits = 0;
    for (; i < n && IsDigit(p[i]); ++i)
        ++nDigits;
    if (i < n && p[i] == '.')
        for (++i; i < n && IsDigit(p[i]); ++i)
            ++nDigits;
    if (nDigits == 0)
        return 0;
    if (i < n && (p[i] == 'E' || p[i] == 'e')) {
        int j = i + 1;
        if (j < n && (p[j] == '+' || p[j] == '-'))
            ++j;
        if (j < n && IsDigit(p[j])) {
            while (j < n && IsDigit(p[j]))
                ++j;
            i = j;
        }
    }
    return i;
}

struct Digits {
    char d[MAX_DIGITS];
    int n;
    bool sticky;
};

// The value of the decimal number [p, p + n) that DecimalLength measured.
constexpr double ReadDecimal(const char* p, int n)
{
    int i = 0;
    bool negative = false;
    if (p[i] == '+' || p[i] == '-')
        negative = p[i++] == '-';
    Digits digits{};
    digits.n = 0;
    digits.sticky = false;
    int exp10 = 0;
    bool fraction = false;
    for (; i < n && (IsDigit(p[i]) || p[i] == '.'); ++i) {
        if (p[i] == '.') {
            fraction = true;
            continue;
        }
        if (digits.n == 0 && p[i] == '0') {
            if (fraction)
                --exp10;        // a leading zero after the point
            continue;
        }
        if (digits.n < MAX_DIGITS) {
            digits.d[digits.n++] = p[i];
            if (fraction)
                --exp10;
        } else {
            digits.sticky = digits.sticky || p[i] != '0';
            if (!fraction)
                ++exp10;
        }
    }
    if (i < n && (p[i] == 'E' || p[i] == 'e')) {
        ++i;
        bool negExp = false;
        if (p[i] == '+' || p[i] == '-')
            negExp = p[i++] == '-';
        int e = 0;
        for (; i < n && IsDigit(p[i]); ++i)
            if (e < 100000)
                e = e * 10 + (p[i] - '0');
        exp10 += negExp ? -e : e;
    }
    const double magnitude = DecimalToDouble(digits.d, digits.n, digits.sticky, exp10);
    return negative ? -magnitude : magnitude;
}

// What atof reads from a factor text: blanks, then a decimal number or 0.0.
constexpr double FactorValue(const char* p, int n)
{
    int blanks = 0;
    while (blanks < n && IsBlank(p[blanks]))
        ++blanks;
    const int length = DecimalLength(p + blanks, n - blanks);
    return length == 0 ? 0.0 : ReadDecimal(p + blanks, length);
}

// ---- terms ------------------------------------------------------------------

enum Action { ACT_UNKNOWN, ACT_MOVE, ACT_STRETCH, ACT_SCALE };

struct Meaning {
    Action action;
    bool x;
    bool y;
};

constexpr bool Is(const char* p, int n, const char* word)
{
    int i = 0;
    for (; i < n && word[i]; ++i)
        if (p[i] != word[i])
            return false;
    return i == n && word[i] == '\0';
}

constexpr Meaning Lookup(const char* p, int n)
{
    if (Is(p, n, "X") || Is(p, n, "PX"))
        return Meaning{ ACT_MOVE, true, false };
    if (Is(p, n, "Y") || Is(p, n, "PY"))
        return Meaning{ ACT_MOVE, false, true };
    if (Is(p, n, "XY") || Is(p, n, "P") || Is(p, n, "PXY"))
        return Meaning{ ACT_MOVE, true, true };
    if (Is(p, n, "SX"))
        return Meaning{ ACT_STRETCH, true, false };
    if (Is(p, n, "SY"))
        return Meaning{ ACT_STRETCH, false, true };
    if (Is(p, n, "S") || Is(p, n, "SXY"))
        return Meaning{ ACT_STRETCH, true, true };
    if (Is(p, n, "RX"))
        return Meaning{ ACT_SCALE, true, false };
    if (Is(p, n, "RY"))
        return Meaning{ ACT_SCALE, false, true };
    if (n == 0 || Is(p, n, "R") || Is(p, n, "RXY"))
        return Meaning{ ACT_SCALE, true, true };
    return Meaning{ ACT_UNKNOWN, false, false };
}

struct Term {
    int keyBegin;
    int keyEnd;
    double k;
};

// A term's keyword and factor, as SplitKeywordAndFactor finds them.
constexpr Term SplitTerm(const char* t, int begin, int end)
{
    Term term{ begin, end, 1.0 };
    while (begin < end && t[begin] == '(') {
        if (t[end - 1] == ')') {
            ++begin;
            --end;
            continue;
        }
        int close = -1;
        for (int i = end - 1; i >= begin + 1; --i)
            if (t[i] == ')') {
                close = i;
                break;
            }
        if (close < 0)
            return Term{ begin, end, 1.0 };
        term = Term{ close + 1, end, 1.0 };
        if (close > begin + 1)
            term.k = FactorValue(t + begin + 1, close - begin - 1);
        return term;
    }
    int scan = begin;
    while (scan < end && IsNumberChar(t[scan]))
        ++scan;
    term = Term{ scan, end, 1.0 };
    if (scan > begin)
        term.k = FactorValue(t + begin, scan - begin);
    return term;
}

// Which of the four rates a scaling term with a non-zero factor wrote last.
struct Dependence {
    bool left, right, top, bottom;
};

constexpr void ApplyMeaning(const Meaning& m, double k, RateSet& r, Dependence& d)
{
    if (m.action == ACT_SCALE) {
        // (edge - near) x 0 / extent is 0 whatever the rectangle, signed as
        // the factor is for a control inside the client area.
        const bool depends = k != 0.0;
        const double zero = 0.0 * k;
        if (m.x) {
            r.rateLeft = r.rateRight = zero;
            d.left = d.right = depends;
        }
        if (m.y) {
            r.rateTop = r.rateBottom = zero;
            d.top = d.bottom = depends;
        }
        return;
    }
    if (m.x) {
        r.rateLeft = m.action == ACT_MOVE ? k : 0.0;
        r.rateRight = k;
        d.left = d.right = false;
    }
    if (m.y) {
        r.rateTop = m.action == ACT_MOVE ? k : 0.0;
        r.rateBottom = k;
        d.top = d.bottom = false;
    }
}

// The whole rule over its normalised text (the caller drops the spaces and
// upper-cases the letters); rates start from four 0.0.
constexpr Outcome ParseNormalized(const char* t, int n)
{
    Outcome outcome{ RULE_OK, RateSet{ 0.0, 0.0, 0.0, 0.0 } };
    Dependence d{ false, false, false, false };
    int start = 0;
    for (;;) {
        int plus = start;
        while (plus < n && t[plus] != '+')
            ++plus;
        const Term term = SplitTerm(t, start, plus);
        const Meaning meaning = Lookup(t + term.keyBegin, term.keyEnd - term.keyBegin);
        if (meaning.action == ACT_UNKNOWN) {
            outcome.status = RULE_UNKNOWN_KEYWORD;
            return outcome;
        }
        ApplyMeaning(meaning, term.k, outcome.rates, d);
        if (plus >= n)
            break;
        start = plus + 1;
    }
    if (d.left || d.right || d.top || d.bottom)
        outcome.status = RULE_NEEDS_RECTANGLE;
    return outcome;
}

// Normalises [text, text + n) into buffer (capacity at least n) and parses it.
constexpr Outcome Parse(const char* text, int n, char* buffer)
{
    int length = 0;
    for (int i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == ' ')
            continue;
        buffer[length++] = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return ParseNormalized(buffer, length);
}

template <size_t N>
constexpr Outcome ParseLiteral(const char (&text)[N])
{
    char buffer[N] = {};
    int n = 0;
    while (n < static_cast<int>(N) && text[n])     // a C string ends at its NUL
        ++n;
    return Parse(text, n, buffer);
}

template <size_t N>
constexpr RateSet Checked(const char (&text)[N])
{
    const Outcome outcome = ParseLiteral(text);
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
