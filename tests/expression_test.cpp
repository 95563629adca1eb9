// The rate expression language: term splitting and keyword lookup as pure
// functions, then whole expressions parsed for a real control of a real
// parent, with the warning box observed on screen.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <utility>

#include "engine/expression_terms.h"
#include "engine/rate_layout.h"
#include "kit/engine_fixture.h"
#include "kit/message_box_watcher.h"
#include "kit/rate_values.h"

namespace {

// Makes failure messages readable: a null pointer prints as (null) without quotes, so it can't be
// mistaken for the empty expression, and a tab prints as a visible \t.
std::string Printable(const char* psz)
{
    if (!psz)
        return "(null)";
    std::string text;
    // Only the tab is escaped; other control characters, such as the \v in one keyword below, go
    // out as they are.
    for (const char* p = psz; *p; ++p)
        text += *p == '\t' ? std::string("\\t") : std::string(1, *p);
    return "\"" + text + "\"";
}

// ---- Pure functions ---------------------------------------------------

TEST(NormalizeExpression, DropsOnlySpacesAndUpperCases)
{
    // Null and all-space input both become the empty text, which later counts as one empty term
    // rather than no term at all.
    EXPECT_EQ("", NormalizeExpression(NULL));
    EXPECT_EQ("", NormalizeExpression("   "));
    EXPECT_EQ("X+SY", NormalizeExpression(" x + s y "));
    // A tab or newline is kept, so it reaches the term parser. That is why "\tX" and "X\t" have
    // results of their own in the tables below.
    EXPECT_EQ("\tX\n", NormalizeExpression("\tx\n"));
    EXPECT_EQ("0.5RXY", NormalizeExpression("0.5rXy"));
}

TEST(SplitTerms, PlusOnlySeparates)
{
    struct Case {
        const char* expr;
        std::vector<std::string> terms;
    };
    // The number of terms is the number of plus signs plus one, and empty terms are kept: "X++Y"
    // gives three. The split knows nothing of numbers, so "1E+1X" breaks inside what looks like an
    // exponent, into "1E" and "1X".
    const Case cases[] = {
        { "", { "" } },
        { "X", { "X" } },
        { "X+SY", { "X", "SY" } },
        { "X+", { "X", "" } },
        { "+X", { "", "X" } },
        { "+", { "", "" } },
        { "X++Y", { "X", "", "Y" } },
        { "1E+1X", { "1E", "1X" } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.terms, SplitTerms(c.expr)) << Printable(c.expr);
    }
}

// Drains a TermReader into a vector, so that its output can be compared with that of SplitTerms.
// Even a null or empty expression must yield one empty term before Next returns false.
std::vector<std::string> ReadTerms(const char* pszExpr)
{
    std::vector<std::string> terms;
    TermReader reader(pszExpr);
    std::string term;
    while (reader.Next(term))
        terms.push_back(term);
    return terms;
}

// The terms read one at a time are those of the whole normalised text, also
// where code page 936 (the tests' code page) has double-byte characters: a
// trail byte is never upper-cased, and a "+" in its place still separates.
TEST(TermReader, ReadsTheTermsOfTheWholeNormalisedText)
{
    // The byte cases below need 0x81 and 0xB0 to be lead bytes. Under a single-byte code page the
    // "a" after 0x81 would be a letter of its own and be upper-cased, and the expected terms would
    // be wrong.
    ASSERT_EQ(936u, GetACP());
    struct Case {
        const char* expr;
        std::vector<std::string> terms;
    };
    // Literals such as "\x81" "a" are written in two pieces because a hex escape would otherwise
    // swallow the "a" as another digit. In "\x81 ax" the space goes first, so the "a" becomes the
    // trail byte and stays lower-case, while the "x" is upper-cased.
    const Case cases[] = {
        { NULL, { "" } },
        { "", { "" } },
        { " x + s y ", { "X", "SY" } },
        { "+", { "", "" } },
        { "x++ y", { "X", "", "Y" } },
        { "\xb0\xa1x", { "\xb0\xa1X" } },
        { "\x81" "a" "x", { "\x81" "aX" } },
        { "\x81 " "a" "x", { "\x81" "aX" } },
        { "x\x81+y", { "X\x81", "Y" } },
        { "y\x81", { "Y\x81" } },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.terms, ReadTerms(c.expr)) << Printable(c.expr);
        // The first check pins the terms themselves; this one ties the reader to the two-step path
        // of normalising and then splitting, so a change to either path that makes them differ
        // fails here.
        EXPECT_EQ(SplitTerms(NormalizeExpression(c.expr)), ReadTerms(c.expr)) << Printable(c.expr);
    }
}

