// Rule operations on real child windows: one control, every control, ranges
// in z-order and even distributions, read back from the anchor list; and the
// distribution arithmetic on its own.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "engine/distribution.h"
#include "engine/expression_terms.h"
#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"
#include "kit/message_box_watcher.h"
#include "kit/rate_values.h"

namespace {

// Rates that are no exact binary fractions, to within a few units in the
// last place.
void ExpectRates(const Rates& expected, const Rates& actual)
{
    // EXPECT_DOUBLE_EQ accepts a difference of up to four units in the last place, which suits
    // rates such as 4 / 30.0. It is not fatal, so one call reports each of the wrong rates with
    // its index.
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_DOUBLE_EQ(expected[i], actual[i]) << "rate " << i;
}

// ---- Distribution arithmetic ------------------------------------------

TEST(Distribution, WorkedTable)
{
    // One row gives the arguments of MakeDistribution and the results wanted. nearRates needs one
    // entry per control, n in all, because the loop indexes it by control. The far rates are not
    // listed: they are the near rate plus span.
    struct Case {
        int n;
        double span;
        double gap;
        double step;
        std::vector<double> nearRates;
        bool exact;     // all values are exact binary fractions
    };
    // Free share is 1 - n x span, and it is divided by n - 1 + 2 x gap to give the step; the
    // margin is gap steps. For n 4, span 0.2, gap 0.5: free 0.2, divisor 4, step 0.05, margin
    // 0.025, and the next near rate is 0.025 + 0.2 + 0.05 = 0.275. In the rows without a divisor
    // the step is 0 and the controls lie edge to edge: two of span 0.25 take 0.5, so the first
    // starts at 0.25.
    const Case cases[] = {
        { 3, 0.0, 1.0, 0.25, { 0.25, 0.5, 0.75 }, true },
        { 3, 0.0, 0.0, 0.5, { 0.0, 0.5, 1.0 }, true },
        { 3, 0.333, 0.0, 0.0005, { 0.0, 0.3335, 0.667 }, false },
        { 1, 0.0, 1.0, 0.5, { 0.5 }, true },
        { 1, 0.5, 1.0, 0.25, { 0.25 }, true },
        { 2, 0.0, 0.0, 1.0, { 0.0, 1.0 }, true },
        { 4, 0.2, 0.5, 0.05, { 0.025, 0.275, 0.525, 0.775 }, false },
        // No divisor (n + 2 x gap - 1 = 0): packed and centred.
        { 1, 0.0, 0.0, 0.0, { 0.5 }, true },
        { 1, 0.5, 0.0, 0.0, { 0.25 }, true },
        { 2, 0.25, -0.5, 0.0, { 0.25, 0.5 }, true },
    };
    for (const Case& c : cases) {
        const Distribution d = MakeDistribution(c.n, c.span, c.gap);
        SCOPED_TRACE(testing::Message() << "n " << c.n << ", span " << c.span << ", gap " << c.gap);
        for (int i = 0; i < c.n; ++i) {
            const double nearRate = NearRate(d, i);
            const double farRate = FarRate(d, i, c.span);
            const double expectedFar = c.nearRates[static_cast<size_t>(i)] + c.span;
            // Exact rows are compared bit for bit in value, so a reordering of the arithmetic that
            // loses even one unit shows up. The rows with 0.333 or 0.2 cannot be held to that, as
            // these numbers have no exact binary form.
            if (c.exact) {
                EXPECT_EQ(c.step, d.step);
                EXPECT_EQ(c.nearRates[static_cast<size_t>(i)], nearRate) << "control " << i;
                EXPECT_EQ(expectedFar, farRate) << "control " << i;
            } else {
                EXPECT_NEAR(c.step, d.step, 1e-12);
                EXPECT_NEAR(c.nearRates[static_cast<size_t>(i)], nearRate, 1e-12) << "control " << i;
                EXPECT_NEAR(expectedFar, farRate, 1e-12) << "control " << i;
            }
        }
    }
}

TEST(Distribution, OneControlWithGapOneIsCentred)
{
    // With gap 1 the divisor is 2, so margin and step are both (1 - span) / 2. A span over 1 is
    // valid input: 2.0 gives a margin of -0.5, thus near rate -0.5 and far rate 1.5, still
    // symmetrical about 0.5.
    const double spans[] = { 0.0, 0.1, 0.5, 1.0, 2.0 };
    for (double span : spans) {
        const Distribution d = MakeDistribution(1, span, 1.0);
        EXPECT_DOUBLE_EQ((1.0 - span) / 2.0, NearRate(d, 0)) << span;
        EXPECT_DOUBLE_EQ((1.0 + span) / 2.0, FarRate(d, 0, span)) << span;
    }
}

// One control stays centred however small or large the gap: subnormal gaps
// make the step overflow, huge ones the divisor n - 1 + 2 x gap.
TEST(Distribution, OneControlWithATinyOrHugeGapIsCentred)
{
    // The list runs from ordinary small gaps through the smallest normal and smallest subnormal
    // double up to the largest finite one. Plain arithmetic fails at each end. Forming 1 + 2 x gap
    // - 1 for 1e-16 rounds the divisor to about 2.2e-16, which gives a margin near 0.45 instead of
    // 0.5. For 1e300 and above the step shrinks towards 0, and once the divisor is infinite, gap x
    // step is 0 and the control would sit at the near edge.
    const double gaps[] = { 1e-16, 3e-13, 1e-9, 1e-200, 2.2250738585072014e-308,
                            1.26e-321, 4.9406564584124654e-324, 1e300, 8.98846567431158e307,
                            1.7976931348623157e308 };
    const double spans[] = { 0.0, 0.5 };
    for (double gap : gaps) {
        for (double span : spans) {
            const Distribution d = MakeDistribution(1, span, gap);
            EXPECT_DOUBLE_EQ((1.0 - span) / 2.0, NearRate(d, 0)) << "gap " << gap << ", span " << span;
            EXPECT_DOUBLE_EQ((1.0 + span) / 2.0, FarRate(d, 0, span)) << "gap " << gap << ", span " << span;
        }
    }
}

// Margin, controls and steps share out exactly the whole change.
TEST(Distribution, SharesAddUpToOne)
{
    // The seed is fixed, so a failing trial comes back on the next run with the same standard
    // library. The trace below prints the three inputs, enough to add the case to the table above.
    std::mt19937 random(20240607u);
    std::uniform_int_distribution<int> count(1, 12);
    std::uniform_real_distribution<double> share(0.0, 0.3);
    std::uniform_real_distribution<double> gaps(0.0, 3.0);
    for (int trial = 0; trial < 200; ++trial) {
        const int n = count(random);
        // Dividing by n keeps the sum of all spans below 0.3 however many controls there are. At
        // least 0.7 is then left to share out, so steps and margins do not turn negative.
        const double span = share(random) / n;
        const double gap = gaps(random);
        const Distribution d = MakeDistribution(n, span, gap);
        SCOPED_TRACE(testing::Message() << "n " << n << ", span " << span << ", gap " << gap);
        EXPECT_NEAR(d.margin, gap * d.step, 1e-12);
        // Neighbours are one step apart, measured from the far edge of one to the near edge of the
        // next. With one control the loop does not run, and just the margins are checked.
        for (int i = 0; i + 1 < n; ++i)
            EXPECT_NEAR(d.step, NearRate(d, i + 1) - FarRate(d, i, span), 1e-12);
        // The far margin has to equal the near one. In the table's row of four, the last far rate
        // is 0.775 + 0.2 = 0.975, and the margin 0.025 brings it to 1.
        EXPECT_NEAR(1.0, FarRate(d, n - 1, span) + d.margin, 1e-12);
    }
}

// ---- Rules on real windows --------------------------------------------

// A 400 x 300 parent with an engine (so the size grip comes first in
// z-order) and six children of several kinds, ids 101 to 106 top to bottom.
class RuleWindows {
public:
    RuleWindows() : m_parent(400, 300)
    {
        // Attach comes before the children are added, so that the grip it creates is the first
        // child. The ids from 101 up then follow in the order of the Add calls, and Rules::SetUp
        // asserts this order because the range tests are built on it.
        m_engine.Attach(m_parent.Handle());
        Add("BUTTON", BS_PUSHBUTTON, MakeRect(10, 10, 60, 30), 101);
        Add("BUTTON", BS_GROUPBOX, MakeRect(10, 40, 200, 140), 102);
        Add("BUTTON", BS_AUTOCHECKBOX, MakeRect(20, 60, 100, 80), 103);
        Add("STATIC", SS_ETCHEDFRAME, MakeRect(10, 150, 200, 200), 104);
        Add("BUTTON", BS_PUSHBUTTON, MakeRect(220, 10, 300, 40), 105);
        Add("EDIT", ES_LEFT, MakeRect(220, 50, 380, 80), 106);
    }

