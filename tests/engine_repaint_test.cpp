// Classification of real controls and the invalidation that follows a move,
// read back from the windows' update regions.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"
#include "kit/window_pixels.h"

namespace {

class RepaintTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Handle());
        m_layout.Attach(m_parent.Handle());
    }

    HWND Add(const char* pszClass, const char* pszText, DWORD style, const RECT& rc,
             DWORD exStyle = 0)
    {
        HWND h = m_parent.AddChild(pszClass, pszText, style, rc, exStyle);
        EXPECT_TRUE(h) << pszClass;
        return h;
    }

    // Repaints as the resize pass does after a move from the control's
    // current place to rcNew, on a parent and control that were validated.
    void RepaintMove(HWND hCtrl, const RECT& rcNew)
    {
        m_parent.Settle();
        const RECT rcOld = m_parent.ChildRect(hCtrl);
        m_layout.RepaintAfterMove(hCtrl, &rcOld, &rcNew);
    }

    static RECT ClientOf(HWND h)
    {
        RECT rc = {};
        GetClientRect(h, &rc);
        return rc;
    }

    TestParentWindow m_parent;
    CRateLayout m_layout;
};

TEST_F(RepaintTest, ClassifiesRealControls)
{
    ASSERT_TRUE(RegisterPlainClass("View32"));
    ASSERT_TRUE(RegisterPlainClass("Box"));
    ASSERT_TRUE(RegisterPlainClass("ListBox2"));
    struct Case { const char* cls; DWORD style; ControlKind kind; } const cases[] = {
        { "Button", BS_AUTOCHECKBOX, ControlKind::Solid },
        { "Button", BS_AUTORADIOBUTTON, ControlKind::Solid },
        { "Button", BS_PUSHBUTTON, ControlKind::Solid },
        { "Button", BS_GROUPBOX, ControlKind::GroupBox },
        { "Button", BS_GROUPBOX | BS_CENTER, ControlKind::GroupBox },
        { "ScrollBar", SBS_SIZEGRIP, ControlKind::Solid },
        { WC_LISTVIEWA, LVS_REPORT, ControlKind::Listlike },
        { WC_TREEVIEWA, 0, ControlKind::Listlike },
        { WC_TABCONTROLA, 0, ControlKind::Listlike },
        { "ListBox", 0, ControlKind::Listlike },
        { "ComboBox", CBS_DROPDOWNLIST, ControlKind::Solid },
        { WC_COMBOBOXEXA, CBS_DROPDOWNLIST, ControlKind::Listlike },
        { "Static", SS_LEFT, ControlKind::Solid },
        { "Static", SS_ICON, ControlKind::Solid },
        { "Static", SS_BITMAP, ControlKind::Solid },
        { "Static", SS_ETCHEDHORZ, ControlKind::Frame },
        { "Static", SS_ETCHEDVERT, ControlKind::Frame },
        { "Static", SS_ETCHEDFRAME, ControlKind::Frame },
        { "Static", SS_BLACKFRAME, ControlKind::Frame },
        { "Static", SS_GRAYFRAME, ControlKind::Frame },
        { "Static", SS_WHITEFRAME, ControlKind::Frame },
        { "Edit", 0, ControlKind::Solid },
        { "View32", 0, ControlKind::Listlike },       // tail of "SysListView32,"
        { "Box", 0, ControlKind::Listlike },          // tail of "ListBox,"
        { "ListBox2", 0, ControlKind::Solid },
    };
    for (const Case& c : cases) {
        HWND h = Add(c.cls, "", c.style, MakeRect(10, 10, 110, 60));
        EXPECT_EQ(c.kind, ClassifyControl(h))
            << c.cls << " style 0x" << std::hex << c.style;
        DestroyWindow(h);
    }
}

TEST_F(RepaintTest, AWindowWithoutClassNameIsLeftAlone)
{
    EXPECT_EQ(ControlKind::Listlike, ClassifyControl(NULL));
}

TEST_F(RepaintTest, EmptyCaptionIsMeasuredAsTheLetterA)
{
    HWND hEmpty = Add("Button", "", BS_GROUPBOX, MakeRect(10, 10, 200, 100));
    HWND hA = Add("Button", "a", BS_GROUPBOX, MakeRect(10, 110, 200, 200));
    HWND hLong = Add("Button", "Options and more", BS_GROUPBOX, MakeRect(10, 210, 200, 300));
    SIZE empty, a, longer;
    MeasureCaption(hEmpty, &empty);
    MeasureCaption(hA, &a);
    MeasureCaption(hLong, &longer);
    EXPECT_EQ(a.cx, empty.cx);
    EXPECT_EQ(a.cy, empty.cy);
    EXPECT_GT(a.cx, 4);
    EXPECT_GT(longer.cx, a.cx);
    EXPECT_EQ(a.cy, longer.cy);
}