TEST(SplitTerm, ReadsFactorThenKeyword)
{
    struct Case {
        const char* term;
        const char* keyword;
        double factor;
    };
    // An opening and a closing parenthesis at the two ends are stripped first, repeatedly: "((X))"
    // is "X", and "(2)(X)" becomes "2)(X", hence the keyword ")(X". If a parenthesis still opens
    // the term, the factor is read after it and the keyword follows the last closing one, so
    // "(1)(2)X" gives 1 and X. Without a closing one the whole term is the keyword. A bare factor
    // is the leading run of number characters and tabs: "2.5.1X" reads as 2.5, and "-X" as 0
    // because its run holds no number.
    const Case cases[] = {
        { "", "", 1.0 },
        { "X", "X", 1.0 },
        { "0.5X", "X", 0.5 },
        { "0.0", "", 0.0 },
        { "3", "", 3.0 },
        { "(0.5)X", "X", 0.5 },
        { "(0.5X)", "X", 0.5 },
        { "()X", "X", 1.0 },
        { "(0.5)", "", 0.5 },
        { "()", "", 1.0 },
        { "((X))", "X", 1.0 },
        { "(", "(", 1.0 },
        { "(0.5X", "(0.5X", 1.0 },
        { "((0.5X)", "(0.5X", 1.0 },
        { "(1)(2)X", "X", 1.0 },
        { "((0.5))X", "X", 0.0 },
        { "(2)(X)", ")(X", 2.0 },
        { "(-)X", "X", 0.0 },
        { "(\t2)X", "X", 2.0 },
        { "(2)X)Y", "Y", 2.0 },
        { "((2))X", "X", 0.0 },
        { "(ABC)X", "X", 0.0 },
        { "(NAN)X", "X", 0.0 },         // not a decimal number, on any C runtime
        { "(INF)X", "X", 0.0 },
        { "(0X1P4)X", "X", 0.0 },
        { "( -2.5E-1)X", "X", -0.25 },
        { "(+3)X", "X", 3.0 },
        { "(1E)X", "X", 1.0 },
        { "-X", "X", 0.0 },
        { "-0.5X", "X", -0.5 },
        { "1E-1X", "X", 0.1 },
        { "1E", "", 1.0 },
        { "2.5.1X", "X", 2.5 },
        { "2\tX", "X", 2.0 },
        { "\tX", "X", 0.0 },
        { "X\t", "X\t", 1.0 },
        { "2X3", "X3", 2.0 },
        { "E5X", "X", 0.0 },
        { ".5SX", "SX", 0.5 },
        { "0.5SX", "SX", 0.5 },
        { "-Q", "Q", 0.0 },
        { "\t2Y", "Y", 2.0 },
        // read as in a rule: spaces dropped wherever they stand, a-z upper-cased
        { "( 0 . 5 ) x", "X", 0.5 },
        { " ( ( 2 ) ) ", "", 2.0 },
        { "1 e 1 x", "X", 10.0 },
        { "- 0 . 5 s x", "SX", -0.5 },
        { "( 0.5 x", "(0.5X", 1.0 },
        { "(1) x y", "XY", 1.0 },
    };
    for (const Case& c : cases) {
        // Both outputs start with values that no case expects, so a result that SplitTerm fails to
        // write shows up even where the expected pair is the empty keyword and 1.0.
        std::string keyword("unset");
        double factor = -99.0;
        SplitTerm(c.term, keyword, factor);
        EXPECT_EQ(c.keyword, keyword) << Printable(c.term);
        // The comparison is exact: "1E-1X" must give the very double that the literal 0.1 gives,
        // not one close to it.
        EXPECT_EQ(c.factor, factor) << Printable(c.term);
    }
}

