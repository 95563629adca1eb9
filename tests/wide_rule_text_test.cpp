// Wide rules read by the 8-bit parser: the three-byte form of every UTF-16
// unit decodes back exactly, wide terms are the narrow terms of the same
// ASCII text, and the pure parse gives wide and narrow rules the same rates,
// results and keywords.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/expression_terms.h"
#include "engine/wide_rule_text.h"
#include "kit/rate_values.h"

namespace {

std::string Encoded(const std::wstring& text)
{
    CString form;
    for (wchar_t unit : text)
        AppendRuleUnit(form, unit);
    return std::string(form.GetString(), static_cast<size_t>(form.GetLength()));
}

// Korean, Cyrillic, Latin-1, an emoji as a surrogate pair, unpaired
// surrogates, the highest unit and the edges of the three-byte groups.
const wchar_t* const kTexts[] = {
    L"", L"X", L"한국어", L"Заметки", L"Ünïcödé ÿ", L"\U0001F600", L"\xD800", L"\xDFFF x \xD83D",
    L"\xFFFF\x0080\x07FF\x0800\x00FF", L"0.5\xAC00X+(\x0416)",
};

TEST(WideRuleText, EveryUnitDecodesBackExactly)
{
    for (const wchar_t* pszText : kTexts) {
        SCOPED_TRACE(testing::Message() << "text of " << std::wstring(pszText).size() << " units");
        const std::string form = Encoded(pszText);
        EXPECT_EQ(std::wstring(pszText), DecodeRuleText(form.c_str()));
        // No unit but an ASCII one yields a byte the grammar reads.
        for (size_t i = 0; i < form.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(form[i]);
            if (c >= 0x80)
                continue;
            EXPECT_NE(std::wstring::npos, std::wstring(pszText).find(static_cast<wchar_t>(c)));
        }
    }
}

TEST(WideRuleText, BytesOfNoWholeGroupReadAsReplacement)
{
    EXPECT_EQ(std::wstring(L"\xFFFD" L"A"), DecodeRuleText("\x80" "A"));
    EXPECT_EQ(std::wstring(L"\xFFFD\xFFFD"), DecodeRuleText("\xE0\x80"));
    EXPECT_EQ(std::wstring(L"\xFFFD" L"X"), DecodeRuleText("\xF0X"));
    EXPECT_EQ(std::wstring(), DecodeRuleText(NULL));
}

std::vector<std::string> NarrowTerms(const char* pszRule)
{
    TermReader reader(pszRule);
    CString term;
    std::vector<std::string> terms;
    while (reader.Next(term))
        terms.push_back(term.GetString());
    return terms;
}

std::vector<std::string> WideTerms(const wchar_t* pszRule)
{
    WideTermReader reader(pszRule);
    CString term;
    std::vector<std::string> terms;
    while (reader.Next(term))
        terms.push_back(term.GetString());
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
    const std::vector<std::string> terms = WideTerms(L"\x00E9x\x3000y + \x0430 ");
    ASSERT_EQ(2u, terms.size());
    EXPECT_EQ(std::wstring(L"\x00E9X\x3000Y"), DecodeRuleText(terms[0].c_str()));
    EXPECT_EQ(std::wstring(L"\x0430"), DecodeRuleText(terms[1].c_str()));
}

const RECT kClient = { 0, 0, 400, 300 };
const RECT kControl = { 100, 60, 200, 90 };

TEST(ParseRule, WideAndNarrowRulesGiveTheSameRatesResultsAndKeywords)
{
    for (const RulePair& rule : kAsciiRules) {
        SCOPED_TRACE(rule.narrow ? rule.narrow : "(null)");
        RateSet narrowRates = { 7.0, 7.0, 7.0, 7.0 };
        RateSet wideRates = narrowRates;
        CString narrowUnknown("unset");
        std::wstring wideUnknown(L"unset");
        const bool bNarrow =
            ParseRule(rule.narrow, &kControl, kClient, &narrowRates, &narrowUnknown);
        const bool bWide = ParseRule(rule.wide, &kControl, kClient, &wideRates, &wideUnknown);
        EXPECT_EQ(bNarrow, bWide);
        EXPECT_EQ(AsArray(narrowRates), AsArray(wideRates));
        EXPECT_EQ(DecodeRuleText(narrowUnknown), wideUnknown);
    }
}

// A keyword outside ASCII is unknown and comes back exactly as written,
// without its factor and spaces, after the terms before it took effect.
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
    };
    for (const Case& c : cases) {
        RateSet rates = { 0.0, 0.0, 0.0, 0.0 };
        std::wstring unknown;
        EXPECT_FALSE(ParseRule(c.rule, &kControl, kClient, &rates, &unknown));
        EXPECT_EQ(std::wstring(c.unknown), unknown);
        EXPECT_EQ(c.rates, AsArray(rates));
    }
    EXPECT_EQ(std::wstring(L"'한국' is not a predefined keyword."), UnknownKeywordMessageW(L"한국"));
}

}  // namespace
