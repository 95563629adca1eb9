// The rule language's one reader, constexpr (C++17) over a pointer and a
// length of char or wchar_t: TENSILO_RULE reads with it while compiling and
// the engine at run time.
//
//   rule     := term { "+" term }      "+" only separates; a later term
//                                      overwrites what an earlier one wrote
//   term     := [factor] keyword       factor 1.0 when absent
//            |  "(" factor ")" keyword |  "(" term ")"
//   factor   := the leading digits, ".", "E", "+", "-" and white space, read
//               as the decimal number they begin with after white space
//               (none: 0.0), rounded to the nearest double
//   keyword  := X | Y | XY    move:    left, right (X) / top, bottom (Y) = k
//            |  SX | SY | S   stretch: near edge 0.0, far edge k
//            |  RX | RY | R   scale:   edge distance from the client origin
//                                      x k / client width (or height)
//   aliases: P, PXY, SXY, RXY = the two-axis forms; PX = X; PY = Y;
//            an empty keyword is R.
//
// The text is read as if every space (U+0020 only) were dropped and a-z
// upper-cased; nothing is copied, so positions are those of the text as
// given. A unit outside ASCII is never a grammar character, whatever its
// low byte. Scaling terms need the control's rectangle: the reader hands
// them to a sink, which also hears of the first unknown keyword.
#ifndef TENSILO_ENGINE_RULE_PARSE_H
#define TENSILO_ENGINE_RULE_PARSE_H

#include <stddef.h>
#include <stdint.h>

#include <limits>

#include "engine/rate_layout.h"