// Overflow keeps its sign and becomes an infinity, underflow becomes zero, and neither disturbs
// the keyword that follows the number.
TEST(SplitTerm, OutOfRangeFactorsReadAsAtofReadsThem)
{
    std::string keyword;
    double factor = 0.0;
    SplitTerm("1E999X", keyword, factor);
    EXPECT_EQ("X", keyword);
    EXPECT_TRUE(std::isinf(factor) && factor > 0);

    SplitTerm("-1E999", keyword, factor);
    EXPECT_EQ("", keyword);
    EXPECT_TRUE(std::isinf(factor) && factor < 0);

    // The variables still hold the empty keyword and minus infinity from the call before, so both
    // must be overwritten for these checks to pass.
    SplitTerm("1E-999Y", keyword, factor);
    EXPECT_EQ("Y", keyword);
    EXPECT_EQ(0.0, factor);
}

TEST(SplitTerm, DeepParenthesesCostNoStack)
{
    // At one recursive call per pair, even 8 bytes a frame would come to 1.6 MB, more than the
    // usual 1 MB stack of a Windows thread. The pairs therefore have to be stripped in a loop.
    const int depth = 200000;
    const std::string term = std::string(depth, '(') + "0.5SX" + std::string(depth, ')');
    std::string keyword;
    double factor = 0.0;
    SplitTerm(term.c_str(), keyword, factor);
    EXPECT_EQ("SX", keyword);
    EXPECT_EQ(0.5, factor);
}

// What each keyword writes is checked on whole expressions below; here, that
// an alias means exactly what it stands for, that a keyword is read as a rule
// reads it (spaces dropped, letters in either case) and that near misses
// mean nothing.
TEST(LookupKeyword, AliasesMeanTheirKeywordAndNearMissesAreUnknown)
{
    // The empty keyword stands for "R". This is what makes a bare factor such as "0.5" half of
    // "R", and what gives the empty term after the plus in "X+" its effect.
    const std::pair<const char*, const char*> aliases[] = {
        { "PX", "X" }, { "PY", "Y" }, { "P", "XY" }, { "PXY", "XY" },
        { "SXY", "S" }, { "RXY", "R" }, { "", "R" },
        { "x", "X" }, { "X ", "X" }, { " s x y ", "S" }, { "   ", "R" }, { "pXy", "XY" },
    };
    for (const auto& alias : aliases) {
        const tensilo::rule::Meaning meaning = LookupKeyword(alias.first);
        const tensilo::rule::Meaning canonical = LookupKeyword(alias.second);
        // Without this check an alias and its keyword could both be unknown and still compare as
        // equal.
        EXPECT_NE(tensilo::rule::TERM_UNKNOWN, canonical.action) << alias.second;
        EXPECT_EQ(canonical.action, meaning.action) << Printable(alias.first);
        // The axes are compared as well as the action, so an alias that acts on a different axis
        // from its keyword fails.
        EXPECT_EQ(canonical.axes, meaning.axes) << Printable(alias.first);
    }
    // The order of the letters counts, so "YX" is not "XY", and removing spaces does not rescue "X
    // Y X". Tabs and \v are not dropped, which leaves them as part of the keyword.
    const char* const unknown[] = { "YX", "XX", "SYX", "x\t", "X\t", "(", "PS", "X Y X", "RR",
                                    "\tX", "XY\v" };
    for (const char* keyword : unknown)
        EXPECT_EQ(tensilo::rule::TERM_UNKNOWN, LookupKeyword(keyword).action) << Printable(keyword);
}

TEST(RelativeRate, IsTheEdgeShareOfTheSpanTimesTheFactor)
{
    // The arguments are the edge, the start and end of the span, and the factor: (40 - 0) / (400 -
    // 0) * 1.0 = 0.1. With a start of 10 the edge 60 lies 50 into a span of 100, which gives 0.5.
    EXPECT_EQ(0.1, RelativeRate(40, 0, 400, 1.0));
    EXPECT_EQ(0.6, RelativeRate(120, 0, 400, 2.0));
    EXPECT_EQ(-0.25, RelativeRate(-100, 0, 400, 1.0));
    EXPECT_EQ(0.5, RelativeRate(60, 10, 110, 1.0));
    // Here the span is 4294967295, which a 32-bit int can't hold, so the differences must be taken
    // in a wider type. The next case has a negative span, which must not be treated as an empty
    // one.
    EXPECT_EQ(1.0, RelativeRate(INT_MAX, INT_MIN, INT_MAX, 1.0));
    EXPECT_EQ(-1.0, RelativeRate(INT_MIN, INT_MAX, INT_MIN, -1.0));
}