TEST_F(RepaintTest, CaptionIsMeasuredInTheControlsFont)
{
    HWND h = Add("Button", "Options", BS_GROUPBOX, MakeRect(10, 10, 300, 100));
    SIZE small;
    MeasureCaption(h, &small);
    HFONT hBig = CreateFontA(-40, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                             0, 0, 0, 0, "Tahoma");
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(hBig), FALSE);
    SIZE big;
    MeasureCaption(h, &big);
    SendMessageA(h, WM_SETFONT, 0, FALSE);
    DeleteObject(hBig);
    EXPECT_GT(big.cy, small.cy + 20);
    EXPECT_GT(big.cx, small.cx);
}

TEST_F(RepaintTest, GroupBoxWithoutTextPlacesItsLinesAsForTheLetterA)
{
    const RECT rc = { 100, 50, 200, 150 };
    HWND hEmpty = Add("Button", "", BS_GROUPBOX, rc);
    HWND hA = Add("Button", "a", BS_GROUPBOX, MakeRect(0, 0, 10, 10));
    PartRects empty, a;
    GetGroupBoxParts(hEmpty, &rc, empty);
    GetGroupBoxParts(hA, &rc, a);
    for (int i = 0; i <= 4; ++i)
        EXPECT_EQ(a[i], empty[i]) << "part " << i;
    EXPECT_FALSE(IsRectEmpty(&a[5]));
    for (int i = 5; i < PartCount(ControlKind::GroupBox); ++i)
        EXPECT_TRUE(IsRectEmpty(&empty[i])) << "part " << i;
}

TEST_F(RepaintTest, GroupBoxEdgeIsReadFromTheWindow)
{
    const RECT rc = { 100, 50, 200, 150 };
    HWND h = Add("Button", "Box", BS_GROUPBOX, rc, WS_EX_CLIENTEDGE);
    SIZE caption;
    MeasureCaption(h, &caption);
    PartRects parts;
    GetGroupBoxParts(h, &rc, parts);
    const int topLine = 50 + caption.cy / 2 - 1 + 2;
    EXPECT_EQ(rc, parts[0]);
    EXPECT_EQ(MakeRect(100, 146, 200, 150), parts[1]);
    EXPECT_EQ(MakeRect(100, topLine, 104, 150), parts[2]);
    EXPECT_EQ(MakeRect(196, topLine, 200, 150), parts[3]);
    EXPECT_EQ(MakeRect(100, topLine, 200, topLine + 2), parts[4]);
    EXPECT_EQ(MakeRect(109, 52, 109 + caption.cx, 52 + caption.cy), parts[5]);
    EXPECT_EQ(MakeRect(100, 50, 102, topLine), parts[6]);
    EXPECT_EQ(MakeRect(198, 50, 200, topLine), parts[7]);
    EXPECT_EQ(MakeRect(100, 50, 200, 52), parts[8]);
}

TEST_F(RepaintTest, FramePartsFollowTheStaticTypeAndEdge)
{
    const RECT rc = { 10, 20, 110, 70 };
    struct Case { DWORD style, exStyle; std::vector<RECT> parts; } const cases[] = {
        { SS_ETCHEDFRAME, 0, { rc, { 10, 68, 110, 70 }, { 10, 20, 12, 70 },
                                   { 108, 20, 110, 70 }, { 10, 20, 110, 22 } } },
        { SS_ETCHEDFRAME, WS_EX_STATICEDGE, { rc, { 10, 67, 110, 70 }, { 10, 20, 13, 70 },
                                                  { 107, 20, 110, 70 }, { 10, 20, 110, 23 } } },
        { SS_GRAYFRAME, 0, { rc, { 10, 69, 110, 70 }, { 10, 20, 11, 70 },
                                  { 109, 20, 110, 70 }, { 10, 20, 110, 21 } } },
    };
    for (const Case& c : cases) {
        HWND h = Add("Static", "", c.style, rc, c.exStyle);
        PartRects parts;
        GetFrameParts(h, &rc, parts);
        EXPECT_EQ(c.parts, std::vector<RECT>(parts, parts + PartCount(ControlKind::Frame)))
            << "style 0x" << std::hex << c.style << " exStyle 0x" << c.exStyle;
        DestroyWindow(h);
    }
}