namespace tensilo {
namespace rule {

// ---- units ----------------------------------------------------------------

constexpr uint32_t Code(char c) { return static_cast<unsigned char>(c); }
constexpr uint32_t Code(wchar_t c) { return static_cast<uint32_t>(c); }

constexpr uint32_t Upper(uint32_t c)
{
    return c >= 'a' && c <= 'z' ? c - ('a' - 'A') : c;
}

constexpr bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }

// The default locale's white space, spelled out.
constexpr bool IsBlank(uint32_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

constexpr bool IsNumberChar(uint32_t c)
{
    return IsDigit(c) || c == '.' || c == 'E' || c == '+' || c == '-' || IsBlank(c);
}

// A rule text; At() is the unit as the language reads it.
template <class Char>
struct Text {
    const Char* p;
    size_t n;

    constexpr bool IsSpace(size_t i) const { return Code(p[i]) == ' '; }
    constexpr uint32_t At(size_t i) const { return Upper(Code(p[i])); }
};

// The first position in [i, end) that is not a space, or end.
template <class Char>
constexpr size_t SkipSpaces(const Text<Char>& t, size_t i, size_t end)
{
    while (i < end && t.IsSpace(i))
        ++i;
    return i;
}

// One past the last position in [begin, end) that is not a space, or begin.
template <class Char>
constexpr size_t TrimSpaces(const Text<Char>& t, size_t begin, size_t end)
{
    while (end > begin && t.IsSpace(end - 1))
        --end;
    return end;
}

// Where the term that starts at start ends: its "+", or the text's end.
template <class Char>
constexpr size_t TermEnd(const Text<Char>& t, size_t start)
{
    while (start < t.n && Code(t.p[start]) != '+')
        ++start;
    return start;
}

// ---- big unsigned integers, just wide enough for a double's decimals ------

enum { BIG_WORDS = 160, MAX_DIGITS = 800 };

struct Big {
    uint32_t w[BIG_WORDS];
    int n;      // words in use; the top one is non-zero
};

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

constexpr void BigShiftLeft(Big& b, int s)
{
    if (b.n == 0 || s <= 0)
        return;
    const int words = s / 32;
    const int bits = s % 32;
    int n = b.n + words + 1;
    if (n > BIG_WORDS)
        n = BIG_WORDS;
    for (int i = n - 1; i >= 0; --i) {
        const int from = i - words;
        uint32_t v = 0;
        if (from >= 0 && from < b.n)
            v = b.w[from] << bits;
        if (bits != 0 && from - 1 >= 0 && from - 1 < b.n)
            v |= b.w[from - 1] >> (32 - bits);
        b.w[i] = v;
    }
    b.n = n;
    BigTrim(b);
}

constexpr void BigShiftRightOne(Big& b)
{
    for (int i = 0; i < b.n; ++i) {
        const uint32_t high = i + 1 < b.n ? b.w[i + 1] << 31 : 0;
        b.w[i] = (b.w[i] >> 1) | high;
    }
    BigTrim(b);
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

struct Digits {
    char d[MAX_DIGITS];
    int n;          // no leading zeros
    bool sticky;    // a non-zero digit was dropped after the last one kept
};

// digits x 10^exp10, rounded to nearest, ties to even.
constexpr double DecimalToDouble(const Digits& digits, int64_t exp10)
{
    if (digits.n == 0)
        return 0.0;
    if (digits.n + exp10 > 311)
        return std::numeric_limits<double>::infinity();
    if (digits.n + exp10 < -330)
        return 0.0;
    Big num{};
    num.n = 0;
    for (int i = 0; i < digits.n; ++i)
        BigMulAdd(num, 10, static_cast<uint32_t>(digits.d[i] - '0'));
    int e = static_cast<int>(exp10);
    if (digits.sticky) {    // one more digit 1 stands for all that were dropped
        BigMulAdd(num, 10, 1);
        --e;
    }
    Big den{};
    den.w[0] = 1;
    den.n = 1;
    for (; e > 0; --e)
        BigMulAdd(num, 10, 0);
    for (; e < 0; ++e)
        BigMulAdd(den, 10, 0);

    // q = floor(num x 2^s / den) has 54 or 55 bits.
    const int s = 54 - (BigBits(num) - BigBits(den));
    BigShiftLeft(num, s);
    BigShiftLeft(den, -s);
    BigShiftLeft(den, 56);
    uint64_t q = 0;
    for (int bit = 56; bit >= 0; --bit) {
        if (BigCompare(num, den) >= 0) {
            BigSubtract(num, den);
            q |= static_cast<uint64_t>(1) << bit;
        }
        BigShiftRightOne(den);
    }
    const bool rest = num.n != 0;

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

// The decimal number at position i of [i, end): an optional sign, digits with
// an optional ".", an optional exponent ("E", sign, digits) read only when it
// has digits; 0.0 when there are no digits. Spaces are not there.
template <class Char>
constexpr double ReadDecimal(const Text<Char>& t, size_t i, size_t end)
{
    bool negative = false;
    if (i < end && (t.At(i) == '+' || t.At(i) == '-')) {
        negative = t.At(i) == '-';
        i = SkipSpaces(t, i + 1, end);
    }
    Digits digits{};
    digits.n = 0;
    digits.sticky = false;
    int64_t exp10 = 0;
    bool fraction = false;
    bool anyDigit = false;
    for (; i < end && (IsDigit(t.At(i)) || (t.At(i) == '.' && !fraction));
         i = SkipSpaces(t, i + 1, end)) {
        const uint32_t c = t.At(i);
        if (c == '.') {
            fraction = true;
            continue;
        }
        anyDigit = true;
        if (digits.n == 0 && c == '0') {
            if (fraction)
                --exp10;        // a leading zero after the point
            continue;
        }
        if (digits.n < MAX_DIGITS) {
            digits.d[digits.n++] = static_cast<char>(c);
            if (fraction)
                --exp10;
        } else {
            digits.sticky = digits.sticky || c != '0';
            if (!fraction)
                ++exp10;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (i < end && t.At(i) == 'E') {
        size_t j = SkipSpaces(t, i + 1, end);
        bool negativeExponent = false;
        if (j < end && (t.At(j) == '+' || t.At(j) == '-')) {
            negativeExponent = t.At(j) == '-';
            j = SkipSpaces(t, j + 1, end);
        }
        int64_t e = 0;
        for (; j < end && IsDigit(t.At(j)); j = SkipSpaces(t, j + 1, end))
            if (e < 1000000000)     // far past any double; the text may go on
                e = e * 10 + (t.At(j) - '0');
        exp10 += negativeExponent ? -e : e;
    }
    const double magnitude = DecimalToDouble(digits, exp10);
    return negative ? -magnitude : magnitude;
}

// What a factor text [begin, end) reads as: white space, then a decimal.
template <class Char>
constexpr double FactorValue(const Text<Char>& t, size_t begin, size_t end)
{
    size_t i = SkipSpaces(t, begin, end);
    while (i < end && IsBlank(t.At(i)))
        i = SkipSpaces(t, i + 1, end);
    return ReadDecimal(t, i, end);
}

// ---- terms ------------------------------------------------------------------

enum TermAction {
    TERM_UNKNOWN,   // not a keyword: nothing is written
    TERM_MOVE,      // both edges of an axis become k
    TERM_STRETCH,   // near edge 0.0, far edge k
    TERM_SCALE      // both edges relative to the client rectangle
};

enum TermAxes {
    AXIS_X = 1,
    AXIS_Y = 2,
    AXIS_XY = AXIS_X | AXIS_Y
};

struct Meaning {
    TermAction action;
    int axes;       // TermAxes; 0 for TERM_UNKNOWN
};

struct KeywordEntry {
    const char* name;
    Meaning meaning;
};

inline constexpr KeywordEntry kKeywords[] = {
    { "X",   { TERM_MOVE,    AXIS_X } },  { "PX",  { TERM_MOVE,    AXIS_X } },
    { "Y",   { TERM_MOVE,    AXIS_Y } },  { "PY",  { TERM_MOVE,    AXIS_Y } },
    { "XY",  { TERM_MOVE,    AXIS_XY } }, { "P",   { TERM_MOVE,    AXIS_XY } },
    { "PXY", { TERM_MOVE,    AXIS_XY } },
    { "SX",  { TERM_STRETCH, AXIS_X } },  { "SY",  { TERM_STRETCH, AXIS_Y } },
    { "S",   { TERM_STRETCH, AXIS_XY } }, { "SXY", { TERM_STRETCH, AXIS_XY } },
    { "RX",  { TERM_SCALE,   AXIS_X } },  { "RY",  { TERM_SCALE,   AXIS_Y } },
    { "R",   { TERM_SCALE,   AXIS_XY } }, { "RXY", { TERM_SCALE,   AXIS_XY } },
    { "",    { TERM_SCALE,   AXIS_XY } },
};

template <class Char>
constexpr bool Spells(const Text<Char>& t, size_t begin, size_t end, const char* name)
{
    size_t i = SkipSpaces(t, begin, end);
    for (; *name; ++name, i = SkipSpaces(t, i + 1, end))
        if (i >= end || t.At(i) != Code(*name))
            return false;
    return i >= end;
}

// What the keyword [begin, end) means, aliases resolved.
template <class Char>
constexpr Meaning Lookup(const Text<Char>& t, size_t begin, size_t end)
{
    for (const KeywordEntry& entry : kKeywords)
        if (Spells(t, begin, end, entry.name))
            return entry.meaning;
    return Meaning{ TERM_UNKNOWN, 0 };
}

// Where a term's keyword lies, and its factor.
struct TermParts {
    size_t keyBegin;
    size_t keyEnd;
    double factor;
};

// A term's keyword and factor. Parentheses around the whole term are peeled
// in a loop, so deep nesting costs no stack.
template <class Char>
constexpr TermParts SplitTerm(const Text<Char>& t, size_t begin, size_t end)
{
    begin = SkipSpaces(t, begin, end);
    end = TrimSpaces(t, begin, end);
    while (begin < end && t.At(begin) == '(') {
        if (t.At(end - 1) == ')') {     // wholly in parentheses: split what is inside
            begin = SkipSpaces(t, begin + 1, end - 1);
            end = TrimSpaces(t, begin, end - 1);
            continue;
        }
        size_t close = end;
        for (size_t i = end - 1; i > begin; --i)
            if (t.At(i) == ')') {
                close = i;
                break;
            }
        if (close == end)
            return TermParts{ begin, end, 1.0 };
        const bool bFactor = SkipSpaces(t, begin + 1, close) < close;
        return TermParts{ close + 1, end, bFactor ? FactorValue(t, begin + 1, close) : 1.0 };
    }
    size_t scan = begin;
    while (scan < end && (t.IsSpace(scan) || IsNumberChar(t.At(scan))))
        ++scan;
    return TermParts{ scan, end, scan > begin ? FactorValue(t, begin, scan) : 1.0 };
}

// Writes what a moving or stretching term names; a scaling term is the sink's.
constexpr void WriteFixedRates(const Meaning& meaning, double k, RateSet& rates)
{
    const double nearRate = meaning.action == TERM_MOVE ? k : 0.0;
    if (meaning.axes & AXIS_X) {
        rates.rateLeft = nearRate;
        rates.rateRight = k;
    }
    if (meaning.axes & AXIS_Y) {
        rates.rateTop = nearRate;
        rates.rateBottom = k;
    }
}

// An unknown keyword: [keyBegin, keyEnd) of the term that starts at termBegin.
struct KeywordPlace {
    size_t termBegin;
    size_t keyBegin;
    size_t keyEnd;
};

// One term, [begin, end), written into rates. A sink has
//   Scale(int axes, double k, RateSet& rates)    a scaling term
//   Unknown(const Text<Char>&, KeywordPlace)     an unknown keyword
// and false is returned after Unknown, with nothing written.
template <class Char, class Sink>
constexpr bool ReadTerm(const Text<Char>& t, size_t begin, size_t end, RateSet& rates, Sink& sink)
{
    const TermParts parts = SplitTerm(t, begin, end);
    const Meaning meaning = Lookup(t, parts.keyBegin, parts.keyEnd);
    if (meaning.action == TERM_UNKNOWN) {
        sink.Unknown(t, KeywordPlace{ begin, parts.keyBegin, parts.keyEnd });
        return false;
    }
    if (meaning.action == TERM_SCALE)
        sink.Scale(meaning.axes, parts.factor, rates);
    else
        WriteFixedRates(meaning, parts.factor, rates);
    return true;
}

// A whole rule, term by term, each written as soon as it is read. The first
// unknown keyword ends the parse: false, and what the terms before it wrote
// stays.
template <class Char, class Sink>
constexpr bool ReadRule(const Char* p, size_t n, RateSet& rates, Sink& sink)
{
    const Text<Char> t{ p, n };
    size_t start = 0;
    for (;;) {
        const size_t end = TermEnd(t, start);
        if (!ReadTerm(t, start, end, rates, sink))
            return false;
        if (end >= n)
            return true;
        start = end + 1;
    }
}

}  // namespace rule
}  // namespace tensilo

#endif