    HWND Add(const char* pszClass, DWORD style, const RECT& rc, int nID)
    {
        return m_parent.AddChild(pszClass, "", style, rc, 0, nID);
    }

    HWND Parent() const { return m_parent.Handle(); }
    // GetDlgItem returns the first child with the id, or NULL when there is none. Children added
    // with id 0 share that id with the grip, so tests keep their handles instead of looking them
    // up here.
    HWND Child(int nID) const { return GetDlgItem(m_parent.Handle(), nID); }
    CRateLayout& Engine() { return m_engine; }
    TestParentWindow& Window() { return m_parent; }

    // Ids of the anchored controls other than the grip, in list order.
    std::vector<int> AnchoredIds() const
    {
        // The grip has an anchor from the start, without any rule, so it is left out. An empty
        // result therefore means that no control took a rule.
        std::vector<int> ids;
        for (const ControlAnchor* p = m_engine.GetFirstAnchor(); p; p = p->pNext)
            if (p->hCtrl != m_engine.GetSizeGrip())
                ids.push_back(GetDlgCtrlID(p->hCtrl));
        return ids;
    }

    // Child windows in z-order: their ids, the grip shown as 0.
    std::vector<int> ZOrderIds() const
    {
        // Other children with id 0 show up as 0 too. A test that adds some can tell them from the
        // grip by position alone.
        std::vector<int> ids;
        for (HWND h = GetWindow(Parent(), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
            ids.push_back(GetDlgCtrlID(h));
        return ids;
    }

    Rates RatesOf(HWND hCtrl) const
    {
        // A control without an anchor reads as four times -1, a set no test here expects from a
        // rule. Comparing it with real rates fails, while two controls that both lack an anchor
        // compare equal, which the typed rule test relies on.
        const ControlAnchor* p = m_engine.FindAnchor(hCtrl);
        return p ? AsArray(p->rates) : Rates{ { -1, -1, -1, -1 } };
    }
    Rates RatesOf(int nID) const { return RatesOf(Child(nID)); }

private:
    // The parent is declared before the engine. The constructor needs the window for Attach, and
    // members are destroyed in reverse order, so the engine goes while its parent window still
    // exists.
    TestParentWindow m_parent;
    CRateLayout m_engine;
};

// In z-order, which is also the order in which a rule for every control anchors them. It can
// therefore be compared directly with AnchoredIds().
const std::vector<int> kAllIds = { 101, 102, 103, 104, 105, 106 };

class Rules : public testing::Test {
protected:
    void SetUp() override
    {
        // The premises of the tests are checked here, and a fatal failure skips the test body.
        // Without a working watcher a warning box, being modal, could hold up the run; the client
        // size matters because expected rates are written as fractions of 400 and 300.
        ASSERT_TRUE(m_boxes.IsActive());
        ASSERT_EQ(MakeRect(0, 0, 400, 300), m_w.Window().ClientRect());
        ASSERT_EQ((std::vector<int>{ 0, 101, 102, 103, 104, 105, 106 }), m_w.ZOrderIds());
    }

    MessageBoxWatcher m_boxes;
    RuleWindows m_w;
};

// Each row gets its own windows, since an anchor left by an earlier row would appear in
// AnchoredIds() of the next. The count and the rule must agree on the range: 104..102 counts 3 and
// anchors 102, 103, 104, while 105..999 counts 0 and anchors nothing.
TEST(RangeRules, RangesInAndAgainstZOrder)
{
    struct Case {
        int first;
        int last;
        std::vector<int> ids;   // anchored, in order
    };
    const Case cases[] = {
        { 102, 104, { 102, 103, 104 } },
        { 104, 102, { 102, 103, 104 } },
        { 103, 103, { 103 } },
        { 105, 999, {} },                   // a last id naming no child: refused
        { 999, 105, {} },                   // ... also when given first
        { 0, 102, { 101, 102 } },           // 0 is the first control
        { 104, 0, { 104, 105, 106 } },      // ... or the last one
        { 0, 0, kAllIds },
        { 106, 101, kAllIds },
        { 999, 998, {} },                   // no child: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "range " << c.first << ".." << c.last);
        MessageBoxWatcher boxes;
        RuleWindows w;
        EXPECT_EQ(static_cast<int>(c.ids.size()), CountRange(w.Engine(), c.first, c.last));
        w.Engine().SetRangeRule(c.first, c.last, "X");
        EXPECT_EQ(c.ids, w.AnchoredIds());
        for (int nID : c.ids)
            EXPECT_EQ((Rates{ { 1, 1, 0, 0 } }), w.RatesOf(nID)) << nID;
        EXPECT_EQ(0, boxes.Count());
    }
}

TEST_F(Rules, NormalizeRangeOrdersTheEndsAndReplacesZero)
{
    struct Case {
        int first, last, normalFirst, normalLast;
    };
    // A 0 is resolved by its place: in front it becomes 101, at the end 106. An id that names no
    // child ends up last, so 999..105 becomes 105..999, and this is why both spellings are refused
    // alike in the range test. With two such ids there is nothing to order by, and they stay as
    // given.
    const Case cases[] = {
        { 102, 104, 102, 104 }, { 104, 102, 102, 104 }, { 103, 103, 103, 103 },
        { 0, 103, 101, 103 },   { 103, 0, 103, 106 },   { 0, 0, 101, 106 },
        { 105, 999, 105, 999 }, { 999, 105, 105, 999 }, { 999, 998, 999, 998 },
    };
    for (const Case& c : cases) {
        // NormalizeRange writes its results back through these two arguments, so it works on
        // copies and the row stays intact for the messages.
        int first = c.first, last = c.last;
        NormalizeRange(m_w.Engine(), first, last);
        EXPECT_EQ(c.normalFirst, first) << c.first << ".." << c.last;
        EXPECT_EQ(c.normalLast, last) << c.first << ".." << c.last;
    }
}

TEST_F(Rules, RateSetRuleIsCopiedToTheRangeOnly)
{
    // Values outside 0 to 1 are deliberate: -2.5 and 3.0 must be stored as they are, without
    // clamping. All four are exact binary fractions, so the comparison can be exact.
    const RateSet rates = { 0.125, -2.5, 3.0, 0.75 };
    m_w.Engine().SetRangeRule(105, 103, rates);
    EXPECT_EQ((std::vector<int>{ 103, 104, 105 }), m_w.AnchoredIds());
    for (int nID : { 103, 104, 105 })
        EXPECT_EQ(AsArray(rates), m_w.RatesOf(nID)) << nID;
}

TEST_F(Rules, FlagOtherThanOneReadsText)
{
    const RateSet other = { 9, 9, 9, 9 };
    const int flags[] = { 0, 2, -1, 0x7FFFFFFF };
    for (int nFlag : flags) {
        // Flag 1 makes the engine read the pointer as a RateSet. Storing 9 in all four places
        // first shows that the text rule replaces the whole set: the left rate, which SX+Y does
        // not name, has to come back as 0 and not stay 9.
        m_w.Engine().SetControlRule(101, &other, 1);
        m_w.Engine().SetControlRule(101, "SX+Y", nFlag);
        EXPECT_EQ((Rates{ { 0, 1, 1, 1 } }), m_w.RatesOf(101)) << nFlag;
    }
}

TEST_F(Rules, NullRuleTextScalesAndNullRateSetIsIgnored)
{
    m_w.Engine().SetControlRule(105, NULL, 0);
    // Null text works like "R", each edge divided by the parent's size. Control 105 lies at (220,
    // 10, 300, 40), which gives 220 / 400 = 0.55, 300 / 400 = 0.75, 10 / 300 and 40 / 300.
    ExpectRates(Rates{ { 0.55, 0.75, 1 / 30.0, 4 / 30.0 } }, m_w.RatesOf(105));
    m_w.Engine().SetControlRule(101, NULL, 1);
    EXPECT_EQ(nullptr, m_w.Engine().FindAnchor(m_w.Child(101)));
}

TEST_F(Rules, IdZeroWithRateSetGivesEveryChildButTheGripTheRates)
{
    // This child has the same id as the grip. Id 0 in a rule means every control, but children
    // whose own id is 0 are passed over, so neither of the two may change.
    HWND hIdZero = m_w.Add("STATIC", SS_LEFT, MakeRect(300, 200, 380, 220), 0);
    ASSERT_TRUE(hIdZero != NULL);
    const ControlAnchor* pGrip = m_w.Engine().GetFirstAnchor();
    ASSERT_TRUE(pGrip && pGrip->hCtrl == m_w.Engine().GetSizeGrip());
    // A copy, because pGrip points into the engine's own list and would show a changed rectangle
    // on both sides of the later comparison.
    const RECT rcGrip = pGrip->rcInitial;

    const RateSet rates = { 0.5, 0.5, 0.25, 0.25 };
    m_w.Engine().SetControlRule(0, rates);

    EXPECT_EQ(kAllIds, m_w.AnchoredIds());
    for (int nID : kAllIds)
        EXPECT_EQ(AsArray(rates), m_w.RatesOf(nID)) << nID;
    EXPECT_EQ(nullptr, m_w.Engine().FindAnchor(hIdZero));
    ASSERT_EQ(pGrip, m_w.Engine().GetFirstAnchor());
    EXPECT_EQ((Rates{ { 1, 1, 1, 1 } }), AsArray(pGrip->rates));
    EXPECT_EQ(rcGrip, pGrip->rcInitial);
}

TEST_F(Rules, IdZeroWithTextParsesForEachChild)
{
    m_w.Engine().SetControlRule(0, "R");
    EXPECT_EQ(kAllIds, m_w.AnchoredIds());
    for (int nID : kAllIds) {
        // No resize has happened yet, so the current rectangle is still the initial one. Each
        // child must be scaled by its own rectangle; one parse shared by all of them would give
        // equal rates everywhere.
        const RECT rc = m_w.Window().ChildRect(m_w.Child(nID));
        const Rates expected = { { rc.left / 400.0, rc.right / 400.0, rc.top / 300.0,
                                   rc.bottom / 300.0 } };
        ExpectRates(expected, m_w.RatesOf(nID));
    }
    // A check with numbers worked out by hand, independent of the formula in the loop: control 101
    // lies at (10, 10, 60, 30), so 10 / 400 = 0.025, 60 / 400 = 0.15, 10 / 300 and 30 / 300 = 0.1.
    ExpectRates(Rates{ { 0.025, 0.15, 1 / 30.0, 0.1 } }, m_w.RatesOf(101));
}

TEST_F(Rules, WarningOncePerControlForIdZeroAndEachStillAnchored)
{
    // The keyword looks like a printf conversion and must reach the box as plain text, upper-cased
    // to %S. Parsing stops there: X before it counts, Y after it does not, which leaves { 1, 1, 0,
    // 0 }.
    m_w.Engine().SetControlRule(0, "X+%s+Y");
    EXPECT_EQ(std::vector<std::string>(kAllIds.size(), UnknownKeywordWarning("%S")), m_boxes.Texts());
    EXPECT_EQ(kAllIds, m_w.AnchoredIds());
    for (int nID : kAllIds)
        EXPECT_EQ((Rates{ { 1, 1, 0, 0 } }), m_w.RatesOf(nID)) << nID;
}

TEST_F(Rules, WarningOncePerControlOfARange)
{
    m_w.Engine().SetRangeRule(104, 102, "SY+XX");
    EXPECT_EQ(std::vector<std::string>(3, UnknownKeywordWarning("XX")), m_boxes.Texts());
    EXPECT_EQ((std::vector<int>{ 102, 103, 104 }), m_w.AnchoredIds());
    for (int nID : { 102, 103, 104 })
        EXPECT_EQ((Rates{ { 0, 0, 0, 1 } }), m_w.RatesOf(nID)) << nID;

    m_boxes.Clear();
    // Direction 0 distributes top and bottom; left and right come from the rule text. Its only
    // term is bad, so they stay 0, yet the distribution itself is still applied: three controls
    // with span 0 and gap 1 have divisor 4, hence 0.25, 0.5 and 0.75.
    m_w.Engine().DistributeRange(101, 103, 0.0, 1.0, 0, "YX");
    EXPECT_EQ(std::vector<std::string>(3, UnknownKeywordWarning("YX")), m_boxes.Texts());
    EXPECT_EQ((Rates{ { 0, 0, 0.25, 0.25 } }), m_w.RatesOf(101));
    EXPECT_EQ((Rates{ { 0, 0, 0.5, 0.5 } }), m_w.RatesOf(102));
    EXPECT_EQ((Rates{ { 0, 0, 0.75, 0.75 } }), m_w.RatesOf(103));
}

TEST_F(Rules, IdsNamingNoChildAreIgnored)
{
    const RateSet rates = { 1, 1, 1, 1 };
    // "Q" would raise a warning if it were parsed. The count of 0 boxes at the end thus shows that
    // the text is not parsed at all when there is no control to take it.
    m_w.Engine().SetControlRule(999, "Q");
    m_w.Engine().SetControlRule(999, rates);
    m_w.Engine().SetControlRule(-5, "X");
    m_w.Engine().SetRangeRule(999, 998, "Q");
    m_w.Engine().SetRangeRule(999, 998, rates);
    m_w.Engine().DistributeRange(999, 998, 0.5, 1.0, 1, "Q");
    EXPECT_EQ(0, CountRange(m_w.Engine(), 999, 998));
    EXPECT_TRUE(m_w.AnchoredIds().empty());
    EXPECT_EQ(0, m_boxes.Count());
}

TEST_F(Rules, ChildrenWithIdZeroTakeNoPartInRanges)
{
    // An id-0 static between 102 and 103, and one at the bottom.
    HWND hInner = m_w.Add("STATIC", SS_LEFT, MakeRect(300, 200, 380, 220), 0);
    // SetWindowPos puts the window directly behind the one named, so the static now lies inside
    // the range 101..103. The assertion on the z-order below confirms it before anything is
    // counted.
    SetWindowPos(hInner, m_w.Child(102), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    HWND hBottom = m_w.Add("STATIC", SS_LEFT, MakeRect(300, 230, 380, 250), 0);
    ASSERT_EQ((std::vector<int>{ 0, 101, 102, 0, 103, 104, 105, 106, 0 }), m_w.ZOrderIds());

    EXPECT_EQ(3, CountRange(m_w.Engine(), 101, 103));
    EXPECT_EQ(6, CountRange(m_w.Engine(), 0, 0));
    m_w.Engine().SetRangeRule(101, 103, "Q");
    EXPECT_EQ(3, m_boxes.Count());
    EXPECT_EQ((std::vector<int>{ 101, 102, 103 }), m_w.AnchoredIds());

    // The range runs from 104 to the last control with an id, 106, although another child lies
    // below it. The rates show that this child is not counted either: three controls give 0.25 to
    // 0.75, whereas four would start at 0.2.
    m_w.Engine().DistributeRange(104, 0, 0.0, 1.0, 1, "Y");
    EXPECT_EQ((std::vector<int>{ 101, 102, 103, 104, 105, 106 }), m_w.AnchoredIds());
    EXPECT_EQ((Rates{ { 0.25, 0.25, 1, 1 } }), m_w.RatesOf(104));
    EXPECT_EQ((Rates{ { 0.75, 0.75, 1, 1 } }), m_w.RatesOf(106));
    EXPECT_EQ(nullptr, m_w.Engine().FindAnchor(hInner));
    EXPECT_EQ(nullptr, m_w.Engine().FindAnchor(hBottom));
}

TEST_F(Rules, DistributeRangeDownAndAcross)
{
    // The ends are given backwards, but the shares follow the z-order, so 101 gets the smallest
    // one.
    m_w.Engine().DistributeRange(103, 101, 0.0, 1.0, 0, "X");
    EXPECT_EQ((std::vector<int>{ 101, 102, 103 }), m_w.AnchoredIds());
    EXPECT_EQ((Rates{ { 1, 1, 0.25, 0.25 } }), m_w.RatesOf(101));
    EXPECT_EQ((Rates{ { 1, 1, 0.5, 0.5 } }), m_w.RatesOf(102));
    EXPECT_EQ((Rates{ { 1, 1, 0.75, 0.75 } }), m_w.RatesOf(103));

    m_w.Engine().DistributeRange(104, 106, 0.333, 0.0, 1, "Y");
    // Three spans of 0.333 take 0.999. The remaining 0.001 makes two steps of 0.0005, as gap 0
    // leaves no margins, so the second control starts at 0.333 + 0.0005 = 0.3335 and the last one
    // ends at 1.
    const double nearRates[] = { 0.0, 0.3335, 0.667 };
    for (int i = 0; i < 3; ++i) {
        const Rates rates = m_w.RatesOf(104 + i);
        EXPECT_NEAR(nearRates[i], rates[0], 1e-12) << 104 + i;
        EXPECT_NEAR(nearRates[i] + 0.333, rates[1], 1e-12) << 104 + i;
        EXPECT_EQ(1.0, rates[2]) << 104 + i;
        EXPECT_EQ(1.0, rates[3]) << 104 + i;
    }
    EXPECT_EQ(0, m_boxes.Count());
}

TEST_F(Rules, OneControlWithNoGapIsCentred)
{
    // The divisor 1 + 2 x 0 - 1 is 0, so there is no step to compute. The control is centred
    // instead: (1 - 0.5) / 2 = 0.25 on the near side and 0.75 on the far side.
    m_w.Engine().DistributeRange(105, 105, 0.5, 0.0, 1, "SY");
    EXPECT_EQ((Rates{ { 0.25, 0.75, 0, 1 } }), m_w.RatesOf(105));
}

TEST_F(Rules, RulesGivenAgainAfterAResizeMeasureFromTheFirstLayout)
{
    m_w.Engine().SetControlRule(106, "R");
    m_w.Engine().DistributeRange(101, 103, 0.0, 1.0, 0, "0.5RX");
    const Rates scaled = m_w.RatesOf(106);
    const Rates distributed = m_w.RatesOf(103);
    const ControlAnchor* pAnchor = m_w.Engine().FindAnchor(m_w.Child(106));
    ASSERT_TRUE(pAnchor != NULL);
    // Copied before the rule is given again, since the anchor itself may be written then. For the
    // same reason the anchor is looked up afresh afterwards.
    const RECT rcInitial = pAnchor->rcInitial;

    ASSERT_TRUE(m_w.Window().SetClientSize(640, 420));
    EXPECT_TRUE(m_w.Engine().Resize());
    // The control must really have moved. Otherwise rates measured from the current rectangle
    // would equal those measured from the first one, and the comparisons below would prove
    // nothing.
    ASSERT_FALSE(rcInitial == m_w.Window().ChildRect(m_w.Child(106)));

    m_w.Engine().SetControlRule(106, "R");
    m_w.Engine().DistributeRange(101, 103, 0.0, 1.0, 0, "0.5RX");
    EXPECT_EQ(scaled, m_w.RatesOf(106));
    EXPECT_EQ(distributed, m_w.RatesOf(103));
    pAnchor = m_w.Engine().FindAnchor(m_w.Child(106));
    ASSERT_TRUE(pAnchor != NULL);
    EXPECT_EQ(rcInitial, pAnchor->rcInitial);
    // Giving a rule again updates the control's anchor and adds no second one, so each id still
    // appears once.
    EXPECT_EQ((std::vector<int>{ 106, 101, 102, 103 }), m_w.AnchoredIds());
}

// Several children with one id: rules by id reach the first of them, once
// for every child the walk visits; a distribution anchors each window.
class DuplicateIds : public testing::Test {
protected:
    void SetUp() override
    {
        m_engine.Attach(m_parent.Handle());
        m_hA = m_parent.AddChild("BUTTON", "", BS_PUSHBUTTON, MakeRect(10, 10, 60, 30), 0, 201);
        m_hB = m_parent.AddChild("BUTTON", "", BS_PUSHBUTTON, MakeRect(10, 40, 60, 60), 0, 201);
        m_hC = m_parent.AddChild("BUTTON", "", BS_PUSHBUTTON, MakeRect(10, 70, 60, 90), 0, 202);
        ASSERT_TRUE(m_hA && m_hB && m_hC);
    }

    std::vector<HWND> Anchored() const
    {
        std::vector<HWND> handles;
        for (const ControlAnchor* p = m_engine.GetFirstAnchor(); p; p = p->pNext)
            if (p->hCtrl != m_engine.GetSizeGrip())
                handles.push_back(p->hCtrl);
        return handles;
    }

    MessageBoxWatcher m_boxes;
    TestParentWindow m_parent{ 400, 300 };
    CRateLayout m_engine;
    HWND m_hA = NULL, m_hB = NULL, m_hC = NULL;
};

TEST_F(DuplicateIds, ControlRuleReachesTheFirstOnly)
{
    m_engine.SetControlRule(201, "X");
    EXPECT_EQ(std::vector<HWND>{ m_hA }, Anchored());
}

TEST_F(DuplicateIds, RangeRuleHandsEachVisitedChildsIdOn)
{
    // The walk visits all three windows but passes on their ids. 201 is passed on twice, and both
    // times it leads to the first window, so there are three warnings but two anchors, and m_hB
    // has none.
    m_engine.SetRangeRule(201, 202, "Y+Q");
    EXPECT_EQ(3, m_boxes.Count());
    EXPECT_EQ((std::vector<HWND>{ m_hA, m_hC }), Anchored());
    EXPECT_EQ(3, CountRange(m_engine, 202, 201));
}

TEST_F(DuplicateIds, DistributionAnchorsEveryWindow)
{
    // Unlike the range rule, this works on the windows themselves, so the second 201 gets its own
    // share. Three controls with no span and no gap have divisor 2 and step 0.5: 0, 0.5 and 1.
    m_engine.DistributeRange(202, 201, 0.0, 0.0, 1, "Y");
    ASSERT_EQ((std::vector<HWND>{ m_hA, m_hB, m_hC }), Anchored());
    EXPECT_EQ((Rates{ { 0.0, 0.0, 1, 1 } }), AsArray(m_engine.FindAnchor(m_hA)->rates));
    EXPECT_EQ((Rates{ { 0.5, 0.5, 1, 1 } }), AsArray(m_engine.FindAnchor(m_hB)->rates));
    EXPECT_EQ((Rates{ { 1.0, 1.0, 1, 1 } }), AsArray(m_engine.FindAnchor(m_hC)->rates));
}

// ---- Typed rule calls -------------------------------------------------

// Typed calls report whether a control took the rule, and store what the
// untyped entries store.
TEST(TypedRules, ReportWhetherAControlTookTheRule)
{
    const RateSet rates = { 0.125, -2.5, 3.0, 0.75 };
    // The two calls are lambdas without captures, which convert to plain function pointers. They
    // cannot refer to the local rates, so the set is passed to them as an argument.
    struct Case {
        const char* pszName;
        BOOL (*typed)(CRateLayout&, const RateSet&);
        void (*untyped)(CRateLayout&, const RateSet&);
        BOOL expected;
    };
    const Case cases[] = {
        { "one control, text",
          [](CRateLayout& e, const RateSet&) { return e.SetControlRule(105, "SX+Y"); },
          [](CRateLayout& e, const RateSet&) { e.SetControlRule(105, "SX+Y", 0); }, TRUE },
        { "one control, rates",
          [](CRateLayout& e, const RateSet& r) { return e.SetControlRule(103, r); },
          [](CRateLayout& e, const RateSet& r) { e.SetControlRule(103, &r, 1); }, TRUE },
        { "one control, null text scales",
          [](CRateLayout& e, const RateSet&) { return e.SetControlRule(106, NULL); },
          [](CRateLayout& e, const RateSet&) { e.SetControlRule(106, NULL, 0); }, TRUE },
        { "literal 0 is null text",
          [](CRateLayout& e, const RateSet&) { return e.SetControlRule(106, 0); },
          [](CRateLayout& e, const RateSet&) { e.SetControlRule(106, NULL, 0); }, TRUE },
        { "every control",
          [](CRateLayout& e, const RateSet&) { return e.SetControlRule(0, "R"); },
          [](CRateLayout& e, const RateSet&) { e.SetControlRule(0, "R", 0); }, TRUE },
        { "every control, rates",
          [](CRateLayout& e, const RateSet& r) { return e.SetControlRule(0, r); },
          [](CRateLayout& e, const RateSet& r) { e.SetControlRule(0, &r, 1); }, TRUE },
        { "id naming no control",
          [](CRateLayout& e, const RateSet&) { return e.SetControlRule(999, "X"); },
          [](CRateLayout& e, const RateSet&) { e.SetControlRule(999, "X", 0); }, FALSE },
        { "id naming no control, rates",
          [](CRateLayout& e, const RateSet& r) { return e.SetControlRule(-5, r); },
          [](CRateLayout& e, const RateSet& r) { e.SetControlRule(-5, &r, 1); }, FALSE },
        { "range",
          [](CRateLayout& e, const RateSet&) { return e.SetRangeRule(104, 102, "SY"); },
          [](CRateLayout& e, const RateSet&) { e.SetRangeRule(104, 102, "SY", 0); }, TRUE },
        { "range whose last id names no control, rates",
          [](CRateLayout& e, const RateSet& r) { return e.SetRangeRule(105, 999, r); },
          [](CRateLayout& e, const RateSet& r) { e.SetRangeRule(105, 999, &r, 1); }, FALSE },
        { "range whose ends name no control",
          [](CRateLayout& e, const RateSet& r) { return e.SetRangeRule(999, 998, r); },
          [](CRateLayout& e, const RateSet& r) { e.SetRangeRule(999, 998, &r, 1); }, FALSE },
        { "distribution",
          [](CRateLayout& e, const RateSet&) { return e.DistributeRange(103, 101, 0.0, 1.0, 0, "X"); },
          [](CRateLayout& e, const RateSet&) { e.DistributeRange(103, 101, 0.0, 1.0, 0, "X"); },
          TRUE },
        { "distribution whose last id names no control",
          [](CRateLayout& e, const RateSet&) { return e.DistributeRange(104, 999, 0.0, 1.0, 1, "Y"); },
          [](CRateLayout& e, const RateSet&) { e.DistributeRange(104, 999, 0.0, 1.0, 1, "Y"); },
          FALSE },
        { "distribution naming no control",
          [](CRateLayout& e, const RateSet&) { return e.DistributeRange(999, 998, 0.0, 1.0, 1, "Y"); },
          [](CRateLayout& e, const RateSet&) { e.DistributeRange(999, 998, 0.0, 1.0, 1, "Y"); },
          FALSE },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        MessageBoxWatcher boxes;
        // Two separate sets of windows, so that neither call sees anchors left by the other. The
        // result is then tied to the effect: TRUE must go with at least one anchored control,
        // FALSE with none.
        RuleWindows typed, untyped;
        EXPECT_EQ(c.expected, c.typed(typed.Engine(), rates));
        c.untyped(untyped.Engine(), rates);
        ASSERT_EQ(untyped.AnchoredIds(), typed.AnchoredIds());
        EXPECT_EQ(c.expected == TRUE, !typed.AnchoredIds().empty());
        for (int nID : kAllIds)
            EXPECT_EQ(untyped.RatesOf(nID), typed.RatesOf(nID)) << nID;
        EXPECT_EQ(0, boxes.Count());
    }
}

// The distributed axis is computed, the other one comes from the rates.
TEST_F(Rules, DistributionWithRatesKeepsTheOtherAxis)
{
    // The 9s sit on the axis being distributed and must not appear in any result. Direction 1
    // computes left and right, and top 0.5 and bottom 0.25 pass through unchanged.
    const RateSet rates = { 9, 9, 0.5, 0.25 };
    EXPECT_TRUE(m_w.Engine().DistributeRange(104, 106, 0.0, 1.0, 1, rates));
    EXPECT_EQ((Rates{ { 0.25, 0.25, 0.5, 0.25 } }), m_w.RatesOf(104));
    EXPECT_EQ((Rates{ { 0.5, 0.5, 0.5, 0.25 } }), m_w.RatesOf(105));
    EXPECT_EQ((Rates{ { 0.75, 0.75, 0.5, 0.25 } }), m_w.RatesOf(106));
}

// A bad keyword is reported by its warning; the control is anchored all the
// same, so it took the rule.
TEST_F(Rules, TypedCallWithABadKeywordStillAnchors)
{
    EXPECT_TRUE(m_w.Engine().SetControlRule(101, "X+Q"));
    EXPECT_EQ(std::vector<std::string>{ UnknownKeywordWarning("Q") }, m_boxes.Texts());
    EXPECT_EQ((Rates{ { 1, 1, 0, 0 } }), m_w.RatesOf(101));
}

TEST(RulesWithoutParent, DoNothing)
{
    TestParentWindow parent(400, 300);
    parent.AddChild("BUTTON", "", BS_PUSHBUTTON, MakeRect(10, 10, 60, 30), 0, 101);
    CRateLayout engine;     // never attached
    const RateSet rates = { 1, 1, 1, 1 };
    engine.SetControlRule(0, &rates, 1);
    engine.SetControlRule(101, "X", 0);
    engine.SetRangeRule(0, 0, "X", 0);
    engine.DistributeRange(0, 0, 0.0, 1.0, 1, "Y");
    EXPECT_FALSE(engine.SetControlRule(0, "X"));
    EXPECT_FALSE(engine.SetControlRule(101, rates));
    EXPECT_FALSE(engine.SetRangeRule(0, 0, "X"));
    EXPECT_FALSE(engine.SetRangeRule(0, 0, rates));
    EXPECT_FALSE(engine.DistributeRange(0, 0, 0.0, 1.0, 1, "Y"));
    EXPECT_FALSE(engine.DistributeRange(0, 0, 0.0, 1.0, 1, rates));
    EXPECT_EQ(0, CountRange(engine, 0, 0));
    EXPECT_EQ(nullptr, engine.GetFirstAnchor());
    // A live child window, but the engine has no parent it could belong to, so the handle is
    // refused in all three forms.
    HWND hChild = GetDlgItem(parent.Handle(), 101);
    EXPECT_FALSE(engine.SetControlRule(hChild, "X"));
    EXPECT_FALSE(engine.SetControlRule(hChild, rates));
    EXPECT_FALSE(engine.SetControlRule(hChild, L"X"));
    EXPECT_EQ(nullptr, engine.GetFirstAnchor());
}

// ---- Rates that are not finite ------------------------------------------

// Every operation that takes rates refuses a set with NaN or an infinity in
// any place, and every control keeps the rule it had ("X", given first).
TEST(NonFiniteRates, AreRefusedAndEveryControlKeepsItsRule)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<RateSet> bad;
    // Three values in four places make 12 sets. Each has one bad rate among valid ones, so a check
    // that skips a place lets exactly that set through.
    for (double value : { nan, inf, -inf }) {
        for (int place = 0; place < 4; ++place) {
            RateSet rates = { 0.25, 0.5, 0.75, 1.0 };
            double* const places[] = { &rates.rateLeft, &rates.rateRight, &rates.rateTop,
                                       &rates.rateBottom };
            *places[place] = value;
            bad.push_back(rates);
        }
    }
    struct Case {
        const char* pszName;
        BOOL (*call)(RuleWindows&, const RateSet&);     // -1 for an entry without result
    };
    // Both directions of the distribution are listed because a bad rate is refused even on the
    // axis that would be computed anyway, where a finite value such as 9 is merely ignored.
    const Case cases[] = {
        { "by id", [](RuleWindows& w, const RateSet& r) { return w.Engine().SetControlRule(103, r); } },
        { "every control", [](RuleWindows& w, const RateSet& r) { return w.Engine().SetControlRule(0, r); } },
        { "by handle",
          [](RuleWindows& w, const RateSet& r) { return w.Engine().SetControlRule(w.Child(103), r); } },
        { "range", [](RuleWindows& w, const RateSet& r) { return w.Engine().SetRangeRule(102, 105, r); } },
        { "distribution, across",
          [](RuleWindows& w, const RateSet& r) { return w.Engine().DistributeRange(101, 106, 0.0, 1.0, 1, r); } },
        { "distribution, down",
          [](RuleWindows& w, const RateSet& r) { return w.Engine().DistributeRange(101, 106, 0.1, 0.0, 0, r); } },
        { "untyped, by id",
          [](RuleWindows& w, const RateSet& r) { w.Engine().SetControlRule(103, &r, 1); return -1; } },
        { "untyped, every control",
          [](RuleWindows& w, const RateSet& r) { w.Engine().SetControlRule(0, &r, 1); return -1; } },
        { "untyped, range",
          [](RuleWindows& w, const RateSet& r) { w.Engine().SetRangeRule(0, 0, &r, 1); return -1; } },
    };
    const Rates kMoveX = { { 1, 1, 0, 0 } };
    for (const Case& c : cases) {
        for (const RateSet& rates : bad) {
            SCOPED_TRACE(testing::Message() << c.pszName << ": " << rates.rateLeft << ", "
                         << rates.rateRight << ", " << rates.rateTop << ", " << rates.rateBottom);
            // New windows for each pair of operation and set, because a rule wrongly accepted once
            // would spoil the following rounds. A stored NaN cannot slip through the comparison
            // below, as NaN is not equal to anything.
            RuleWindows w;
            ASSERT_TRUE(w.Engine().SetControlRule(0, "X"));
            const BOOL result = c.call(w, rates);
            if (result != -1) {
                EXPECT_FALSE(result);
            }
            EXPECT_EQ(kAllIds, w.AnchoredIds());
            for (int nID : kAllIds)
                EXPECT_EQ(kMoveX, w.RatesOf(nID)) << nID;
        }
    }
}

// ---- Rules by window handle ------------------------------------------------

// A child without an id (a page made with CreateDialog, a control made at
// run time) takes a rule by its handle, as text, wide text or rates, and
// moves by it; handles that name no child of the parent take nothing.
TEST(RulesByHandle, AnyChildOfTheParentTakesARule)
{
    MessageBoxWatcher boxes;
    RuleWindows w;
    HWND hNoId = w.Add("STATIC", SS_LEFT, MakeRect(30, 220, 130, 250), 0);
    HWND hPage = w.Add("BUTTON", BS_GROUPBOX, MakeRect(150, 220, 250, 290), 0);
    TestParentWindow other(200, 100);
    // The id 103 also exists in w. If the engine looked the handle up by its id, it would find its
    // own control 103 and accept the rule.
    HWND hForeign = other.AddChild("BUTTON", "", BS_PUSHBUTTON, MakeRect(5, 5, 50, 25), 0, 103);
    // For a child window the menu parameter holds its id. The window belongs to group box 102, so
    // it is a descendant of the parent but not a direct child.
    HWND hGrandchild = CreateWindowExA(0, "BUTTON", "", WS_CHILD, 1, 1, 10, 10, w.Child(102),
                                       reinterpret_cast<HMENU>(7), NULL, NULL);
    HWND hGone = w.Add("BUTTON", BS_PUSHBUTTON, MakeRect(300, 100, 350, 120), 0);
    DestroyWindow(hGone);
    ASSERT_TRUE(hNoId && hPage && hForeign && hGrandchild);

    EXPECT_TRUE(w.Engine().SetControlRule(hNoId, "XY"));
    EXPECT_TRUE(w.Engine().SetControlRule(hPage, L"SX+Y"));
    EXPECT_TRUE(w.Engine().SetControlRule(w.Child(105), RateSet{ 0.5, 1.0, 0.0, 1.0 }));
    EXPECT_EQ((Rates{ { 1, 1, 1, 1 } }), w.RatesOf(hNoId));
    EXPECT_EQ((Rates{ { 0, 1, 1, 1 } }), w.RatesOf(hPage));
    EXPECT_EQ((Rates{ { 0.5, 1.0, 0.0, 1.0 } }), w.RatesOf(105));

    const struct { const char* pszName; HWND hWnd; } refused[] = {
        { "the size grip", w.Engine().GetSizeGrip() }, { "null", NULL },
        { "the parent itself", w.Parent() }, { "another parent's child", hForeign },
        { "a child's child", hGrandchild }, { "a destroyed window", hGone },
    };
    // Read before the refused calls, so that the check after the loop shows the grip's rule was
    // not replaced by X.
    const Rates gripRates = AsArray(w.Engine().FindAnchor(w.Engine().GetSizeGrip())->rates);
    for (const auto& r : refused) {
        EXPECT_FALSE(w.Engine().SetControlRule(r.hWnd, "X")) << r.pszName;
        EXPECT_FALSE(w.Engine().SetControlRule(r.hWnd, L"X")) << r.pszName;
        EXPECT_FALSE(w.Engine().SetControlRule(r.hWnd, RateSet{ 1, 1, 0, 0 })) << r.pszName;
    }
    EXPECT_EQ(gripRates, AsArray(w.Engine().FindAnchor(w.Engine().GetSizeGrip())->rates));
    EXPECT_EQ(nullptr, w.Engine().FindAnchor(hForeign));
    EXPECT_EQ(nullptr, w.Engine().FindAnchor(hGrandchild));
    EXPECT_EQ(nullptr, w.Engine().FindAnchor(w.Parent()));
    EXPECT_EQ((std::vector<int>{ 0, 0, 105 }), w.AnchoredIds());

    // The window system places them: grown by 40 x 30, the control without
    // an id follows the corner, the page stretches and moves down.
    ASSERT_TRUE(w.Window().SetClientSize(440, 330));
    EXPECT_TRUE(w.Engine().Resize());
    // Each edge moves by its rate times the growth of 40 or 30. With all rates 1, (30, 220, 130,
    // 250) moves to (70, 250, 170, 280). The page's left rate is 0, so its left edge stays at 150
    // while the right one goes from 250 to 290.
    EXPECT_EQ(MakeRect(70, 250, 170, 280), w.Window().ChildRect(hNoId));
    EXPECT_EQ(MakeRect(150, 250, 290, 320), w.Window().ChildRect(hPage));
    EXPECT_EQ(0, boxes.Count());
}

}  // namespace

// ---- Rule warnings routed to a handler ---------------------------------------

struct RoutedWarning {
    int nControlID;
    std::string rule;
    std::string keyword;
    // EXPECT_EQ on vectors of warnings compares their elements with this operator.
    bool operator==(const RoutedWarning& other) const
    {
        return nControlID == other.nControlID && rule == other.rule && keyword == other.keyword;
    }
};

// Googletest finds this overload through the argument's namespace, so it has to stand in the same
// one as RoutedWarning. Without it a failure would print the raw bytes of the struct.
void PrintTo(const RoutedWarning& w, std::ostream* os)
{
    *os << "{" << w.nControlID << ", '" << w.rule << "', '" << w.keyword << "'}";
}

void RecordWarning(void* pContext, int nControlID, const char* pszRule, const char* pszKeyword)
{
    // pContext is the pointer given to SetRuleWarningHandler, here the test's vector. The strings
    // are copied, so the texts need to live no longer than this call.
    static_cast<std::vector<RoutedWarning>*>(pContext)->push_back(
        RoutedWarning{ nControlID, pszRule, pszKeyword });
}

// Every rule operation, each with a bad keyword: the handler hears of each
// control with the whole rule as given, and no box is shown; the controls
// keep what the terms before the keyword wrote.
TEST_F(Rules, AHandlerReceivesEveryWarningInsteadOfTheBox)
{
    std::vector<RoutedWarning> routed;
    m_w.Engine().SetRuleWarningHandler(RecordWarning, &routed);

    // The rule is reported as written, with its blanks and small letters, but the keyword trimmed
    // and upper-cased.
    m_w.Engine().SetControlRule(101, "x + syx+ y");
    m_w.Engine().SetRangeRule(105, 106, "0.5X+(Q");
    m_w.Engine().DistributeRange(102, 103, 0.0, 1.0, 1, "Y+XX");
    m_w.Engine().SetControlRule(104, "SY", 0);
    RateSet rates = { 0, 0, 0, 0 };
    // The rates go to a local set, so the SY rule of control 104 stays in place and is found
    // unchanged at the end. The handle is still used to name the control in the warning. The
    // factor 2 is valid and is not part of the reported keyword.
    EXPECT_FALSE(ApplyTerm(m_w.Engine(), "2PXX", m_w.Child(104), &rates));
    EXPECT_FALSE(m_w.Engine().ParseExpression("YX", NULL, &rates));

    const std::vector<RoutedWarning> expected = {
        { 101, "x + syx+ y", "SYX" },
        { 105, "0.5X+(Q", "(Q" },
        { 106, "0.5X+(Q", "(Q" },
        { 102, "Y+XX", "XX" },
        { 103, "Y+XX", "XX" },
        { 104, "2PXX", "PXX" },     // a term on its own is the whole rule
        { 0, "YX", "YX" },          // no control
    };
    EXPECT_EQ(expected, routed);
    EXPECT_EQ(0, m_boxes.Count());
    EXPECT_EQ((Rates{ { 1, 1, 0, 0 } }), m_w.RatesOf(101));
    EXPECT_EQ((Rates{ { 0.5, 0.5, 0, 0 } }), m_w.RatesOf(106));
    EXPECT_EQ((Rates{ { 0, 0, 0, 1 } }), m_w.RatesOf(104));
}

TEST_F(Rules, WithoutAHandlerTheBoxIsBack)
{
    std::vector<RoutedWarning> routed;
    m_w.Engine().SetRuleWarningHandler(RecordWarning, &routed);
    // The null handler alone brings the box back; the context given with it is still a valid
    // pointer and must receive nothing.
    m_w.Engine().SetRuleWarningHandler(NULL, &routed);
    m_w.Engine().SetControlRule(0, "SYX");
    EXPECT_TRUE(routed.empty());
    EXPECT_EQ(std::vector<std::string>(kAllIds.size(), UnknownKeywordWarning("SYX")), m_boxes.Texts());
}

// A char rule's texts reach the handler as they were given, in the code page
// (936 in the tests): a trail byte that looks like a letter is not upper-cased.
TEST_F(Rules, ACharRuleWarnsTheHandlerInTheCodePage)
{
    ASSERT_EQ(936u, GetACP());
    std::vector<RoutedWarning> routed;
    m_w.Engine().SetRuleWarningHandler(RecordWarning, &routed);
    // In code page 936 the bytes b0 61 form one character, whose second byte equals a small a.
    // Upper-casing byte by byte would make it b0 41, a different character. The literal is split
    // before the a because it would otherwise be read as another digit of the hex escape.
    EXPECT_TRUE(m_w.Engine().SetControlRule(102, "x + y\xd6\xd0\xb0" "a"));
    const std::vector<RoutedWarning> expected = {
        { 102, "x + y\xd6\xd0\xb0" "a", "Y\xd6\xd0\xb0" "a" },
    };
    EXPECT_EQ(expected, routed);
    EXPECT_EQ(0, m_boxes.Count());
    EXPECT_EQ((Rates{ { 1, 1, 0, 0 } }), m_w.RatesOf(102));
}

// A wide rule's warning reaches the handler too, its texts in UTF-8.
TEST_F(Rules, AWideRuleWarnsTheHandlerInUtf8)
{
    std::vector<RoutedWarning> routed;
    m_w.Engine().SetRuleWarningHandler(RecordWarning, &routed);
    EXPECT_TRUE(m_w.Engine().SetControlRule(102, L"x + y\u00e9\u4e2d"));
    EXPECT_TRUE(m_w.Engine().SetControlRule(103, L"Y+\xD800" L"s"));    // unpaired surrogate
    // The keyword's leading y becomes Y, but the accented letter keeps its small form, c3 a9. A
    // surrogate without its partner has no UTF-8 form and arrives as U+FFFD, the bytes ef bf bd;
    // the s after it is upper-cased in the keyword and left alone in the rule.
    const std::vector<RoutedWarning> expected = {
        { 102, "x + y\xc3\xa9\xe4\xb8\xad", "Y\xc3\xa9\xe4\xb8\xad" },
        { 103, "Y+\xef\xbf\xbds", "\xef\xbf\xbdS" },
    };
    EXPECT_EQ(expected, routed);
    EXPECT_EQ(0, m_boxes.Count());
    EXPECT_EQ((Rates{ { 1, 1, 0, 0 } }), m_w.RatesOf(102));
    EXPECT_EQ((Rates{ { 0, 0, 1, 1 } }), m_w.RatesOf(103));
}