TEST_F(RepaintTest, EtchedLineHasTheLineWidthOfAPlainFrame)
{
    // The window system may give an etched line an edge of its own; with
    // the same edge, its parts are those of a frame of line width 1.
    const RECT rc = { 10, 20, 110, 22 };
    HWND hLine = Add("Static", "", SS_ETCHEDHORZ, rc);
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(hLine, GWL_EXSTYLE));
    HWND hFrame = Add("Static", "", SS_BLACKFRAME, rc, exStyle);
    PartRects line, frame;
    GetFrameParts(hLine, &rc, line);
    GetFrameParts(hFrame, &rc, frame);
    const int nParts = PartCount(ControlKind::Frame);
    EXPECT_EQ(std::vector<RECT>(frame, frame + nParts), std::vector<RECT>(line, line + nParts));
    EXPECT_EQ(1 + (exStyle & WS_EX_STATICEDGE ? 1 : 0), line[4].bottom - rc.top);
}

TEST_F(RepaintTest, SolidPartsAreTheWholeRectangleTwice)
{
    const RECT rc = { 5, 6, 70, 80 };
    HWND h = Add("Button", "OK", BS_PUSHBUTTON, rc);
    PartRects parts;
    GetPartRects(h, &rc, parts, ControlKind::Solid);
    EXPECT_EQ(rc, parts[0]);
    EXPECT_EQ(rc, parts[1]);
}

TEST_F(RepaintTest, PushButtonMovedRightInvalidatesItsOldStripForErasingAndItself)
{
    const RECT rcOld = MakeRect(40, 30, 120, 60);
    const RECT rcNew = MakeRect(45, 30, 125, 60);
    HWND h = Add("Button", "OK", BS_PUSHBUTTON, rcOld);
    // Moved without any drawing, as the resize pass moves it.
    SetWindowPos(h, NULL, rcNew.left, rcNew.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
    m_parent.Settle();
    MessageRecorder parentLog(m_parent.Handle());
    MessageRecorder buttonLog(h);
    m_layout.RepaintAfterMove(h, &rcOld, &rcNew);
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), { MakeRect(40, 30, 45, 60) }))
        << DescribeUpdateRegion(m_parent.Handle());
    EXPECT_TRUE(UpdateRegionIs(h, { ClientOf(h) })) << DescribeUpdateRegion(h);
    UpdateWindow(m_parent.Handle());
    UpdateWindow(h);
    // The old strip is erased in the parent; the button only repaints its face.
    EXPECT_EQ(1, parentLog.Count(WM_ERASEBKGND));
    EXPECT_EQ(0, buttonLog.Count(WM_ERASEBKGND));
    EXPECT_EQ(1, buttonLog.Count(WM_PAINT));
}

TEST_F(RepaintTest, GrownSolidControlUncoversNothingButRepaintsItself)
{
    HWND h = Add("Button", "OK", BS_PUSHBUTTON, MakeRect(40, 30, 120, 60));
    RepaintMove(h, MakeRect(30, 20, 130, 70));
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), {})) << DescribeUpdateRegion(m_parent.Handle());
    EXPECT_TRUE(UpdateRegionIs(h, { ClientOf(h) })) << DescribeUpdateRegion(h);
}

TEST_F(RepaintTest, EtchedFrameMovedInvalidatesOnlyItsOldEdges)
{
    // Frame (100, 100, 200, 160), e = 2, moved by (+5, +3).
    HWND h = Add("Static", "", SS_ETCHEDFRAME, MakeRect(100, 100, 200, 160));
    RepaintMove(h, MakeRect(105, 103, 205, 163));
    // Every old edge, wholly left by the new one, but where the new top
    // edge crosses the old right one and the new left edge the old bottom
    // one: the frame paints those at once.
    const std::vector<RECT> expected = {
        MakeRect(100, 100, 200, 102),                                // top edge
        MakeRect(100, 100, 102, 160),                                // left edge
        MakeRect(198, 100, 200, 103), MakeRect(198, 105, 200, 160),  // right edge
        MakeRect(100, 158, 105, 160), MakeRect(107, 158, 200, 160),  // bottom edge
    };
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), expected))
        << DescribeUpdateRegion(m_parent.Handle());
    // In the frame: its new edges, grown by a pixel, and nothing inside.
    const std::vector<RECT> ring = {
        MakeRect(0, 0, 100, 3), MakeRect(0, 57, 100, 60), MakeRect(0, 0, 3, 60),
        MakeRect(97, 0, 100, 60),
    };
    EXPECT_TRUE(UpdateRegionIs(h, ring)) << DescribeUpdateRegion(h);
}

