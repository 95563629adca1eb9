// Rules given as wide text, on the engine and on the dialog frame: one table
// of rule calls made with the char text and with the wide text of the same
// ASCII rule, which must anchor the same controls with the same rates, return
// the same results and show the same warnings; and a wide keyword outside
// every code page, shown exactly in a wide box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/rate_layout_dlg.h"
#include "engine/rate_layout.h"
#include "kit/engine_fixture.h"
#include "kit/memory_dialog_template.h"
#include "kit/message_box_watcher.h"
#include "kit/rate_values.h"

namespace {

const int kIds[] = { 101, 102, 103, 104, 105, 106 };

// Six children of several kinds, ids 101 to 106 top to bottom, on a parent
// whose client area is 400 x 300 or more.
void AddChildren(HWND hParent)
{
    struct Child {
        const char* pszClass;
        DWORD style;
        RECT rc;
    };
    const Child children[] = {
        { "BUTTON", BS_PUSHBUTTON, { 10, 10, 60, 30 } },
        { "BUTTON", BS_GROUPBOX, { 10, 40, 200, 140 } },
        { "BUTTON", BS_AUTOCHECKBOX, { 20, 60, 100, 80 } },
        { "STATIC", SS_ETCHEDFRAME, { 10, 150, 200, 200 } },
        { "BUTTON", BS_PUSHBUTTON, { 220, 10, 300, 40 } },
        { "EDIT", ES_LEFT, { 220, 50, 380, 80 } },
    };
    for (size_t i = 0; i < sizeof children / sizeof children[0]; ++i) {
        const Child& c = children[i];
        CreateWindowExA(0, c.pszClass, "", WS_CHILD | WS_VISIBLE | c.style, c.rc.left, c.rc.top,
                        c.rc.right - c.rc.left, c.rc.bottom - c.rc.top, hParent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kIds[i])), NULL, NULL);
    }
}

enum Operation { CONTROL_RULE, RANGE_RULE, DISTRIBUTE };

struct RuleCall {
    const char* pszName;
    Operation operation;
    int first;      // the id for CONTROL_RULE
    int last;
    double span;
    double gap;
    int horizontal;
    const char* narrow;
    const wchar_t* wide;
};

const RuleCall kCalls[] = {
    { "OneControl", CONTROL_RULE, 105, 0, 0, 0, 0, "SX+Y", L"SX+Y" },
    { "OneControlBlanksAndCase", CONTROL_RULE, 106, 0, 0, 0, 0, " x + s y ", L" x + s y " },
    { "EveryControlScales", CONTROL_RULE, 0, 0, 0, 0, 0, "R", L"R" },
    { "EmptyRuleScales", CONTROL_RULE, 102, 0, 0, 0, 0, "", L"" },
    { "NullRuleScales", CONTROL_RULE, 104, 0, 0, 0, 0, NULL, NULL },
    { "FactorsAndParentheses", CONTROL_RULE, 103, 0, 0, 0, 0, "(0.5)X+0.25sy", L"(0.5)X+0.25sy" },
    { "UnknownKeywordPerControl", CONTROL_RULE, 0, 0, 0, 0, 0, "X+q+Y", L"X+q+Y" },
    { "NoSuchControl", CONTROL_RULE, 999, 0, 0, 0, 0, "X", L"X" },
    { "RangeAgainstZOrder", RANGE_RULE, 106, 102, 0, 0, 0, "SY+XX", L"SY+XX" },
    { "RangeToTheEnd", RANGE_RULE, 103, 0, 0, 0, 0, "0.5RX", L"0.5RX" },
    { "RangeOfNoControl", RANGE_RULE, 998, 999, 0, 0, 0, "X", L"X" },
    { "DistributedAcross", DISTRIBUTE, 101, 103, 0.0, 1.0, 1, "Y", L"Y" },
    { "DistributedDown", DISTRIBUTE, 102, 106, 0.2, 0.5, 0, "x", L"x" },
    { "DistributedWithUnknown", DISTRIBUTE, 104, 105, 0.5, 0.0, 1, "SX+(2", L"SX+(2" },
};

void PrintTo(const RuleCall& c, std::ostream* os) { *os << c.pszName; }

template <class Target, class Char>
BOOL Call(Target& target, const RuleCall& c, const Char* pszRule)
{
    switch (c.operation) {
    case CONTROL_RULE:
        return target.SetControlRule(c.first, pszRule);
    case RANGE_RULE:
        return target.SetRangeRule(c.first, c.last, pszRule);
    case DISTRIBUTE:
        return target.DistributeRange(c.first, c.last, c.span, c.gap, c.horizontal, pszRule);
    }
    return FALSE;
}

