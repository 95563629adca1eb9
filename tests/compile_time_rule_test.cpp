// TENSILO_RULE reads a rule text while compiling and gives what the engine's
// parser gives at run time: the same texts accepted, the same rates, over a
// table of the rule language and the expression fuzzer's seed corpus.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "demo/remote/tensilo_remote.h"
#include "engine/compile_time_rule.h"
#include "engine/expression_terms.h"

namespace {

// Made at compile time: these fail the build, not the test, if wrong.
constexpr RateSet kMoveAndStretch = TENSILO_RULE("X+SY");
static_assert(kMoveAndStretch.rateLeft == 1.0 && kMoveAndStretch.rateRight == 1.0, "X");
static_assert(kMoveAndStretch.rateTop == 0.0 && kMoveAndStretch.rateBottom == 1.0, "SY");
constexpr RateSet kHalf = TENSILO_RULE(" (0.5) x ");
static_assert(kHalf.rateLeft == 0.5 && kHalf.rateRight == 0.5 && kHalf.rateBottom == 0.0, "0.5X");
constexpr RateSet kStill = TENSILO_RULE("0.0");
static_assert(kStill.rateLeft == 0.0 && kStill.rateBottom == 0.0, "R with factor 0");
constexpr RateSet kScaleOverwritten = TENSILO_RULE("R+XY");
static_assert(kScaleOverwritten.rateTop == 1.0, "XY overwrites what R wrote");
static_assert(TENSILO_RULE("0.1X").rateLeft == 0.1, "the double nearest to 0.1");

const RECT kClient = { 0, 0, 400, 300 };
const RECT kControl = { 40, 30, 120, 60 };

bool SameRate(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Both parsers over one text: the engine's accepts it without a warning
// exactly when the compile-time one does or wants the rectangle, and where
// the compile-time one accepts it the rates are the same.
void ExpectAgreement(const std::string& text)
{
    RateSet runtime = { 0.0, 0.0, 0.0, 0.0 };
    CString unknown;
    const bool bAccepted = ParseRule(text.c_str(), &kControl, kClient, &runtime, &unknown);

    std::vector<char> buffer(text.size() + 1);
    const tensilo::rule::Outcome outcome =
        tensilo::rule::Parse(text.c_str(), static_cast<int>(text.size()), buffer.data());
    const std::string shown = "'" + text + "'";
    EXPECT_EQ(!bAccepted, outcome.status == tensilo::rule::RULE_UNKNOWN_KEYWORD) << shown;
    if (outcome.status != tensilo::rule::RULE_OK)
        return;
    EXPECT_TRUE(SameRate(runtime.rateLeft, outcome.rates.rateLeft))
        << shown << ": " << runtime.rateLeft << " against " << outcome.rates.rateLeft;
    EXPECT_TRUE(SameRate(runtime.rateRight, outcome.rates.rateRight))
        << shown << ": " << runtime.rateRight << " against " << outcome.rates.rateRight;
    EXPECT_TRUE(SameRate(runtime.rateTop, outcome.rates.rateTop))
        << shown << ": " << runtime.rateTop << " against " << outcome.rates.rateTop;
    EXPECT_TRUE(SameRate(runtime.rateBottom, outcome.rates.rateBottom))
        << shown << ": " << runtime.rateBottom << " against " << outcome.rates.rateBottom;
}

tensilo::rule::Status StatusOf(const char* pszText)
{
    const std::string text(pszText);
    std::vector<char> buffer(text.size() + 1);
    return tensilo::rule::Parse(text.c_str(), static_cast<int>(text.size()), buffer.data()).status;
}

TEST(CompileTimeRule, AgreesWithTheEngineOverTheRuleLanguage)
{
    const char* const kTexts[] = {
        // keywords and aliases
        "X", "Y", "XY", "P", "PXY", "PX", "PY", "SX", "SY", "S", "SXY", "RX", "RY", "R", "RXY", "",
        // terms, blanks, case, overwriting
        "X+SY", "SX+Y", "x + sy", " s x+  y ", "0.5X+0.5X", "X+SX", "X+", "+X", "X++Y", "+",
        "R+XY", "RX+X", "RY+SY+X", "0R", "0.0", "0", "-0X", "-0.0R+X",
        // factors and parentheses
        "(0.5)X", "(0.5X)", "0.5X", "()X", "(0.5)", "()", "(", "(0.5X", "((0.5X)", "(1)(2)X",
        "((0.5))X", "((2))X", "(2)(X)", "(-)X", "(\t2)X", "(2)X)Y", "(ABC)X", "(NAN)X", "(INF)X",
        "(0X1P4)X", "( -2.5E-1)X", "(+3)X", "(1E)X", "-X", "-0.5X", "1E-1X", "1E+1X", "1E",
        "2.5.1X", "2\tX", "\tX", "X\t", "2X3", "E5X", ".5SX", ".X", "2.X", "..x", "S.Y",
        // unknown keywords
        "YX", "XX", "SYX", "X+Q+Y", "Z", "x\xb0\xa1", "\xb0\xa1" "x", "PXX", "RR",
        // decimals that must round as the C runtime rounds them
        "0.1X", "0.3Y", "0.333SX", "1.7976931348623157E308X", "1.7976931348623158E308X",
        "1.7976931348623159E308X", "1E308Y", "1E309Y", "1E999X", "-1E999X",
        "2.2250738585072011E-308X", "2.2250738585072014E-308X", "4.9E-324X", "5E-324X",
        "2.4703282292062327E-324X", "2.4703282292062328E-324X", "1E-400X",
        "9007199254740993X", "9007199254740995X", "123456789012345678901234567890X",
        "0.000000000000000000000000000000000000001X",
        "3.14159265358979323846264338327950288419716939937510582097494459230781640628620899X",
        "0.1000000000000000055511151231257827021181583404541015625X",
        "0.10000000000000000555111512312578270211815834045410156250001X",
        "0.1000000000000000055511151231257827021181583404541015624999X",
    };
    for (const char* pszText : kTexts)
        ExpectAgreement(pszText);
    // Long runs of digits, past what the reader keeps.
    ExpectAgreement("0." + std::string(900, '3') + "X");
    ExpectAgreement("1" + std::string(850, '0') + "E-850X");
    ExpectAgreement("4" + std::string(820, '9') + "E-821X");
}

TEST(CompileTimeRule, AgreesWithTheEngineOverTheFuzzSeeds)
{
    const std::string folder = tensilo_remote::WindowsPath(TENSILO_SOURCE_DIR "/fuzz/corpus/expression");
    WIN32_FIND_DATAA found;
    HANDLE hFind = FindFirstFileA((folder + "\\seed-*").c_str(), &found);
    ASSERT_NE(INVALID_HANDLE_VALUE, hFind) << folder;
    int nSeeds = 0;
    do {
        std::ifstream in((folder + "\\" + found.cFileName).c_str(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text = text.substr(0, text.find('\0'));     // a rule ends at its NUL, as the fuzzer reads it
        ExpectAgreement(text);
        ++nSeeds;
    } while (FindNextFileA(hFind, &found));
    FindClose(hFind);
    EXPECT_LT(0, nSeeds);
}

// What TENSILO_RULE refuses and why: an unknown keyword, or rates that depend
// on the control's rectangle.
TEST(CompileTimeRule, RefusesUnknownKeywordsAndRatesThatNeedTheRectangle)
{
    struct Case {
        const char* pszText;
        tensilo::rule::Status status;
    } const cases[] = {
        { "SYX", tensilo::rule::RULE_UNKNOWN_KEYWORD },
        { "X+SYX+Y", tensilo::rule::RULE_UNKNOWN_KEYWORD },
        { "(0.5X", tensilo::rule::RULE_UNKNOWN_KEYWORD },
        { "", tensilo::rule::RULE_NEEDS_RECTANGLE },
        { "R", tensilo::rule::RULE_NEEDS_RECTANGLE },
        { "2", tensilo::rule::RULE_NEEDS_RECTANGLE },
        { "X+", tensilo::rule::RULE_NEEDS_RECTANGLE },
        { "R+X", tensilo::rule::RULE_NEEDS_RECTANGLE },    // top and bottom still scale
        { "RX+Y", tensilo::rule::RULE_NEEDS_RECTANGLE },
        { "1E-400R", tensilo::rule::RULE_OK },             // factor 0 once read
        { "R+XY", tensilo::rule::RULE_OK },
        { "RX+X", tensilo::rule::RULE_OK },
        { "0.0", tensilo::rule::RULE_OK },
        { "(0)", tensilo::rule::RULE_OK },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.status, StatusOf(c.pszText)) << "'" << c.pszText << "'";
}

}  // namespace