TEST_F(RepaintTest, EtchedFrameShiftedByOnePixelLeavesThinStrips)
{
    // Frame (100, 100, 200, 160), e = 2, moved one pixel right: each old
    // edge keeps the part that the new edge still covers, and the old right
    // edge's strip stops at the new top and bottom edges.
    HWND h = Add("Static", "", SS_ETCHEDFRAME, MakeRect(100, 100, 200, 160));
    RepaintMove(h, MakeRect(101, 100, 201, 160));
    const std::vector<RECT> expected = {
        MakeRect(100, 100, 101, 160),   // left, top and bottom edges
        MakeRect(198, 102, 199, 158),   // right edge
    };
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), expected))
        << DescribeUpdateRegion(m_parent.Handle());
}

TEST_F(RepaintTest, GroupBoxWithoutCaptionInvalidatesItsWidenedLinesOnly)
{
    const int L = 100, T = 50, R = 200, B = 150, dx = 5;
    HWND h = Add("Button", "", BS_GROUPBOX, MakeRect(L, T, R, B));
    SIZE caption;
    MeasureCaption(h, &caption);
    const int y = T + caption.cy / 2 - 1;   // top of the top line
    RepaintMove(h, MakeRect(L + dx, T, R + dx, B));
    // Each old line widened by 1. The side lines moved across: all of them
    // but, on the right, the row of the new bottom line that the box paints
    // opaque (its outermost row, three pixels clear of the corners). The
    // top and bottom lines moved along themselves: only their left ends.
    const std::vector<RECT> expected = {
        MakeRect(L - 1, y - 1, L + 3, B + 1),                                  // left line
        MakeRect(R - 3, y - 1, R + 1, B - 1), MakeRect(R - 3, B, R + 1, B + 1),  // right line
        MakeRect(L - 1, y - 1, L + dx, y + 3),                                 // top line
        MakeRect(L - 1, B - 3, L + dx, B + 1),                                 // bottom line
    };
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), expected))
        << DescribeUpdateRegion(m_parent.Handle());
    // In the box: its new side lines grown by a pixel, and the ends of the
    // top and bottom lines, four pixels past the stretch they share. The
    // strips in the parent reach the box too, where it still is (dx to the
    // left): the left ends are a pixel wider.
    const int top = y - T - 1, bottom = B - T, width = R - L;
    const std::vector<RECT> changed = {
        MakeRect(0, top, 3, bottom), MakeRect(width - 3, top, width, bottom),
        MakeRect(0, top, dx, top + 4), MakeRect(width - 9, top, width, top + 4),
        MakeRect(0, bottom - 3, dx, bottom), MakeRect(width - 9, bottom - 3, width, bottom),
    };
    EXPECT_TRUE(UpdateRegionIs(h, changed)) << DescribeUpdateRegion(h);
}

TEST_F(RepaintTest, GroupBoxCaptionLeavesItsOldBoxWhenMovedDown)
{
    const int L = 100, T = 50, R = 200, B = 150, dy = 30;
    HWND h = Add("Button", "Caption", BS_GROUPBOX, MakeRect(L, T, R, B));
    SIZE caption;
    MeasureCaption(h, &caption);
    ASSERT_LT(caption.cy + 1, dy);
    RepaintMove(h, MakeRect(L, T + dy, R, B + dy));
    // The caption box (L+7, T, L+7+cx, T+cy) widened by 1 lies wholly above
    // its new place, so all of it is stale.
    HRGN hCaption = CreateRectRgn(L + 6, T - 1, L + 8 + caption.cx, T + caption.cy + 1);
    HRGN hUpdate = UpdateRegionOf(m_parent.Handle());
    HRGN hMissing = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(NULLREGION, CombineRgn(hMissing, hCaption, hUpdate, RGN_DIFF))
        << DescribeUpdateRegion(m_parent.Handle());
    // Nothing below the new bottom line is touched.
    HRGN hBelow = CreateRectRgn(0, B + dy, 1000, 1000);
    EXPECT_EQ(NULLREGION, CombineRgn(hMissing, hUpdate, hBelow, RGN_AND));
    DeleteObject(hCaption);
    DeleteObject(hUpdate);
    DeleteObject(hMissing);
    DeleteObject(hBelow);
}