TEST(RelativeRate, EmptySpanGivesZero)
{
    EXPECT_EQ(0.0, RelativeRate(40, 0, 0, 1.0));
    // Zero times infinity is NaN, so setting the share to zero and then multiplying would not do:
    // an empty span has to give zero whatever the factor is.
    EXPECT_EQ(0.0, RelativeRate(-40, 7, 7, INFINITY));
    EXPECT_EQ(0.0, RelativeRate(40, 0, 0, NAN));
}

TEST(WriteTermRates, ScalingWithoutReferenceWritesNothing)
{
    const RECT rcClient = { 0, 0, 400, 300 };
    RateSet rates = { 7.0, 7.0, 7.0, 7.0 };
    // "R" needs the control's rectangle. When there is none, the rates keep the caller's values
    // instead of being set to zero.
    WriteTermRates(LookupKeyword("R"), 1.0, NULL, rcClient, &rates);
    EXPECT_EQ((Rates{ { 7.0, 7.0, 7.0, 7.0 } }), AsArray(rates));

    const RECT rcControl = { 40, 30, 120, 60 };
    WriteTermRates(LookupKeyword("RY"), 1.0, &rcControl, rcClient, &rates);
    // Only the vertical pair is written: 30 / 300 = 0.1 and 60 / 300 = 0.2. The horizontal pair
    // keeps its 7.0.
    EXPECT_EQ((Rates{ { 7.0, 7.0, 0.1, 0.2 } }), AsArray(rates));
}

TEST(UnknownKeywordMessage, ShowsTheKeywordLiterally)
{
    EXPECT_EQ(L"'YX' is not a predefined keyword.", UnknownKeywordMessage(L"YX"));
    // The keyword comes from the expression and may hold percent signs, so it must never be used
    // as a format string itself. A null keyword shows as empty quotes.
    EXPECT_EQ(L"'%S%N%D%%' is not a predefined keyword.", UnknownKeywordMessage(L"%S%N%D%%"));
    EXPECT_EQ(L"'' is not a predefined keyword.", UnknownKeywordMessage(NULL));
}

// ---- Whole expressions on real windows --------------------------------

const double U = 7.0;   // a rate that no term wrote keeps the caller's value
// A RECT lists left, top, right, bottom, but the rates run left, right, top, bottom. In a 400 x
// 300 client this gives 40/400, 120/400, 30/300 and 60/300.
const RECT kChildRect = { 40, 30, 120, 60 };

// A 400 x 300 parent with one child at (40, 30, 120, 60): "R" gives it
// 0.1, 0.3, 0.1, 0.2.
class ExpressionOnWindow : public testing::Test {
protected:
    ExpressionOnWindow() : m_parent(400, 300), m_hChild(NULL) {}

    void SetUp() override
    {
        // The tests below count boxes and compare their texts; with an inactive watcher, finding
        // no box would prove nothing.
        ASSERT_TRUE(m_watcher.IsActive());
        ASSERT_TRUE(m_parent.Handle() != NULL);
        // Each expected share is a fraction of this client size, so a window of any other size
        // would make the tables wrong.
        ASSERT_EQ(MakeRect(0, 0, 400, 300), m_parent.ClientRect());
        // Must come before any parsing: an engine without a parent has no client area to scale by
        // and leaves the rates of "R" terms unwritten.
        m_engine.Attach(m_parent.Handle());
        m_hChild = m_parent.AddChild("BUTTON", "child", BS_PUSHBUTTON, kChildRect, 0, 101);
        ASSERT_TRUE(m_hChild != NULL);
    }