// What a call left: its result, every child's rates (-1 without an anchor)
// and the text of every box it showed.
struct Outcome {
    BOOL result;
    std::vector<Rates> rates;
    std::vector<std::wstring> boxes;
};

Outcome Observe(BOOL result, const CRateLayout& layout, HWND hParent,
                const MessageBoxWatcher& watcher)
{
    Outcome outcome = { result, {}, {} };
    for (int nID : kIds) {
        const ControlAnchor* p = layout.FindAnchor(GetDlgItem(hParent, nID));
        outcome.rates.push_back(p ? AsArray(p->rates) : Rates{ { -1, -1, -1, -1 } });
    }
    for (const ObservedMessageBox& box : watcher.Boxes())
        outcome.boxes.push_back(box.wideText);
    return outcome;
}

// A parent with an engine of its own.
template <class Char>
Outcome OnEngine(const RuleCall& c, const Char* pszRule)
{
    MessageBoxWatcher watcher;
    EXPECT_TRUE(watcher.IsActive());
    TestParentWindow parent(400, 300);
    CRateLayout layout;
    layout.Attach(parent.Handle());
    AddChildren(parent.Handle());
    const BOOL result = Call(layout, c, pszRule);
    return Observe(result, layout, parent.Handle(), watcher);
}

// The frame's engine, reached through its own rule calls.
class FrameUnderTest : public CRateLayoutDlg {
public:
    FrameUnderTest() : CRateLayoutDlg(NULL, NULL) {}
    const CRateLayout& Layout() const { return m_layout; }
};

template <class Char>
Outcome OnFrame(const RuleCall& c, const Char* pszRule)
{
    MessageBoxWatcher watcher;
    EXPECT_TRUE(watcher.IsActive());
    const MemoryDialogTemplate dialogTemplate(DialogUnitsForWidth(420), DialogUnitsForHeight(320),
                                              "Wide rules");
    FrameUnderTest dlg;
    if (!dlg.CreateIndirect(dialogTemplate.Get())) {
        ADD_FAILURE() << "no frame";
        return Outcome();
    }
    AddChildren(dlg.m_hWnd);
    const BOOL result = Call(dlg, c, pszRule);
    Outcome outcome = Observe(result, dlg.Layout(), dlg.m_hWnd, watcher);
    dlg.DestroyWindow();
    return outcome;
}

void ExpectSame(const Outcome& narrow, const Outcome& wide)
{
    EXPECT_EQ(narrow.result, wide.result);
    ASSERT_EQ(narrow.rates.size(), wide.rates.size());
    for (size_t i = 0; i < narrow.rates.size(); ++i)
        EXPECT_EQ(narrow.rates[i], wide.rates[i]) << "control " << kIds[i];
    EXPECT_EQ(narrow.boxes, wide.boxes);
}

class WideRules : public testing::TestWithParam<RuleCall> {};

TEST_P(WideRules, GiveWhatTheCharRuleGivesOnTheEngine)
{
    const RuleCall& c = GetParam();
    const Outcome narrow = OnEngine(c, c.narrow);
    ExpectSame(narrow, OnEngine(c, c.wide));
    // The table is of rules that do something: each anchors or is refused.
    const std::vector<Rates> none(6, Rates{ { -1, -1, -1, -1 } });
    EXPECT_EQ(narrow.result != FALSE, narrow.rates != none);
}

TEST_P(WideRules, GiveWhatTheCharRuleGivesOnTheFrame)
{
    const RuleCall& c = GetParam();
    ExpectSame(OnFrame(c, c.narrow), OnFrame(c, c.wide));
}

INSTANTIATE_TEST_SUITE_P(Calls, WideRules, testing::ValuesIn(kCalls),
                         [](const testing::TestParamInfo<RuleCall>& info) {
                             return std::string(info.param.pszName);
                         });

// No code page holds all of these: the box shows them as written, once per
// control, and every control keeps what the terms before the keyword wrote.
TEST(WideRuleWarnings, AKeywordOfAnyCharactersIsShownExactly)
{
    const RuleCall c = { "Hangul", CONTROL_RULE, 0, 0, 0, 0, 0, NULL, L"X + 2 한국😀ж" };
    const std::wstring warning = L"'한국😀ж' is not a predefined keyword.";
    for (const Outcome& outcome : { OnEngine(c, c.wide), OnFrame(c, c.wide) }) {
        EXPECT_TRUE(outcome.result);
        EXPECT_EQ(std::vector<std::wstring>(6, warning), outcome.boxes);
        for (const Rates& rates : outcome.rates)
            EXPECT_EQ((Rates{ { 1, 1, 0, 0 } }), rates);
    }
}

}  // namespace