TEST_F(RepaintTest, ListLikeControlsGetNoInvalidation)
{
    const char* const classes[] = { WC_LISTVIEWA, "ListBox", WC_TREEVIEWA };
    for (const char* cls : classes) {
        HWND h = Add(cls, "", 0, MakeRect(20, 20, 220, 120));
        RepaintMove(h, MakeRect(60, 40, 200, 100));
        EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), {})) << cls << " "
            << DescribeUpdateRegion(m_parent.Handle());
        EXPECT_TRUE(UpdateRegionIs(h, {})) << cls << " " << DescribeUpdateRegion(h);
        DestroyWindow(h);
    }
}

// Moved without a change of size, a list-like control gets no WM_SIZE to
// repaint itself by: it is invalidated whole, with its child windows (a
// report view's header) and its edge, and the dialog still gets nothing.
TEST_F(RepaintTest, ListLikeControlsMovedWithoutResizingAreRepaintedWhole)
{
    struct Case { const char* cls; DWORD style; DWORD exStyle; } const cases[] = {
        { WC_LISTVIEWA, LVS_REPORT, WS_EX_CLIENTEDGE },
        { "ListBox", WS_VSCROLL | WS_BORDER, 0 },
        { WC_TREEVIEWA, 0, 0 },
        { WC_TABCONTROLA, 0, 0 },
    };
    for (const Case& c : cases) {
        HWND h = Add(c.cls, "", c.style, MakeRect(20, 20, 220, 120), c.exStyle);
        if (c.style & LVS_REPORT) {
            LVCOLUMNA column = {};
            column.mask = LVCF_WIDTH;
            column.cx = 80;
            SendMessageA(h, LVM_INSERTCOLUMNA, 0, reinterpret_cast<LPARAM>(&column));
        }
        // A list box keeps a whole number of lines: the size it took.
        RECT rcNew = m_parent.ChildRect(h);
        OffsetRect(&rcNew, 40, 20);
        RepaintMove(h, rcNew);
        EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), {})) << c.cls << " "
            << DescribeUpdateRegion(m_parent.Handle());
        EXPECT_TRUE(UpdateRegionIs(h, { ClientOf(h) })) << c.cls << " " << DescribeUpdateRegion(h);
        if (HWND hChild = GetWindow(h, GW_CHILD)) {
            EXPECT_TRUE(UpdateRegionIs(hChild, { ClientOf(hChild) }))
                << c.cls << " child " << DescribeUpdateRegion(hChild);
        }
        DestroyWindow(h);
    }
}

// ---- Flicker of a moved group box ------------------------------------------

// Sends every erase of the parent, the group box's own included, to the
// engine and notes the pixels it fills: the clip is painted with a colour
// that nothing else uses first, and what the erase leaves of it is put back.
class EraseWatch {
public:
    EraseWatch(HWND hParent, CRateLayout& layout) : m_hParent(hParent), m_layout(layout)
    {
        RECT rc;
        GetClientRect(hParent, &rc);
        m_width = rc.right;
        m_height = rc.bottom;
        m_erased.assign(static_cast<size_t>(m_width) * m_height, 0);
        s_pWatch = this;
        m_pfnOld = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
    }
    ~EraseWatch()
    {
        SetWindowLongPtrA(m_hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
        s_pWatch = NULL;
    }
    EraseWatch(const EraseWatch&) = delete;
    EraseWatch& operator=(const EraseWatch&) = delete;

    bool Erased(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height
            && m_erased[static_cast<size_t>(y) * m_width + x];
    }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_ERASEBKGND)
            return s_pWatch->Erase(reinterpret_cast<HDC>(wParam));
        return CallWindowProcA(s_pWatch->m_pfnOld, hWnd, message, wParam, lParam);
    }

    BOOL Erase(HDC hDC)
    {
        RECT box;
        if (GetClipBox(hDC, &box) <= NULLREGION || IsRectEmpty(&box))
            return m_layout.EraseBackground(hDC);
        const COLORREF kSentinel = RGB(0x01, 0xFE, 0x03);
        const int width = box.right - box.left, height = box.bottom - box.top;
        PixelImage before(width, height), filled(width, height), after(width, height);
        before.CopyFrom(hDC, box.left, box.top);
        HBRUSH hSentinel = CreateSolidBrush(kSentinel);
        FillRect(hDC, &box, hSentinel);
        DeleteObject(hSentinel);
        filled.CopyFrom(hDC, box.left, box.top);
        const BOOL result = m_layout.EraseBackground(hDC);
        after.CopyFrom(hDC, box.left, box.top);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                if (filled.PixelAt(x, y) != kSentinel)
                    continue;
                if (after.PixelAt(x, y) == kSentinel)
                    SetPixel(hDC, box.left + x, box.top + y, before.PixelAt(x, y));
                else if (box.left + x >= 0 && box.top + y >= 0 && box.left + x < m_width
                         && box.top + y < m_height)
                    m_erased[static_cast<size_t>(box.top + y) * m_width + box.left + x] = 1;
            }
        }
        return result;
    }

    static EraseWatch* s_pWatch;
    HWND m_hParent;
    CRateLayout& m_layout;
    WNDPROC m_pfnOld;
    int m_width;
    int m_height;
    std::vector<unsigned char> m_erased;
};

