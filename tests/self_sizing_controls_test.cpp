// Controls that do not take the rectangle they are asked for: a combo box
// keeps its closed height, a list box and a simple combo snap to whole item
// heights. The pass repaints where such a control really went and does not
// ask again what it has answered already.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "engine/layout_geometry.h"
#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"
#include "kit/window_pixels.h"

namespace {

const int kWidth = 500;
const int kHeight = 400;
const int kControlId = 100;
const int kItems = 12;

struct SelfSizingCase {
    const char* pszName;
    const char* pszClass;
    DWORD style;
};

void PrintTo(const SelfSizingCase& c, std::ostream* os)
{
    *os << c.pszName;
}

const SelfSizingCase kDropDownList = { "DropDownList", "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL };
const SelfSizingCase kDropDown = { "DropDown", "ComboBox",
                                   CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL };
const SelfSizingCase kSimple = { "Simple", "ComboBox", CBS_SIMPLE | WS_VSCROLL };
const SelfSizingCase kListBox = { "ListBox", "ListBox", LBS_NOTIFY | WS_VSCROLL | WS_BORDER };

bool IsDropDownCombo(const SelfSizingCase& c)
{
    return lstrcmpA(c.pszClass, "ComboBox") == 0 && (c.style & 3) != CBS_SIMPLE;
}

// A control created 150 x 200 under the proportional rule, alone with a
// hidden grip, in a parent that then shrinks and grows.
class SelfSizingTest : public testing::TestWithParam<SelfSizingCase> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.SetClientSize(kWidth, kHeight));
        m_layout.Attach(m_parent.Handle());
        SetGripMode(m_layout, GripMode::Hidden);    // keeps the grip's strips out of the parent
        const SelfSizingCase& c = GetParam();
        m_hCtrl = m_parent.AddChild(c.pszClass, "", c.style, MakeRect(60, 150, 210, 350), 0,
                                    kControlId);
        ASSERT_TRUE(m_hCtrl);
        const bool bCombo = lstrcmpA(c.pszClass, "ComboBox") == 0;
        for (int i = 0; i < kItems; ++i) {
            char szItem[16];
            wsprintfA(szItem, "Item %d", i + 1);
            SendMessageA(m_hCtrl, bCombo ? CB_ADDSTRING : LB_ADDSTRING, 0,
                         reinterpret_cast<LPARAM>(szItem));
        }
        m_layout.SetControlRule(kControlId, "");
        ASSERT_TRUE(m_layout.FindAnchor(m_hCtrl));
        m_parent.Settle();
    }

    // Resizes the parent without letting its WM_SIZE reach an engine, so
    // that each test decides when the pass runs.
    void ResizeParentBy(int dx, int dy)
    {
        ASSERT_TRUE(m_parent.SetClientSize(kWidth + dx, kHeight + dy));
        m_parent.Settle();
    }

    RECT Where() const { return m_parent.ChildRect(m_hCtrl); }

    TestParentWindow m_parent;
    CRateLayout m_layout;
    HWND m_hCtrl = NULL;
};

// Combo boxes are repainted by the engine; list boxes repaint themselves.
class SolidSelfSizingTest : public SelfSizingTest {};
// Combo boxes with a list that drops down.
class DropDownTest : public SelfSizingTest {};

// Shrinking by 120 px asks for a shorter rectangle than a closed combo
// takes; the strips are those between its real old and real new place.
TEST_P(SolidSelfSizingTest, StripsFollowWhereTheControlReallyWent)
{
    ASSERT_EQ(ControlKind::Solid, ClassifyControl(m_hCtrl));
    const RECT before = Where();
    ResizeParentBy(-120, -120);
    m_layout.Resize();
    const RECT after = Where();
    ASSERT_NE(before, after);

    RECT strips[MAX_UNCOVERED_STRIPS];
    const int nStrips = UncoveredStrips(before, after, strips);
    const RECT client = m_parent.ClientRect();
    std::vector<RECT> expected;
    for (int i = 0; i < nStrips; ++i) {
        RECT visible;
        if (IntersectRect(&visible, &strips[i], &client))
            expected.push_back(visible);
    }
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), expected))
        << "from " << DescribeRect(before) << " to " << DescribeRect(after) << ": "
        << DescribeUpdateRegion(m_parent.Handle());
}