    // Fills all four rates with the start value before parsing, so that a rate which no term wrote
    // can be told from one that was written. The parser's own result goes out through pResult.
    Rates Parse(const char* pszExpr, BOOL* pResult, double start = U)
    {
        RateSet rates = { start, start, start, start };
        *pResult = m_engine.ParseExpression(pszExpr, m_hChild, &rates);
        return AsArray(rates);
    }

    // Members are destroyed in reverse order, so the engine goes before the window it is attached
    // to, and the watcher outlives both.
    MessageBoxWatcher m_watcher;
    TestParentWindow m_parent;
    CRateLayout m_engine;
    HWND m_hChild;
};

TEST_F(ExpressionOnWindow, TableOfExpressions)
{
    struct Case {
        const char* expr;
        Rates rates;
        BOOL result;
        const char* warnedKeyword;     // null: no box
    };
    // Terms are applied from left to right and overwrite rather than add: "0.5X+0.5X" stays at
    // 0.5. In "X++Y" the empty middle term is "R", which replaces what X wrote, and then Y
    // replaces the vertical pair, leaving 0.1, 0.3, 1, 1. A lone tab reads as factor 0 with the
    // empty keyword, so it writes zeros. Terms before a bad one keep their effect, as in
    // "Y+(0.5X".
    const Case cases[] = {
        { "0.0", { { 0, 0, 0, 0 } }, TRUE, NULL },
        { NULL, { { 0.1, 0.3, 0.1, 0.2 } }, TRUE, NULL },
        { "", { { 0.1, 0.3, 0.1, 0.2 } }, TRUE, NULL },
        { "X", { { 1, 1, U, U } }, TRUE, NULL },
        { "Y", { { U, U, 1, 1 } }, TRUE, NULL },
        { "XY", { { 1, 1, 1, 1 } }, TRUE, NULL },
        { "P", { { 1, 1, 1, 1 } }, TRUE, NULL },
        { "PXY", { { 1, 1, 1, 1 } }, TRUE, NULL },
        { "PX", { { 1, 1, U, U } }, TRUE, NULL },
        { "PY", { { U, U, 1, 1 } }, TRUE, NULL },
        { "SX", { { 0, 1, U, U } }, TRUE, NULL },
        { "SY", { { U, U, 0, 1 } }, TRUE, NULL },
        { "S", { { 0, 1, 0, 1 } }, TRUE, NULL },
        { "SXY", { { 0, 1, 0, 1 } }, TRUE, NULL },
        { "RX", { { 0.1, 0.3, U, U } }, TRUE, NULL },
        { "RY", { { U, U, 0.1, 0.2 } }, TRUE, NULL },
        { "R", { { 0.1, 0.3, 0.1, 0.2 } }, TRUE, NULL },
        { "RXY", { { 0.1, 0.3, 0.1, 0.2 } }, TRUE, NULL },
        { "2R", { { 0.2, 0.6, 0.2, 0.4 } }, TRUE, NULL },
        { "0.5RY", { { U, U, 0.05, 0.1 } }, TRUE, NULL },
        { "X+SY", { { 1, 1, 0, 1 } }, TRUE, NULL },
        { "SX+Y", { { 0, 1, 1, 1 } }, TRUE, NULL },
        { "x + sy", { { 1, 1, 0, 1 } }, TRUE, NULL },
        { " s x+  y ", { { 0, 1, 1, 1 } }, TRUE, NULL },
        { "0.5X+0.5X", { { 0.5, 0.5, U, U } }, TRUE, NULL },
        { "X+SX", { { 0, 1, U, U } }, TRUE, NULL },
        { "X+", { { 0.1, 0.3, 0.1, 0.2 } }, TRUE, NULL },
        { "+X", { { 1, 1, 0.1, 0.2 } }, TRUE, NULL },
        { "X++Y", { { 0.1, 0.3, 1, 1 } }, TRUE, NULL },
        { "X+Q+Y", { { 1, 1, U, U } }, FALSE, "Q" },
        { "(0.5)X", { { 0.5, 0.5, U, U } }, TRUE, NULL },
        { "(0.5X)", { { 0.5, 0.5, U, U } }, TRUE, NULL },
        { "0.5X", { { 0.5, 0.5, U, U } }, TRUE, NULL },
        { "()X", { { 1, 1, U, U } }, TRUE, NULL },
        { "(0.5)", { { 0.05, 0.15, 0.05, 0.1 } }, TRUE, NULL },
        { "()", { { 0.1, 0.3, 0.1, 0.2 } }, TRUE, NULL },
        { "(", { { U, U, U, U } }, FALSE, "(" },
        { "(0.5x", { { U, U, U, U } }, FALSE, "(0.5X" },
        { "Y+(0.5X", { { U, U, 1, 1 } }, FALSE, "(0.5X" },
        { "(1)(2)X", { { 1, 1, U, U } }, TRUE, NULL },
        { "((0.5))X", { { 0, 0, U, U } }, TRUE, NULL },
        { "YX", { { U, U, U, U } }, FALSE, "YX" },
        { "XX", { { U, U, U, U } }, FALSE, "XX" },
        { "syx", { { U, U, U, U } }, FALSE, "SYX" },
        { "-X", { { 0, 0, U, U } }, TRUE, NULL },
        { "-0.5X", { { -0.5, -0.5, U, U } }, TRUE, NULL },
        { "1E-1X", { { 0.1, 0.1, U, U } }, TRUE, NULL },
        { "1E+1X", { { 1, 1, 0.1, 0.2 } }, TRUE, NULL },
        { "1E", { { 0.1, 0.3, 0.1, 0.2 } }, TRUE, NULL },
        { "2.5.1X", { { 2.5, 2.5, U, U } }, TRUE, NULL },
        { "2\tX", { { 2, 2, U, U } }, TRUE, NULL },
        { "\tX", { { 0, 0, U, U } }, TRUE, NULL },
        { "\t", { { 0, 0, 0, 0 } }, TRUE, NULL },
        { "X\t", { { U, U, U, U } }, FALSE, "X\t" },
        { "S\tY", { { U, U, U, U } }, FALSE, "S\tY" },
        { "0.5 x", { { 0.5, 0.5, U, U } }, TRUE, NULL },
        { "X+%s%n", { { 1, 1, U, U } }, FALSE, "%S%N" },
    };
    for (const Case& c : cases) {
        m_watcher.Clear();
        // Neither TRUE nor FALSE, so a result that was never set matches no case.
        BOOL result = -1;
        EXPECT_EQ(c.rates, Parse(c.expr, &result)) << Printable(c.expr);
        EXPECT_EQ(c.result, result) << Printable(c.expr);
        // Comparing the whole list checks the number of boxes along with the text: exactly one for
        // a bad keyword, none otherwise.
        const std::vector<std::string> expected =
            c.warnedKeyword ? std::vector<std::string>{ UnknownKeywordWarning(c.warnedKeyword) }
                            : std::vector<std::string>{};
        EXPECT_EQ(expected, m_watcher.Texts()) << Printable(c.expr);
    }
}