EraseWatch* EraseWatch::s_pWatch = NULL;

struct GroupBoxMove {
    const char* pszName;
    RECT rcFrom;
    RECT rcTo;
};

class GroupBoxFlickerTest : public RepaintTest, public testing::WithParamInterface<GroupBoxMove> {};

// Moved with its drawing off and repainted as a resize pass does, a group
// box paints its lines at their new place; no erase of the step may fill the
// pixels of them that it paints opaque (the outermost column or row of the
// side and bottom lines, away from the corners and the caption) before it
// does: they would flash. A full repaint afterwards changes nothing.
TEST_P(GroupBoxFlickerTest, NoPixelOfItsLinesIsErasedBeforeItPaintsThem)
{
    const GroupBoxMove& move = GetParam();
    HWND h = Add("Button", "Caption", BS_GROUPBOX, move.rcFrom);
    SIZE caption;
    MeasureCaption(h, &caption);
    m_parent.Settle();
    EraseWatch watch(m_parent.Handle(), m_layout);
    const RECT& to = move.rcTo;
    SetWindowPos(h, NULL, to.left, to.top, to.right - to.left, to.bottom - to.top,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS | SWP_NOREDRAW);
    m_layout.RepaintAfterMove(h, &move.rcFrom, &to);
    RedrawWindow(m_parent.Handle(), NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    const RECT rcClient = m_parent.ClientRect();
    PixelImage screen(rcClient.right, rcClient.bottom);
    ASSERT_TRUE(screen.CaptureFrom(m_parent.Handle()));

    std::vector<POINT> lines;
    for (int y = to.top + caption.cy + 3; y < to.bottom - 4; ++y) {
        lines.push_back(POINT{ to.left, y });
        lines.push_back(POINT{ to.right - 1, y });
    }
    for (int x = to.left + 4; x < to.right - 4; ++x)
        lines.push_back(POINT{ x, to.bottom - 1 });
    int nInk = 0, nFlicker = 0;
    for (const POINT& pt : lines) {
        const bool bInk = screen.PixelAt(pt.x, pt.y) != m_layout.GetBkColor();
        nInk += bInk;
        nFlicker += bInk && watch.Erased(pt.x, pt.y);
    }
    EXPECT_EQ(static_cast<int>(lines.size()), nInk) << "the box paints its lines there";
    EXPECT_EQ(0, nFlicker) << "line pixels erased, then painted";

    RedrawWindow(m_parent.Handle(), NULL, NULL,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PixelImage repainted(rcClient.right, rcClient.bottom);
    ASSERT_TRUE(repainted.CaptureFrom(m_parent.Handle()));
    EXPECT_EQ(0, screen.CountDifferences(repainted)) << "stale pixels";
}

INSTANTIATE_TEST_SUITE_P(Moves, GroupBoxFlickerTest, testing::Values(
    GroupBoxMove{ "Grows", { 100, 50, 220, 170 }, { 100, 50, 220, 200 } },
    GroupBoxMove{ "Shrinks", { 100, 50, 220, 170 }, { 100, 50, 200, 140 } },
    GroupBoxMove{ "MovesRight", { 100, 50, 220, 170 }, { 110, 50, 230, 170 } },
    GroupBoxMove{ "MovesRightAndGrows", { 100, 50, 220, 170 }, { 120, 50, 240, 183 } },
    GroupBoxMove{ "MovesDown", { 100, 50, 220, 170 }, { 100, 60, 220, 180 } }),
    [](const testing::TestParamInfo<GroupBoxMove>& info) { return std::string(info.param.pszName); });

}  // namespace