TEST_P(SelfSizingTest, PassAtAnUnchangedSizeMovesNothing)
{
    const int changes[][2] = { { -120, -120 }, { 90, 130 }, { -37, 11 }, { 0, 0 } };
    for (const auto& change : changes) {
        ResizeParentBy(change[0], change[1]);
        m_layout.Resize();
        m_parent.Settle();
        const RECT placed = Where();
        MessageRecorder log(m_hCtrl);
        for (int i = 0; i < 3; ++i)
            m_layout.Resize();
        EXPECT_EQ(0, log.Count()) << "at change " << change[0] << ", " << change[1];
        EXPECT_EQ(placed, Where());
        EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), {}))
            << DescribeUpdateRegion(m_parent.Handle());
        EXPECT_TRUE(UpdateRegionIs(m_hCtrl, {})) << DescribeUpdateRegion(m_hCtrl);
    }
}

// Moved back home the control is where it was first anchored (a list box
// may settle on another whole number of items), and a control moved behind
// the engine's back is put back at the next pass.
TEST_P(SelfSizingTest, AControlMovedByOthersIsPutBack)
{
    const RECT home = Where();
    ResizeParentBy(-120, -80);
    m_layout.Resize();
    const RECT placed = Where();
    ResizeParentBy(0, 0);
    m_layout.Resize();
    const RECT back = Where();
    EXPECT_EQ(MakeRect(home.left, home.top, home.right, 0),
              MakeRect(back.left, back.top, back.right, 0));
    if (IsDropDownCombo(GetParam())) {
        EXPECT_EQ(home, back);
    }

    ResizeParentBy(-120, -80);
    m_layout.Resize();
    EXPECT_EQ(placed, Where());
    SetWindowPos(m_hCtrl, NULL, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_layout.Resize();
    EXPECT_EQ(placed, Where());
}

// After many passes, growing and shrinking, the list still drops down with
// its items in view.
TEST_P(DropDownTest, DropDownListStillShowsItsItems)
{
    for (int i = 0; i < 40; ++i) {
        ResizeParentBy((i % 5) * 37 - 120, (i % 7) * 29 - 120);
        m_layout.Resize();
        m_layout.Resize();
    }
    m_parent.Settle();

    SendMessageA(m_hCtrl, CB_SHOWDROPDOWN, TRUE, 0);
    PumpMessages();
    COMBOBOXINFO info = {};
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetComboBoxInfo(m_hCtrl, &info));
    ASSERT_TRUE(IsWindowVisible(info.hwndList));
    RECT rcList;
    GetClientRect(info.hwndList, &rcList);
    const int nItemHeight = static_cast<int>(SendMessageA(m_hCtrl, CB_GETITEMHEIGHT, 0, 0));
    ASSERT_GT(nItemHeight, 0);
    const int nVisible = rcList.bottom / nItemHeight;
    RECT rcDropped;
    SendMessageA(m_hCtrl, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rcDropped));
    EXPECT_GE(nVisible, 5) << "list client height " << rcList.bottom << ", item height "
                           << nItemHeight << ", dropped rectangle "
                           << DescribeRect(rcDropped);
    SendMessageA(m_hCtrl, CB_SHOWDROPDOWN, FALSE, 0);
    PumpMessages();
}

std::string CaseName(const testing::TestParamInfo<SelfSizingCase>& info)
{
    return info.param.pszName;
}

INSTANTIATE_TEST_SUITE_P(Controls, SelfSizingTest,
                         testing::Values(kDropDownList, kDropDown, kSimple, kListBox), CaseName);
INSTANTIATE_TEST_SUITE_P(Controls, SolidSelfSizingTest,
                         testing::Values(kDropDownList, kDropDown, kSimple), CaseName);