TEST_F(ExpressionOnWindow, WarningIsAnOkOnlyBoxWithTheWarningIcon)
{
    BOOL result = TRUE;
    Parse("SX+YX+Y", &result);
    EXPECT_FALSE(result);
    // Has to stop the test on failure, because the next line indexes the first box.
    ASSERT_EQ(1, m_watcher.Count());
    const ObservedMessageBox& box = m_watcher.Boxes()[0];
    EXPECT_EQ(UnknownKeywordWarning("YX"), box.text);
    // For a predefined icon LoadIcon returns a shared handle, so comparing handles is enough to
    // identify it.
    EXPECT_EQ(LoadIconA(NULL, IDI_WARNING), box.hIcon);
    EXPECT_TRUE(box.bHasOk);
    EXPECT_FALSE(box.bHasCancel);
    EXPECT_FALSE(box.bHasYesNo);
}

// The box is a wide one: a char rule's keyword is shown as its code page
// (936 in the tests) writes it.
TEST_F(ExpressionOnWindow, ACodePageKeywordIsShownAsWritten)
{
    ASSERT_EQ(936u, GetACP());
    BOOL result = TRUE;
    // The four bytes are two double-byte characters that must pass through unchanged, while the
    // "y" after them is upper-cased. The "x" before the plus has already written its pair when the
    // bad term is met.
    EXPECT_EQ((Rates{ { 1, 1, U, U } }), Parse("x+\xd6\xd0\xce\xc4" "y", &result));
    EXPECT_FALSE(result);
    ASSERT_EQ(1, m_watcher.Count());
    EXPECT_EQ(L"'\x4e2d\x6587Y' is not a predefined keyword.", m_watcher.Boxes()[0].wideText);
}

