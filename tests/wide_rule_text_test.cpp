// Wide rules read by the one reader in their own units: wide terms are the
// narrow terms of the same ASCII text, the pure parse gives wide and narrow
// rules the same rates, results and keywords, and a unit outside ASCII is
// never taken for the grammar character its low byte spells.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expression_terms.h"
#include "kit/rate_values.h"

namespace {

std::wstring Widened(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

std::vector<std::wstring> NarrowTerms(const char* pszRule)
{
    TermReader reader(pszRule);
    std::string term;
    std::vector<std::wstring> terms;
    while (reader.Next(term))
        terms.push_back(Widened(term));
    return terms;
}

std::vector<std::wstring> WideTerms(const wchar_t* pszRule)
{
    WideTermReader reader(pszRule);
    std::wstring term;
    std::vector<std::wstring> terms;
    while (reader.Next(term))
        terms.push_back(term);
    return terms;
}

// The same ASCII text, written narrow and wide.
struct RulePair {
    const char* narrow;
    const wchar_t* wide;
};

const RulePair kAsciiRules[] = {
    { NULL, NULL }, { "", L"" }, { "   ", L"   " }, { "x", L"x" }, { " x + s y ", L" x + s y " },
    { "X+", L"X+" }, { "+X", L"+X" }, { "X++Y", L"X++Y" }, { "1E+1X", L"1E+1X" },
    { "0.5rXy", L"0.5rXy" }, { "\tX\n", L"\tX\n" }, { "(0.5)X", L"(0.5)X" },
    { "((0.5))X", L"((0.5))X" }, { "(1)(2)X", L"(1)(2)X" }, { "-0.5X", L"-0.5X" },
    { "X+YX+Y", L"X+YX+Y" }, { "(0.5X", L"(0.5X" }, { "2\tX", L"2\tX" }, { "sxy+q", L"sxy+q" },
};

TEST(WideTermReader, YieldsTheNarrowTermsOfTheSameText)
{
    for (const RulePair& rule : kAsciiRules) {
        SCOPED_TRACE(rule.narrow ? rule.narrow : "(null)");
        EXPECT_EQ(NarrowTerms(rule.narrow), WideTerms(rule.wide));
    }
}

// Letters other than a-z are left as they are, and only U+0020 is dropped.
TEST(WideTermReader, UpperCasesOnlyAsciiLettersAndDropsOnlySpaces)
{
    const std::vector<std::wstring> expected = { L"\x00E9X\x3000Y", L"\x0430" };
    EXPECT_EQ(expected, WideTerms(L"\x00E9x\x3000y + \x0430 "));
}

const RECT kClient = { 0, 0, 400, 300 };
const RECT kControl = { 100, 60, 200, 90 };

TEST(ParseRule, WideAndNarrowRulesGiveTheSameRatesResultsAndKeywords)
{
    for (const RulePair& rule : kAsciiRules) {
        SCOPED_TRACE(rule.narrow ? rule.narrow : "(null)");
        RateSet narrowRates = { 7.0, 7.0, 7.0, 7.0 };
        RateSet wideRates = narrowRates;
        std::string narrowUnknown("unset");
        std::wstring wideUnknown(L"unset");
        const bool bNarrow =
            ParseRule(rule.narrow, &kControl, kClient, &narrowRates, &narrowUnknown);
        const bool bWide = ParseRule(rule.wide, &kControl, kClient, &wideRates, &wideUnknown);
        EXPECT_EQ(bNarrow, bWide);
        EXPECT_EQ(AsArray(narrowRates), AsArray(wideRates));
        EXPECT_EQ(Widened(narrowUnknown), wideUnknown);
    }
}

// A keyword outside ASCII is unknown and comes back exactly as written,
// without its factor and spaces, after the terms before it took effect:
// Korean, Cyrillic, Latin-1, an emoji as a surrogate pair, unpaired
// surrogates, the highest unit and the edges of the UTF-8 lengths, and units
// whose low byte is a grammar character.
TEST(ParseRule, AWideUnknownKeywordIsGivenExactly)
{
    struct Case {
        const wchar_t* rule;
        const wchar_t* unknown;
        Rates rates;    // from four 0.0
    };
    const Case cases[] = {
        { L"X + 0.5 한국", L"한국", { { 1, 1, 0, 0 } } },
        { L"Y+Ж", L"Ж", { { 0, 0, 1, 1 } } },
        { L"sx+(2)\U0001F600y", L"\U0001F600Y", { { 0, 1, 0, 0 } } },
        { L"(0.5\xD800", L"(0.5\xD800", { { 0, 0, 0, 0 } } },
        { L"Ünï", L"ÜNï", { { 0, 0, 0, 0 } } },
        { L"X\x3000", L"X\x3000", { { 0, 0, 0, 0 } } },
        { L"Q한국어", L"Q한국어", { { 0, 0, 0, 0 } } },
        { L"SY+Заметки", L"Заметки", { { 0, 0, 0, 1 } } },
        { L"Ünïcödé ÿ", L"ÜNïCöDéÿ", { { 0, 0, 0, 0 } } },
        { L"\U0001F600", L"\U0001F600", { { 0, 0, 0, 0 } } },
        { L"\xD800", L"\xD800", { { 0, 0, 0, 0 } } },
        { L"\xDFFF x \xD83D", L"\xDFFFX\xD83D", { { 0, 0, 0, 0 } } },
        { L"\xFFFF\x0080\x07FF\x0800\x00FF", L"\xFFFF\x0080\x07FF\x0800\x00FF", { { 0, 0, 0, 0 } } },
        { L"0.5\xAC00X+(\x0416)", L"\xAC00X", { { 0, 0, 0, 0 } } },
        { L"X\x012BY", L"X\x012BY", { { 0, 0, 0, 0 } } },        // low byte "+"
        { L"(\x0158)", L"\x0158", { { 0, 0, 0, 0 } } },          // "X"
        { L"\x0130.5X", L"\x0130.5X", { { 0, 0, 0, 0 } } },      // "0"
        { L"\x0128" L"0.5)X", L"\x0128" L"0.5)X", { { 0, 0, 0, 0 } } },   // "("
        { L"(0.5\x0129X", L"(0.5\x0129X", { { 0, 0, 0, 0 } } },  // ")"
        { L"S\x0120X", L"S\x0120X", { { 0, 0, 0, 0 } } },        // " "
        { L"2\x0145" L"1X", L"\x0145" L"1X", { { 0, 0, 0, 0 } } },        // "E"
        { L"x+\x2B58", L"\x2B58", { { 1, 1, 0, 0 } } },
    };
    for (const Case& c : cases) {
        RateSet rates = { 0.0, 0.0, 0.0, 0.0 };
        std::wstring unknown;
        EXPECT_FALSE(ParseRule(c.rule, &kControl, kClient, &rates, &unknown));
        EXPECT_EQ(std::wstring(c.unknown), unknown);
        EXPECT_EQ(c.rates, AsArray(rates));
    }
    EXPECT_EQ(std::wstring(L"'한국' is not a predefined keyword."), UnknownKeywordMessage(L"한국"));
}

}  // namespace