INSTANTIATE_TEST_SUITE_P(Controls, DropDownTest, testing::Values(kDropDownList, kDropDown),
                         CaseName);

}  // namespace

// ---- Controls with a non-client edge --------------------------------------

namespace {

struct EdgeCase {
    const char* pszName;
    const char* pszClass;
    DWORD style;
    DWORD exStyle;
};

void PrintTo(const EdgeCase& c, std::ostream* os)
{
    *os << c.pszName;
}

const EdgeCase kEdgeCases[] = {
    { "SunkenStatic", "Static", SS_LEFT | SS_SUNKEN, 0 },
    { "EditWithClientEdge", "Edit", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE },
    { "DatePicker", DATETIMEPICK_CLASSA, DTS_SHORTDATEFORMAT, 0 },
};

class EdgeRepaintTest : public testing::TestWithParam<EdgeCase> {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX classes = { sizeof(classes), ICC_DATE_CLASSES };
        InitCommonControlsEx(&classes);
        m_layout.Attach(m_parent.Handle());
        SetGripMode(m_layout, GripMode::Hidden);
        const EdgeCase& c = GetParam();
        m_hCtrl = m_parent.AddChild(c.pszClass, "Edge", c.style, MakeRect(40, 40, 200, 64),
                                    c.exStyle, kControlId);
        ASSERT_TRUE(m_hCtrl);
        RECT rcWindow, rcClient;
        GetWindowRect(m_hCtrl, &rcWindow);
        GetClientRect(m_hCtrl, &rcClient);
        ASSERT_LT(rcClient.right, rcWindow.right - rcWindow.left) << "the control has an edge";
    }

    TestParentWindow m_parent{ kWidth, kHeight };
    CRateLayout m_layout;
    HWND m_hCtrl = NULL;
};

// A control that only moves is copied, edge and all: its new place shows
// what its old place showed, before anything is painted.
TEST_P(EdgeRepaintTest, MovedControlTakesItsEdgeAlong)
{
    const RateSet moveX = { 1, 1, 0, 0 };
    ASSERT_TRUE(m_layout.SetAnchor(m_hCtrl, &moveX));
    ASSERT_TRUE(m_parent.SetClientSize(kWidth + 30, kHeight));
    m_parent.Settle();
    const RECT rc = m_parent.ChildRect(m_hCtrl);
    PixelImage before(kWidth + 30, kHeight);
    ASSERT_TRUE(before.CaptureFrom(m_parent.Handle()));
    m_layout.Resize();
    ASSERT_EQ(30, m_parent.ChildRect(m_hCtrl).left - rc.left);
    PixelImage after(kWidth + 30, kHeight);
    ASSERT_TRUE(after.CaptureFrom(m_parent.Handle()));
    EXPECT_EQ(0, before.CountMovedDifferences(after, rc, 30, 0));
}

// One that changes size is moved without drawing, which leaves the edge
// where it was drawn before: the control must repaint it at its new place.
TEST_P(EdgeRepaintTest, StretchedControlRepaintsItsEdge)
{
    const RateSet stretchX = { 0, 1, 0, 0 };
    ASSERT_TRUE(m_layout.SetAnchor(m_hCtrl, &stretchX));
    ASSERT_TRUE(m_parent.SetClientSize(kWidth + 30, kHeight));
    m_parent.Settle();
    MessageRecorder log(m_hCtrl);
    m_layout.Resize();
    const int nMoved = log.IndexOf(WM_WINDOWPOSCHANGED);
    ASSERT_GE(nMoved, 0);
    UpdateWindow(m_hCtrl);
    EXPECT_GT(log.IndexOf(WM_NCPAINT, nMoved), nMoved) << "no edge painted after the move";
}

INSTANTIATE_TEST_SUITE_P(Controls, EdgeRepaintTest, testing::ValuesIn(kEdgeCases),
                         [](const testing::TestParamInfo<EdgeCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