TEST_F(ExpressionOnWindow, ParseStopsAtTheFirstBadTermWithOneBox)
{
    BOOL result = TRUE;
    // "W" would raise a second box and "Y" would write the vertical pair; neither happens, because
    // parsing ends at "Q".
    EXPECT_EQ((Rates{ { 0, 1, U, U } }), Parse("SX+Q+W+Y", &result));
    EXPECT_FALSE(result);
    EXPECT_EQ(std::vector<std::string>{ UnknownKeywordWarning("Q") }, m_watcher.Texts());
}

TEST_F(ExpressionOnWindow, ScalingUsesTheCurrentRectangleUntilAnchored)
{
    // MoveWindow takes a width and a height, not a right and bottom edge. The new shares are
    // 80/400, 200/400, 60/300 and 120/300.
    MoveWindow(m_hChild, 80, 60, 120, 60, FALSE);    // now (80, 60, 200, 120)
    BOOL result = FALSE;
    EXPECT_EQ((Rates{ { 0.2, 0.5, 0.2, 0.4 } }), Parse("R", &result));
    EXPECT_TRUE(result);
}

TEST_F(ExpressionOnWindow, ScalingAfterAResizeUsesTheAnchorRectangle)
{
    BOOL result = FALSE;
    const Rates before = Parse("R", &result);
    ASSERT_EQ((Rates{ { 0.1, 0.3, 0.1, 0.2 } }), before);

    // With all rates at 1 each edge moves by the full growth of the client, 200 across and 150
    // down, which takes the child from (40, 30, 120, 60) to (240, 180, 320, 210).
    const RateSet follow = { 1.0, 1.0, 1.0, 1.0 };
    m_engine.SetAnchor(m_hChild, &follow);
    ASSERT_TRUE(m_parent.SetClientSize(600, 450));
    m_engine.Resize();
    ASSERT_EQ(MakeRect(240, 180, 320, 210), m_parent.ChildRect(m_hChild));

    // The current rectangle would give a left share of 240/600 = 0.4, and the old rectangle in the
    // new client 40/600. Only the rectangle and the client size taken together at anchoring give
    // 0.1 again.
    EXPECT_EQ(before, Parse("R", &result));
    EXPECT_EQ((Rates{ { 0.05, 0.15, 0.05, 0.1 } }), Parse("0.5R", &result));
}

TEST_F(ExpressionOnWindow, ScalingAControlWithoutRectangleWritesNothing)
{
    HWND hGone = m_parent.AddChild("BUTTON", "gone", BS_PUSHBUTTON, kChildRect, 0, 102);
    ASSERT_TRUE(hGone != NULL);
    DestroyWindow(hGone);

    // A null handle and the handle of a destroyed window must behave alike.
    const HWND handles[] = { NULL, hGone };
    for (HWND hCtrl : handles) {
        RateSet rates = { U, U, U, U };
        // A missing rectangle is not a syntax error: the two scaling terms are skipped, "X" and
        // "SY" on either side still write their rates, the result is TRUE and no box appears.
        EXPECT_TRUE(m_engine.ParseExpression("X+R+0.5RY+SY", hCtrl, &rates));
        EXPECT_EQ((Rates{ { 1, 1, 0, 1 } }), AsArray(rates));
    }
    EXPECT_EQ(0, m_watcher.Count());
}

TEST(ExpressionWithoutParent, ScalingWritesNothing)
{
    TestParentWindow parent(400, 300);
    HWND hChild = parent.AddChild("BUTTON", "child", BS_PUSHBUTTON, kChildRect, 0, 101);
    // The child has a rectangle here, but the engine has no parent to measure it against, so "R"
    // is skipped and "X" is still applied.
    CRateLayout engine;     // never attached
    RateSet rates = { U, U, U, U };
    EXPECT_TRUE(engine.ParseExpression("R+X", hChild, &rates));
    EXPECT_EQ((Rates{ { 1, 1, U, U } }), AsArray(rates));
}

