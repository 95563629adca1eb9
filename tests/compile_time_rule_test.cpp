// TENSILO_RULE reads a rule text while compiling with the reader the engine
// runs: the compile-time outcome (taken, refused for an unknown keyword or
// for needing the control's rectangle) matches the run-time parse over a
// table of the rule language and the expression fuzzer's seed corpus, and
// every factor is the double nearest to its decimal, as the compiler reads
// the same digits.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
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

const RECT kOtherControl = { 10, 200, 390, 260 };

bool SameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The compile-time reading of a text against the engine's: the engine accepts
// it exactly when it holds no unknown keyword, and where the compile-time one
// takes it the engine gives the same rates to the bit, whatever the control's
// rectangle.
void ExpectAgreement(const std::string& text)
{
    const tensilo::rule::Outcome outcome = tensilo::rule::ReadConstantRule(text.c_str(), text.size());
    const std::string shown = "'" + text + "'";
    for (const RECT& rcControl : { kControl, kOtherControl }) {
        RateSet runtime = { 0.0, 0.0, 0.0, 0.0 };
        std::string unknown;
        const bool bAccepted = ParseRule(text.c_str(), &rcControl, kClient, &runtime, &unknown);
        EXPECT_EQ(!bAccepted, outcome.status == tensilo::rule::RULE_UNKNOWN_KEYWORD) << shown;
        if (outcome.status != tensilo::rule::RULE_OK)
            continue;
        EXPECT_TRUE(SameBits(runtime.rateLeft, outcome.rates.rateLeft))
            << shown << ": " << runtime.rateLeft << " against " << outcome.rates.rateLeft;
        EXPECT_TRUE(SameBits(runtime.rateRight, outcome.rates.rateRight))
            << shown << ": " << runtime.rateRight << " against " << outcome.rates.rateRight;
        EXPECT_TRUE(SameBits(runtime.rateTop, outcome.rates.rateTop))
            << shown << ": " << runtime.rateTop << " against " << outcome.rates.rateTop;
        EXPECT_TRUE(SameBits(runtime.rateBottom, outcome.rates.rateBottom))
            << shown << ": " << runtime.rateBottom << " against " << outcome.rates.rateBottom;
    }
}

tensilo::rule::Status StatusOf(const char* pszText)
{
    const std::string text(pszText);
    return tensilo::rule::ReadConstantRule(text.c_str(), text.size()).status;
}

double FactorOf(const std::string& term)
{
    std::string keyword;
    double factor = -99.0;
    SplitTerm(term.c_str(), keyword, factor);
    EXPECT_EQ("X", keyword) << term;
    return factor;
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

// The compiler reads the digits of a literal to the nearest double, ties to
// even: the reader must give the same bits.
#define DECIMAL_CASE(literal) { #literal, literal }

TEST(CompileTimeRule, FactorsAreTheNearestDoubles)
{
    struct Case {
        std::string decimal;
        double value;
    };
    const double kMax = std::numeric_limits<double>::max();
    const double kInfinity = std::numeric_limits<double>::infinity();
    const double kSmallest = std::numeric_limits<double>::denorm_min();
    const Case cases[] = {
        DECIMAL_CASE(0.1), DECIMAL_CASE(0.3), DECIMAL_CASE(0.333), DECIMAL_CASE(2.5),
        DECIMAL_CASE(1E23), DECIMAL_CASE(8.5E-1), DECIMAL_CASE(.5),
        DECIMAL_CASE(1.7976931348623157E308), DECIMAL_CASE(1E308),
        DECIMAL_CASE(2.2250738585072011E-308), DECIMAL_CASE(2.2250738585072014E-308),
        DECIMAL_CASE(4.9E-324), DECIMAL_CASE(5E-324), DECIMAL_CASE(2.4703282292062328E-324),
        DECIMAL_CASE(9007199254740993.0), DECIMAL_CASE(9007199254740995.0),
        DECIMAL_CASE(123456789012345678901234567890.0),
        DECIMAL_CASE(0.000000000000000000000000000000000000001),
        DECIMAL_CASE(3.14159265358979323846264338327950288419716939937510582097494459230781640628620899),
        DECIMAL_CASE(0.1000000000000000055511151231257827021181583404541015625),
        DECIMAL_CASE(0.10000000000000000555111512312578270211815834045410156250001),
        DECIMAL_CASE(0.1000000000000000055511151231257827021181583404541015624999),
        // halfway between two doubles: to the even one; a digit more, up
        DECIMAL_CASE(0.100000000000000012490009027033011079765856266021728515625),
        DECIMAL_CASE(0.1000000000000000124900090270330110797658562660217285156251),
        DECIMAL_CASE(1.00000000000000011102230246251565404236316680908203125),
        DECIMAL_CASE(1.000000000000000111022302462515654042363166809082031250001),
        // past the range, and below half the smallest double
        { "1.7976931348623158E308", kMax }, { "1.7976931348623159E308", kInfinity },
        { "1E309", kInfinity }, { "1E999", kInfinity }, { "-1E999", -kInfinity },
        { "2.4703282292062327E-324", 0.0 }, { "1E-400", 0.0 }, { "-0", -0.0 },
        { "1E99999999999999999999", kInfinity }, { "4.9406564584124654E-324", kSmallest },
        // digits past what the reader keeps
        { "0." + std::string(900, '3'), 1.0 / 3.0 }, { "1" + std::string(850, '0') + "E-850", 1.0 },
        { "4" + std::string(820, '9') + "E-821", 0.5 },
        { "0." + std::string(2000, '0') + "1E2000", 0.1 },
    };
    for (const Case& c : cases) {
        const double factor = FactorOf(c.decimal + "X");
        EXPECT_TRUE(SameBits(c.value, factor)) << c.decimal.substr(0, 80) << ": " << factor;
        // The C runtime reads it alike.
        EXPECT_TRUE(SameBits(std::strtod(c.decimal.c_str(), NULL), factor))
            << c.decimal.substr(0, 80);
    }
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
        { "-0R", tensilo::rule::RULE_OK },
        { "1E999R", tensilo::rule::RULE_NEEDS_RECTANGLE },  // an infinite factor scales too
        { "X+(2)RY+SY", tensilo::rule::RULE_OK },
        { "X+(2)RY+SX", tensilo::rule::RULE_NEEDS_RECTANGLE },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.status, StatusOf(c.pszText)) << "'" << c.pszText << "'";
}

}  // namespace