// A frameless parent can be created with an empty client axis.
struct EmptyAxisCase {
    SIZE client;
    Rates rates;    // of "R" for a control at (40, 30, 120, 60)
};

// GoogleTest finds this by its name and argument type and prints a failing parameter as "0 x 300"
// instead of as raw bytes.
void PrintTo(const EmptyAxisCase& c, std::ostream* os)
{
    *os << c.client.cx << " x " << c.client.cy;
}

class ExpressionOnEmptyAxis : public testing::TestWithParam<EmptyAxisCase> {};

TEST_P(ExpressionOnEmptyAxis, RelativeRatesOfAnEmptyAxisAreZero)
{
    ASSERT_TRUE(RegisterPlainClass("TensiloEmptyAxisParent"));
    const SIZE size = GetParam().client;
    // A plain popup has no border or caption, so its client area is as large as the window and can
    // be zero on an axis.
    HWND hParent = CreateWindowExA(0, "TensiloEmptyAxisParent", "", WS_POPUP, 0, 0, size.cx,
                                   size.cy, NULL, NULL, GetModuleHandleA(NULL), NULL);
    ASSERT_TRUE(hParent != NULL);
    HWND hChild = CreateWindowExA(0, "BUTTON", "", WS_CHILD | BS_PUSHBUTTON, 40, 30, 80, 30,
                                  hParent, reinterpret_cast<HMENU>(101), NULL, NULL);
    ASSERT_TRUE(hChild != NULL);
    CRateLayout engine;
    engine.Attach(hParent);
    RECT rc;
    GetClientRect(hParent, &rc);
    // Confirms that the system really granted the empty axis; otherwise the test would run on an
    // ordinary client.
    ASSERT_EQ(MakeRect(0, 0, size.cx, size.cy), rc);

    RateSet rates = { U, U, U, U };
    EXPECT_TRUE(engine.ParseExpression("R", hChild, &rates));
    // The empty axis must be written as zero, not left at the starting 7.0: the control has a
    // rectangle here, unlike the cases where scaling writes nothing.
    EXPECT_EQ(GetParam().rates, AsArray(rates));
    DestroyWindow(hParent);
}

INSTANTIATE_TEST_SUITE_P(
    ZeroWidthOrHeight, ExpressionOnEmptyAxis,
    testing::Values(EmptyAxisCase{ SIZE{ 0, 300 }, Rates{ { 0.0, 0.0, 0.1, 0.2 } } },
                    EmptyAxisCase{ SIZE{ 400, 0 }, Rates{ { 0.1, 0.3, 0.0, 0.0 } } },
                    EmptyAxisCase{ SIZE{ 0, 0 }, Rates{ { 0.0, 0.0, 0.0, 0.0 } } }));

TEST_F(ExpressionOnWindow, NonFiniteFactorsLeaveTheLayoutSound)
{
    BOOL result = FALSE;
    // "1E999" overflows to infinity, while "(NAN)" is no decimal number and reads as 0, so only
    // the horizontal rates are infinite.
    const Rates rates = Parse("1E999X+(NAN)Y", &result);
    EXPECT_TRUE(result);
    EXPECT_TRUE(std::isinf(rates[0]) && std::isinf(rates[1]));

    RateSet parsed = { rates[0], rates[1], rates[2], rates[3] };
    m_engine.SetAnchor(m_hChild, &parsed);
    // The client grows by 300 across, so an infinite rate times the growth is infinite too and has
    // no pixel position to convert to.
    ASSERT_TRUE(m_parent.SetClientSize(700, 500));
    EXPECT_TRUE(m_engine.Resize());
    const RECT rc = m_parent.ChildRect(m_hChild);
    EXPECT_EQ(kChildRect.left, rc.left);    // an infinite share moves nothing
    EXPECT_EQ(kChildRect.right, rc.right);
}

}  // namespace
