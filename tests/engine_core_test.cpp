// The engine core on a real parent with real children: anchors, the size
// grip and the resize pass, observed through window rectangles, subclassed
// message logs, update regions and a count of the program's allocations.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <limits>
#include <new>
#include <stdlib.h>
#include <vector>

#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"
#include "kit/window_pixels.h"
#include "runner/counting_heap.h"

namespace {

const int kWidth = 500;
const int kHeight = 400;
const RateSet kStill = { 0, 0, 0, 0 };
const RateSet kFollowCorner = { 1, 1, 1, 1 };
const RateSet kMoveX = { 1, 1, 0, 0 };
const RateSet kMoveY = { 0, 0, 1, 1 };

bool SameRates(const RateSet& a, const RateSet& b)
{
    return a.rateLeft == b.rateLeft && a.rateRight == b.rateRight
        && a.rateTop == b.rateTop && a.rateBottom == b.rateBottom;
}

RECT Offset(RECT rc, int dx, int dy)
{
    OffsetRect(&rc, dx, dy);
    return rc;
}

std::vector<HWND> AnchorOrder(const CRateLayout& layout)
{
    std::vector<HWND> order;
    for (const ControlAnchor* p = layout.GetFirstAnchor(); p; p = p->pNext)
        order.push_back(p->hCtrl);
    return order;
}

TEST(Engine, StartsDetachedWithItsDefaults)
{
    CRateLayout layout;
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), layout.GetBkColor());
    EXPECT_EQ(GripMode::Automatic, GetGripMode(layout));
    EXPECT_EQ(NULL, layout.GetParentWindow());
    EXPECT_EQ(NULL, layout.GetSizeGrip());
    EXPECT_EQ(NULL, layout.GetFirstAnchor());
    EXPECT_EQ(MakeRect(0, 0, 0, 0), layout.GetInitialClientRect());
    EXPECT_FALSE(layout.Resize());
    layout.CreateSizeGrip();
    EXPECT_EQ(NULL, layout.GetSizeGrip());
    layout.SetBkColor(RGB(1, 2, 3));
    EXPECT_EQ(RGB(1, 2, 3), layout.GetBkColor());
}

// Sets the system's button-face colour for as long as it lives.
class ScopedButtonFace {
public:
    explicit ScopedButtonFace(COLORREF cr) : m_crBefore(GetSysColor(COLOR_BTNFACE))
    {
        const int element = COLOR_BTNFACE;
        SetSysColors(1, &element, &cr);
    }
    ~ScopedButtonFace()
    {
        const int element = COLOR_BTNFACE;
        SetSysColors(1, &element, &m_crBefore);
    }
    ScopedButtonFace(const ScopedButtonFace&) = delete;
    ScopedButtonFace& operator=(const ScopedButtonFace&) = delete;

private:
    COLORREF m_crBefore;
};

// The default background is the button face of when the engine is made, not
// of when the program started; with it, the grip follows the automatic rule.
TEST(Engine, DefaultBackgroundIsTheButtonFaceOfWhenItIsMade)
{
    const COLORREF crChanged = GetSysColor(COLOR_BTNFACE) ^ RGB(0x40, 0x20, 0x10);
    ScopedButtonFace face(crChanged);
    ASSERT_EQ(crChanged, GetSysColor(COLOR_BTNFACE));
    TestParentWindow parent(kWidth, kHeight);
    CRateLayout layout;
    EXPECT_EQ(crChanged, layout.GetBkColor());
    layout.Attach(parent.Handle());
    EXPECT_TRUE(layout.IsGripVisible()) << "the default colour shows the grip";
}

TEST(Engine, DetachedEngineRefusesAnchorsItCannotMeasure)
{
    TestParentWindow parent(kWidth, kHeight);
    HWND h = parent.AddChild("Button", "A", BS_PUSHBUTTON, MakeRect(10, 10, 60, 30));
    CRateLayout layout;
    EXPECT_EQ(NULL, layout.SetAnchor(h, &kMoveX));
    EXPECT_EQ(NULL, layout.GetFirstAnchor());
}

class ResizeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_parent.Handle());
        ASSERT_TRUE(m_parent.SetClientSize(kWidth, kHeight));
        m_layout.Attach(m_parent.Handle());
        ASSERT_TRUE(m_layout.GetSizeGrip());
    }

    HWND Add(const char* pszClass, const char* pszText, DWORD style, const RECT& rc,
             DWORD exStyle = 0)
    {
        HWND h = m_parent.AddChild(pszClass, pszText, style, rc, exStyle);
        EXPECT_TRUE(h) << pszClass;
        return h;
    }

    HWND AddButton(const RECT& rc) { return Add("Button", "Button", BS_PUSHBUTTON, rc); }

    const ControlAnchor* Anchor(HWND h, const RateSet& rates) { return m_layout.SetAnchor(h, &rates); }

    // Client size changed by (dx, dy) from the size at attach, then settled.
    void GrowBy(int dx, int dy)
    {
        ASSERT_TRUE(m_parent.SetClientSize(kWidth + dx, kHeight + dy)) << dx << ", " << dy;
        m_parent.Settle();
    }

    RECT Where(HWND h) const { return m_parent.ChildRect(h); }

    TestParentWindow m_parent;
    CRateLayout m_layout;
};

TEST_F(ResizeTest, AttachRecordsTheClientAreaAndAnchorsTheGripInTheCorner)
{
    EXPECT_EQ(m_parent.Handle(), m_layout.GetParentWindow());
    EXPECT_EQ(MakeRect(0, 0, kWidth, kHeight), m_layout.GetInitialClientRect());
    HWND hGrip = m_layout.GetSizeGrip();
    char szClass[32] = "";
    GetClassNameA(hGrip, szClass, sizeof(szClass));
    EXPECT_STREQ("ScrollBar", szClass);
    const DWORD gripStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_SIZEGRIP;
    EXPECT_EQ(gripStyle, static_cast<DWORD>(GetWindowLongA(hGrip, GWL_STYLE)) & gripStyle);
    EXPECT_EQ(0, GetDlgCtrlID(hGrip));
    const int cx = GetSystemMetrics(SM_CXVSCROLL), cy = GetSystemMetrics(SM_CYHSCROLL);
    const RECT corner = MakeRect(kWidth - cx, kHeight - cy, kWidth, kHeight);
    EXPECT_EQ(corner, Where(hGrip));

    const ControlAnchor* pGrip = m_layout.GetFirstAnchor();
    ASSERT_TRUE(pGrip);
    EXPECT_EQ(hGrip, pGrip->hCtrl);
    EXPECT_EQ(corner, pGrip->rcInitial);
    EXPECT_TRUE(SameRates(kFollowCorner, pGrip->rates));
    EXPECT_EQ(NULL, pGrip->pNext);

    m_layout.CreateSizeGrip();
    EXPECT_EQ(hGrip, m_layout.GetSizeGrip());
    EXPECT_EQ(hGrip, GetWindow(m_parent.Handle(), GW_CHILD));
    EXPECT_EQ(NULL, GetWindow(hGrip, GW_HWNDNEXT));
}

int CountSizeGrips(HWND hParent)
{
    int n = 0;
    for (HWND h = GetWindow(hParent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char szClass[32] = "";
        GetClassNameA(h, szClass, sizeof szClass);
        if (lstrcmpiA(szClass, "ScrollBar") == 0 && (GetWindowLongA(h, GWL_STYLE) & SBS_SIZEGRIP))
            ++n;
    }
    return n;
}

// One engine per window and one window per engine: every further Attach is
// refused, makes no grip and changes neither engine.
TEST_F(ResizeTest, ASecondAttachIsRefusedAndChangesNothing)
{
    HWND hGrip = m_layout.GetSizeGrip();
    ASSERT_EQ(1, CountSizeGrips(m_parent.Handle()));
    TestParentWindow other(200, 100);
    HWND hGone = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    ASSERT_TRUE(hGone && DestroyWindow(hGone));

    CRateLayout second;
    EXPECT_FALSE(second.Attach(m_parent.Handle()));
    EXPECT_EQ(NULL, second.GetParentWindow());
    EXPECT_EQ(NULL, second.GetSizeGrip());
    EXPECT_FALSE(second.Attach(NULL));
    EXPECT_FALSE(second.Attach(hGone));
    EXPECT_EQ(NULL, second.GetParentWindow());

    EXPECT_FALSE(m_layout.Attach(m_parent.Handle()));
    EXPECT_FALSE(m_layout.Attach(other.Handle()));
    EXPECT_EQ(1, CountSizeGrips(m_parent.Handle()));
    EXPECT_EQ(0, CountSizeGrips(other.Handle()));
    EXPECT_EQ(&m_layout, CRateLayout::FromWindow(m_parent.Handle()));
    EXPECT_EQ(NULL, CRateLayout::FromWindow(other.Handle()));
    EXPECT_EQ(m_parent.Handle(), m_layout.GetParentWindow());
    EXPECT_EQ(hGrip, m_layout.GetSizeGrip());
    EXPECT_EQ(MakeRect(0, 0, kWidth, kHeight), m_layout.GetInitialClientRect());

    // The refused engine is free for a window of its own.
    EXPECT_TRUE(second.Attach(other.Handle()));
    EXPECT_EQ(&second, CRateLayout::FromWindow(other.Handle()));
    EXPECT_EQ(1, CountSizeGrips(other.Handle()));

    // The one attached still lays the window out.
    HWND hButton = AddButton(MakeRect(20, 20, 100, 50));
    ASSERT_TRUE(Anchor(hButton, kMoveX));
    GrowBy(30, 0);
    EXPECT_TRUE(m_layout.Resize());
    EXPECT_EQ(MakeRect(50, 20, 130, 50), Where(hButton));
    EXPECT_EQ(1, CountSizeGrips(m_parent.Handle()));
}

TEST_F(ResizeTest, EachEdgeMovesByTheProductTruncatedTowardZero)
{
    struct Case { double rate; int change; int offset; } const cases[] = {
        { 0.5, -3, -1 },
        { 0.5, 7, 3 },
        { 0.333, 3, 0 },
        { 0.333, 300, 99 },
        { 0.333, -300, -99 },
        { -0.5, 9, -4 },
    };
    const RECT rc = { 200, 150, 260, 180 };
    for (const Case& c : cases) {
        HWND h = AddButton(rc);
        const RateSet rates = { c.rate, c.rate, c.rate, c.rate };
        ASSERT_TRUE(Anchor(h, rates));
        GrowBy(c.change, c.change);
        EXPECT_TRUE(m_layout.Resize());
        EXPECT_EQ(Offset(rc, c.offset, c.offset), Where(h))
            << "rate " << c.rate << " change " << c.change;
        m_layout.RemoveAnchor(h);
        DestroyWindow(h);
        GrowBy(0, 0);
        m_layout.Resize();
    }
}

TEST_F(ResizeTest, RatesZeroHoldAControlAndRatesOneKeepItsDistanceToTheCorner)
{
    const RECT rcStill = { 20, 20, 100, 50 };
    const RECT rcCorner = { 380, 330, 480, 370 };
    HWND hStill = AddButton(rcStill);
    HWND hCorner = AddButton(rcCorner);
    ASSERT_TRUE(Anchor(hStill, kStill));
    ASSERT_TRUE(Anchor(hCorner, kFollowCorner));
    const RECT rcGrip = Where(m_layout.GetSizeGrip());
    struct Step { int dx, dy; } const steps[] = { { 120, 80 }, { -50, -30 }, { 0, 0 } };
    for (const Step& s : steps) {
        GrowBy(s.dx, s.dy);
        m_layout.Resize();
        EXPECT_EQ(rcStill, Where(hStill)) << s.dx << ", " << s.dy;
        EXPECT_EQ(Offset(rcCorner, s.dx, s.dy), Where(hCorner)) << s.dx << ", " << s.dy;
        EXPECT_EQ(Offset(rcGrip, s.dx, s.dy), Where(m_layout.GetSizeGrip()));
    }
}

TEST_F(ResizeTest, EdgesCanCrossAndAreNotClamped)
{
    const RECT rc = { 100, 100, 200, 150 };
    HWND h = AddButton(rc);
    const RateSet shrinking = { 0, -1, 0, 0 };
    ASSERT_TRUE(Anchor(h, shrinking));
    GrowBy(150, 0);
    m_layout.Resize();
    // The right edge crosses the left one: the window system gets a negative
    // width and makes the window empty; its left edge stays.
    RECT now = Where(h);
    EXPECT_EQ(100, now.left);
    EXPECT_LE(now.right, now.left);
}

TEST_F(ResizeTest, ReanchoringKeepsTheFirstRectangleAndMovesTheControlToTheTail)
{
    const RECT rcA = { 20, 20, 100, 50 };
    HWND hA = AddButton(rcA);
    HWND hB = AddButton(MakeRect(20, 60, 100, 90));
    ASSERT_TRUE(Anchor(hA, kStill));
    ASSERT_TRUE(Anchor(hB, kStill));
    GrowBy(100, 50);
    m_layout.Resize();
    MoveWindow(hA, 250, 250, 40, 20, TRUE);    // its current place is no longer rcA

    const ControlAnchor* pA = Anchor(hA, kMoveX);
    ASSERT_TRUE(pA);
    EXPECT_EQ(rcA, pA->rcInitial);
    EXPECT_TRUE(SameRates(kMoveX, pA->rates));
    EXPECT_EQ(pA, m_layout.FindAnchor(hA));
    const std::vector<HWND> expected = { m_layout.GetSizeGrip(), hB, hA };
    EXPECT_EQ(expected, AnchorOrder(m_layout));

    m_layout.Resize();
    EXPECT_EQ(Offset(rcA, 100, 0), Where(hA));
}

// A rebase (as a change of DPI makes) gives the layout a new client rectangle
// and new recorded rectangles to measure from; a control with no anchor is
// refused and the others are left as they were.
TEST_F(ResizeTest, RebasedAnchorsAreMeasuredFromTheirNewRectangles)
{
    HWND hA = AddButton(MakeRect(20, 20, 100, 50));
    HWND hB = AddButton(MakeRect(20, 60, 100, 90));
    HWND hLoose = AddButton(MakeRect(20, 100, 100, 130));
    ASSERT_TRUE(Anchor(hA, kMoveX));
    ASSERT_TRUE(Anchor(hB, kMoveY));

    const RECT rcClient = { 0, 0, kWidth - 100, kHeight - 50 };
    const RECT rcA = { 30, 40, 150, 80 };
    m_layout.RebaseClientRect(rcClient);
    EXPECT_TRUE(m_layout.RebaseAnchor(hA, rcA));
    EXPECT_FALSE(m_layout.RebaseAnchor(hLoose, rcA));
    EXPECT_EQ(NULL, m_layout.FindAnchor(hLoose));
    EXPECT_EQ(rcA, m_layout.FindAnchor(hA)->rcInitial);
    EXPECT_EQ(rcClient, m_layout.GetInitialClientRect());

    m_layout.Resize();      // the client is 100 by 50 wider than the rebased one
    EXPECT_EQ(Offset(rcA, 100, 0), Where(hA));
    EXPECT_EQ(MakeRect(20, 110, 100, 140), Where(hB));
    EXPECT_EQ(MakeRect(20, 100, 100, 130), Where(hLoose));
}

TEST_F(ResizeTest, TheGripsAnchorIsNeverReplaced)
{
    HWND hGrip = m_layout.GetSizeGrip();
    HWND hA = AddButton(MakeRect(20, 20, 100, 50));
    ASSERT_TRUE(Anchor(hA, kStill));
    const ControlAnchor* pGrip = m_layout.GetFirstAnchor();
    const RECT rcInitial = pGrip->rcInitial;

    EXPECT_EQ(pGrip, Anchor(hGrip, kStill));
    EXPECT_TRUE(SameRates(kFollowCorner, pGrip->rates));
    EXPECT_EQ(rcInitial, pGrip->rcInitial);
    const std::vector<HWND> expected = { hGrip, hA };
    EXPECT_EQ(expected, AnchorOrder(m_layout));
}

TEST_F(ResizeTest, ControlsAtTheirPlaceGetNoMessage)
{
    const RateSet infinite = { std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(), 1e300 * 1e300 };
    HWND hStill = AddButton(MakeRect(20, 20, 100, 50));
    HWND hInfinite = AddButton(MakeRect(20, 60, 100, 90));
    HWND hMoving = AddButton(MakeRect(20, 100, 100, 130));
    ASSERT_TRUE(Anchor(hStill, kStill));
    ASSERT_TRUE(Anchor(hInfinite, infinite));
    ASSERT_TRUE(Anchor(hMoving, kMoveX));
    MessageRecorder grip(m_layout.GetSizeGrip());
    MessageRecorder still(hStill);
    MessageRecorder inf(hInfinite);
    MessageRecorder moving(hMoving);

    m_layout.Resize();    // at the size of attach nothing moves
    EXPECT_EQ(0, grip.Count());
    EXPECT_EQ(0, still.Count());
    EXPECT_EQ(0, inf.Count());
    EXPECT_EQ(0, moving.Count());

    GrowBy(40, 30);
    grip.Clear();
    still.Clear();
    inf.Clear();
    moving.Clear();
    m_layout.Resize();
    EXPECT_EQ(0, still.Count());
    EXPECT_EQ(0, inf.Count());
    EXPECT_GT(moving.Count(), 0);
    EXPECT_GT(grip.Count(), 0);
}

// The flags of every WM_WINDOWPOSCHANGING that one window gets, by subclassing.
class MoveFlagsRecorder {
public:
    explicit MoveFlagsRecorder(HWND hWnd)
        : m_hWnd(hWnd),
          m_pfnOld(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)))
    {
        SetPropA(hWnd, kProperty, this);
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
    }
    ~MoveFlagsRecorder()
    {
        if (IsWindow(m_hWnd)) {
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
            RemovePropA(m_hWnd, kProperty);
        }
    }
    MoveFlagsRecorder(const MoveFlagsRecorder&) = delete;
    MoveFlagsRecorder& operator=(const MoveFlagsRecorder&) = delete;

    const std::vector<UINT>& Flags() const { return m_flags; }

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        MoveFlagsRecorder* pSelf = static_cast<MoveFlagsRecorder*>(GetPropA(hWnd, kProperty));
        if (message == WM_WINDOWPOSCHANGING)
            pSelf->m_flags.push_back(reinterpret_cast<const WINDOWPOS*>(lParam)->flags);
        return CallWindowProcA(pSelf->m_pfnOld, hWnd, message, wParam, lParam);
    }

    static constexpr const char* kProperty = "MoveFlagsRecorder";
    HWND m_hWnd;
    WNDPROC m_pfnOld;
    std::vector<UINT> m_flags;
};

// A control that only moves is moved once, drawing on, and the window system
// copies its pixels: before anything is painted, its new place shows what
// its old place showed, and nothing in it is left to repaint.
TEST_F(ResizeTest, ControlThatOnlyMovesKeepsItsPixels)
{
    SetGripMode(m_layout, GripMode::Hidden);
    const RECT rc = { 20, 20, 100, 50 };
    HWND h = AddButton(rc);
    ASSERT_TRUE(Anchor(h, kMoveX));
    GrowBy(30, 0);
    PixelImage before(kWidth + 30, kHeight);
    ASSERT_TRUE(before.CaptureFrom(m_parent.Handle()));
    MessageRecorder log(h);
    MoveFlagsRecorder flags(h);
    m_layout.Resize();

    EXPECT_EQ(0, log.Count(WM_SETREDRAW));
    ASSERT_EQ(1u, flags.Flags().size());
    EXPECT_EQ(0u, flags.Flags()[0] & (SWP_NOCOPYBITS | SWP_NOREDRAW));
    EXPECT_EQ(Offset(rc, 30, 0), Where(h));
    EXPECT_TRUE(IsWindowVisible(h));
    EXPECT_TRUE(UpdateRegionIs(h, {})) << DescribeUpdateRegion(h);
    PixelImage after(kWidth + 30, kHeight);
    ASSERT_TRUE(after.CaptureFrom(m_parent.Handle()));
    EXPECT_EQ(0, before.CountMovedDifferences(after, rc, 30, 0));
}

// One that changes size is moved without drawing and repainted whole, edge
// included, by the engine.
TEST_F(ResizeTest, ResizedControlIsMovedWithoutDrawingAndRepaintedWhole)
{
    SetGripMode(m_layout, GripMode::Hidden);
    const RECT rc = { 20, 20, 100, 50 };
    HWND h = Add("Edit", "text", ES_LEFT, rc, WS_EX_CLIENTEDGE);
    const RateSet stretchX = { 0, 1, 0, 0 };
    ASSERT_TRUE(Anchor(h, stretchX));
    GrowBy(30, 0);
    MessageRecorder log(h);
    MoveFlagsRecorder flags(h);
    m_layout.Resize();

    EXPECT_EQ(0, log.Count(WM_SETREDRAW));
    ASSERT_EQ(1u, flags.Flags().size());
    EXPECT_EQ(UINT(SWP_NOCOPYBITS | SWP_NOREDRAW),
              flags.Flags()[0] & (SWP_NOCOPYBITS | SWP_NOREDRAW));
    EXPECT_EQ(Offset(rc, 0, 30, 0, 0), Where(h));
    RECT client;
    GetClientRect(h, &client);
    EXPECT_TRUE(UpdateRegionIs(h, { client })) << DescribeUpdateRegion(h);
    log.Clear();
    UpdateWindow(h);
    EXPECT_EQ(1, log.Count(WM_NCPAINT));
}

TEST_F(ResizeTest, HiddenControlIsMovedWithoutRedrawMessagesOrRepaint)
{
    SetGripMode(m_layout, GripMode::Hidden);    // keeps the grip's own strips out of the parent
    const RECT rc = { 20, 20, 100, 50 };
    HWND h = AddButton(rc);
    ASSERT_TRUE(Anchor(h, kMoveX));
    ShowWindow(h, SW_HIDE);
    GrowBy(30, 0);
    MessageRecorder log(h);
    m_layout.Resize();
    EXPECT_EQ(0, log.Count(WM_SETREDRAW));
    EXPECT_EQ(1, log.Count(WM_WINDOWPOSCHANGED));
    EXPECT_EQ(Offset(rc, 30, 0), Where(h));
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), {})) << DescribeUpdateRegion(m_parent.Handle());
    EXPECT_TRUE(UpdateRegionIs(h, {})) << DescribeUpdateRegion(h);
}

TEST_F(ResizeTest, PassInvalidatesExactlyTheUncoveredStripsForErasing)
{
    HWND hGrip = m_layout.GetSizeGrip();
    const RECT rcButton = { 40, 30, 120, 60 };
    const RECT rcText = { 40, 100, 140, 120 };
    HWND hButton = AddButton(rcButton);
    HWND hText = Add("Static", "Some text", SS_LEFT, rcText);
    ASSERT_TRUE(Anchor(hButton, kMoveX));
    ASSERT_TRUE(Anchor(hText, kMoveY));
    const RECT g = Where(hGrip);
    GrowBy(5, 8);
    MessageRecorder parentLog(m_parent.Handle());
    MessageRecorder gripLog(hGrip);
    m_layout.Resize();

    const std::vector<RECT> strips = {
        MakeRect(40, 30, 45, 60),                       // button moved 5 right
        MakeRect(40, 100, 140, 108),                    // text moved 8 down
        MakeRect(g.left, g.top, g.right, g.top + 8),    // grip moved (5, 8)
        MakeRect(g.left, g.top, g.left + 5, g.bottom),
    };
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), strips))
        << DescribeUpdateRegion(m_parent.Handle());
    // Both only moved: their pixels were copied.
    EXPECT_TRUE(UpdateRegionIs(hButton, {})) << DescribeUpdateRegion(hButton);
    EXPECT_TRUE(UpdateRegionIs(hText, {})) << DescribeUpdateRegion(hText);
    const std::vector<WPARAM> redraw = { FALSE, TRUE };
    EXPECT_EQ(redraw, gripLog.WParamsOf(WM_SETREDRAW));

    parentLog.Clear();
    UpdateWindow(m_parent.Handle());
    EXPECT_EQ(1, parentLog.Count(WM_ERASEBKGND));
    EXPECT_EQ(1, parentLog.Count(WM_PAINT));
}

// A list-like control is repainted whole, with erase, whether it moves or
// only changes size, and the dialog repaints what it uncovered.
TEST_F(ResizeTest, ListLikeControlIsRepaintedWholeWhetherItMovesOrResizes)
{
    ASSERT_TRUE(RegisterPlainClass("View32"));    // list-like by name, default procedure
    SetGripMode(m_layout, GripMode::Hidden);
    const RECT rc = { 20, 20, 300, 200 };
    const RECT rcClient = { 0, 0, 280, 180 };
    HWND hMoved = Add("View32", "", 0, rc);
    HWND hResized = Add("View32", "", 0, Offset(rc, 0, 190));
    ASSERT_TRUE(Anchor(hMoved, kFollowCorner));
    const RateSet growRight = { 0, 1, 0, 0 };
    ASSERT_TRUE(Anchor(hResized, growRight));
    GrowBy(25, 15);
    MessageRecorder movedLog(hMoved);
    MessageRecorder resizedLog(hResized);
    m_layout.Resize();
    EXPECT_EQ(Offset(rc, 25, 15), Where(hMoved));
    EXPECT_EQ(MakeRect(20, 210, 325, 390), Where(hResized));
    EXPECT_EQ(0, movedLog.Count(WM_SETREDRAW));
    EXPECT_EQ(0, resizedLog.Count(WM_SETREDRAW));
    const std::vector<RECT> uncovered = { MakeRect(20, 20, 300, 35), MakeRect(20, 20, 45, 200) };
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), uncovered))
        << DescribeUpdateRegion(m_parent.Handle());
    EXPECT_TRUE(UpdateRegionIs(hMoved, { rcClient })) << DescribeUpdateRegion(hMoved);
    EXPECT_TRUE(UpdateRegionIs(hResized, { MakeRect(0, 0, 305, 180) }))
        << DescribeUpdateRegion(hResized);
    UpdateWindow(hMoved);
    EXPECT_EQ(1, movedLog.Count(WM_ERASEBKGND));
}

// What a control's class tells is kept from one pass to the next; its style
// and caption are read anew. A label made a frame between two passes has its
// old edges repainted as a frame's (the right one lies inside its new place),
// and a frame made a label is copied, which leaves that edge to the copy.
TEST_F(ResizeTest, AControlRestyledBetweenPassesIsRepaintedAsWhatItIsNow)
{
    SetGripMode(m_layout, GripMode::Hidden);
    const RECT rc = { 40, 40, 200, 120 };
    struct Case { const char* pszName; DWORD styleBefore; DWORD styleAfter; bool bOldEdgeInvalid; }
    const cases[] = {
        { "label made a frame", SS_LEFT, SS_ETCHEDFRAME, true },
        { "frame made a label", SS_ETCHEDFRAME, SS_LEFT, false },
    };
    for (const Case& c : cases) {
        GrowBy(0, 0);
        m_layout.Resize();
        HWND h = Add("Static", "Label", c.styleBefore, rc);
        ASSERT_TRUE(Anchor(h, kMoveX));
        GrowBy(10, 0);
        m_layout.Resize();      // the first move, which reads the class
        const DWORD style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
        SetWindowLongA(h, GWL_STYLE, static_cast<LONG>((style & ~SS_TYPEMASK) | c.styleAfter));
        GrowBy(20, 0);
        m_layout.Resize();
        EXPECT_EQ(Offset(rc, 20, 0), Where(h)) << c.pszName;
        HRGN hUpdate = UpdateRegionOf(m_parent.Handle());
        const int xOldRightEdge = rc.right + 10 - 1;
        EXPECT_EQ(c.bOldEdgeInvalid, PtInRegion(hUpdate, xOldRightEdge, 80) != FALSE)
            << c.pszName << ": " << DescribeUpdateRegion(m_parent.Handle());
        DeleteObject(hUpdate);
        m_layout.RemoveAnchor(h);
        DestroyWindow(h);
    }
}

// A group box given a longer caption between two passes leaves the far end
// of that caption when it moves down: the strip there is erased.
TEST_F(ResizeTest, AGroupBoxRetextedBetweenPassesLeavesItsNewCaptionsPlace)
{
    SetGripMode(m_layout, GripMode::Hidden);
    const RECT rc = { 40, 40, 340, 200 };
    HWND h = Add("Button", "G", BS_GROUPBOX, rc);
    ASSERT_TRUE(Anchor(h, kMoveY));
    GrowBy(0, 10);
    m_layout.Resize();
    SetWindowTextA(h, "A caption much longer than the first");
    SIZE caption;
    MeasureCaption(h, &caption);
    ASSERT_GT(caption.cx, 100);
    GrowBy(0, 20);
    m_layout.Resize();
    EXPECT_EQ(Offset(rc, 0, 20), Where(h));
    HRGN hUpdate = UpdateRegionOf(m_parent.Handle());
    const int xCaptionEnd = rc.left + 7 + caption.cx - 3;
    const int yInCaption = rc.top + 10 + 2;     // above the old top line
    EXPECT_TRUE(PtInRegion(hUpdate, xCaptionEnd, yInCaption))
        << DescribeUpdateRegion(m_parent.Handle());
    DeleteObject(hUpdate);
}

TEST_F(ResizeTest, MovedListViewIsInvalidatedByNoOneButItsOwnMove)
{
    // wine's list view keeps drawing across WM_SETREDRAW, so its move itself
    // invalidates the area it left. The engine adds only the row of its
    // header, which paints nothing while it has no columns and shows the
    // dialog's background there.
    SetGripMode(m_layout, GripMode::Hidden);
    const RECT rc = { 20, 20, 300, 200 };
    HWND h = Add(WC_LISTVIEWA, "", LVS_REPORT, rc, WS_EX_CLIENTEDGE);
    ASSERT_TRUE(Anchor(h, kFollowCorner));
    GrowBy(25, 15);
    m_layout.Resize();
    EXPECT_EQ(Offset(rc, 25, 15), Where(h));
    HWND hHeader = reinterpret_cast<HWND>(SendMessageA(h, LVM_GETHEADER, 0, 0));
    ASSERT_TRUE(hHeader != NULL);
    const RECT rcHeader = Where(hHeader);
    HRGN hUpdate = UpdateRegionOf(m_parent.Handle());
    HRGN hOld = CreateRectRgnIndirect(&rc);
    HRGN hOutside = CreateRectRgn(0, 0, 0, 0);
    HRGN hHeaderOutside = CreateRectRgnIndirect(&rcHeader);
    CombineRgn(hOutside, hUpdate, hOld, RGN_DIFF);
    CombineRgn(hHeaderOutside, hHeaderOutside, hOld, RGN_DIFF);
    EXPECT_TRUE(EqualRgn(hOutside, hHeaderOutside)) << DescribeUpdateRegion(m_parent.Handle());
    DeleteObject(hUpdate);
    DeleteObject(hOld);
    DeleteObject(hOutside);
    DeleteObject(hHeaderOutside);
}

TEST_F(ResizeTest, GripOfAMaximizedParentIsMovedWithItsDrawingLeftOff)
{
    HWND hGrip = m_layout.GetSizeGrip();
    ShowWindow(m_parent.Handle(), SW_MAXIMIZE);
    PumpMessages();
    m_parent.Settle();
    RECT client = m_parent.ClientRect();
    ASSERT_GT(client.right, kWidth);
    MessageRecorder log(hGrip);
    EXPECT_FALSE(m_layout.IsGripVisible());
    m_layout.Resize();

    const std::vector<WPARAM> redraw = { FALSE };
    EXPECT_EQ(redraw, log.WParamsOf(WM_SETREDRAW));
    EXPECT_EQ(client.right, Where(hGrip).right);
    EXPECT_EQ(client.bottom, Where(hGrip).bottom);
    EXPECT_FALSE(IsWindowVisible(hGrip));
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), {})) << DescribeUpdateRegion(m_parent.Handle());
    EXPECT_TRUE(UpdateRegionIs(hGrip, {})) << DescribeUpdateRegion(hGrip);
    EXPECT_EQ(GripMode::Automatic, GetGripMode(m_layout));
}

TEST_F(ResizeTest, GripOnANonDefaultBackgroundIsMovedWithItsDrawingLeftOff)
{
    HWND hGrip = m_layout.GetSizeGrip();
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    m_layout.SetBkColor(crFace == RGB(128, 0, 0) ? RGB(0, 0, 128) : RGB(128, 0, 0));
    EXPECT_FALSE(m_layout.IsGripVisible());
    GrowBy(30, 20);
    MessageRecorder log(hGrip);
    m_layout.Resize();
    const std::vector<WPARAM> redraw = { FALSE };
    EXPECT_EQ(redraw, log.WParamsOf(WM_SETREDRAW));
    EXPECT_FALSE(IsWindowVisible(hGrip));
    EXPECT_TRUE(UpdateRegionIs(m_parent.Handle(), {})) << DescribeUpdateRegion(m_parent.Handle());

    // Back to the default colour, the next move switches its drawing on
    // again although it was not visible before the move.
    m_layout.SetBkColor(crFace);
    EXPECT_TRUE(m_layout.IsGripVisible());
    GrowBy(40, 20);
    log.Clear();
    m_layout.Resize();
    const std::vector<WPARAM> on = { TRUE };
    EXPECT_EQ(on, log.WParamsOf(WM_SETREDRAW));
    EXPECT_TRUE(IsWindowVisible(hGrip));
}

TEST_F(ResizeTest, GripModesOverrideTheAutomaticRule)
{
    m_layout.SetBkColor(RGB(1, 2, 3));
    SetGripMode(m_layout, GripMode::Shown);
    EXPECT_TRUE(m_layout.IsGripVisible());
    m_layout.SetBkColor(GetSysColor(COLOR_BTNFACE));
    SetGripMode(m_layout, GripMode::Hidden);
    EXPECT_FALSE(m_layout.IsGripVisible());
    EXPECT_EQ(GripMode::Hidden, GetGripMode(m_layout));
}

TEST_F(ResizeTest, ThePassAllocatesNothing)
{
    HWND controls[] = {
        AddButton(MakeRect(20, 20, 100, 50)),
        Add("Button", "Group", BS_GROUPBOX, MakeRect(20, 60, 200, 160), WS_EX_CLIENTEDGE),
        Add("Static", "", SS_ETCHEDFRAME, MakeRect(220, 60, 300, 160)),
        Add("Static", "", SS_ETCHEDHORZ, MakeRect(20, 170, 300, 172)),
        Add(WC_LISTVIEWA, "", LVS_REPORT, MakeRect(20, 180, 300, 300)),
        Add("Static", "Label", SS_LEFT, MakeRect(320, 20, 400, 40)),
    };
    const RateSet rates[] = { kMoveX, { 0, 1, 0, 0.5 }, { 0.5, 1, 0, 1 },
                              { 0, 1, 0.5, 0.5 }, { 0, 1, 0, 1 }, kFollowCorner };
    for (size_t i = 0; i < sizeof(controls) / sizeof(controls[0]); ++i)
        ASSERT_TRUE(Anchor(controls[i], rates[i]));
    struct Step { int dx, dy; } const steps[] = { { 60, 40 }, { -30, -20 } };
    for (const Step& s : steps) {
        GrowBy(s.dx, s.dy);
        const RECT before = Where(controls[0]);
        const long nAllocations = counting_heap::Now().allocations;
        m_layout.Resize();
        EXPECT_EQ(nAllocations, counting_heap::Now().allocations) << s.dx << ", " << s.dy;
        EXPECT_NE(before, Where(controls[0]));
    }
}

// Destroys another window when its own window is moved, as a control's
// handler might in the middle of a pass.
class DestroyOnMove {
public:
    DestroyOnMove(HWND hWnd, HWND hVictim)
        : m_hWnd(hWnd), m_hVictim(hVictim),
          m_pfnOld(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hWnd, GWLP_WNDPROC)))
    {
        SetPropA(hWnd, kProperty, this);
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc));
    }
    ~DestroyOnMove()
    {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
        RemovePropA(m_hWnd, kProperty);
    }
    DestroyOnMove(const DestroyOnMove&) = delete;
    DestroyOnMove& operator=(const DestroyOnMove&) = delete;

private:
    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        DestroyOnMove* pSelf = static_cast<DestroyOnMove*>(GetPropA(hWnd, kProperty));
        if (message == WM_WINDOWPOSCHANGED && IsWindow(pSelf->m_hVictim))
            DestroyWindow(pSelf->m_hVictim);
        return CallWindowProcA(pSelf->m_pfnOld, hWnd, message, wParam, lParam);
    }

    static constexpr const char* kProperty = "DestroyOnMove";
    HWND m_hWnd;
    HWND m_hVictim;
    WNDPROC m_pfnOld;
};

// Wine's EndDeferWindowPos stops at a window that is gone by its turn; the
// moves after it are made all the same, of copied and repainted controls.
TEST_F(ResizeTest, NoMoveIsLostWhenAControlIsDestroyedInThePass)
{
    SetGripMode(m_layout, GripMode::Hidden);
    const RateSet stretchX = { 0, 1, 0, 0 };
    struct Row { RECT rc; RateSet rates; RECT expected; } const rows[] = {
        { MakeRect(20, 20, 100, 50), kMoveX, MakeRect(60, 20, 140, 50) },
        { MakeRect(20, 60, 100, 90), kMoveX, MakeRect(60, 60, 140, 90) },
        { MakeRect(20, 100, 100, 130), kMoveX, MakeRect(60, 100, 140, 130) },
        { MakeRect(20, 140, 100, 170), stretchX, MakeRect(20, 140, 140, 170) },
        { MakeRect(20, 180, 100, 210), stretchX, MakeRect(20, 180, 140, 210) },
        { MakeRect(20, 220, 100, 250), stretchX, MakeRect(20, 220, 140, 250) },
    };
    std::vector<HWND> controls;
    for (const Row& row : rows) {
        controls.push_back(AddButton(row.rc));
        ASSERT_TRUE(Anchor(controls.back(), row.rates));
    }
    // The first control of each batch destroys the second.
    DestroyOnMove copied(controls[0], controls[1]);
    DestroyOnMove repainted(controls[3], controls[4]);
    GrowBy(40, 0);
    m_layout.Resize();
    EXPECT_FALSE(IsWindow(controls[1]));
    EXPECT_FALSE(IsWindow(controls[4]));
    for (size_t i : { 0u, 2u, 3u, 5u })
        EXPECT_EQ(rows[i].expected, Where(controls[i])) << i;
}

// More controls than one batch takes: every one is placed.
TEST_F(ResizeTest, ControlsBeyondOneBatchAreAllPlaced)
{
    SetGripMode(m_layout, GripMode::Hidden);
    const RateSet stretchX = { 0, 1, 0, 0 };
    std::vector<HWND> controls;
    for (int i = 0; i < 300; ++i) {
        const RECT rc = MakeRect(10 + (i % 20) * 20, 10 + (i / 20) * 20, 25 + (i % 20) * 20,
                                 25 + (i / 20) * 20);
        controls.push_back(Add("Static", "", SS_LEFT, rc));
        ASSERT_TRUE(Anchor(controls.back(), i % 2 ? kMoveY : stretchX));
    }
    GrowBy(7, 5);
    m_layout.Resize();
    for (int i = 0; i < 300; ++i) {
        const RECT rc = MakeRect(10 + (i % 20) * 20, 10 + (i / 20) * 20, 25 + (i % 20) * 20,
                                 25 + (i / 20) * 20);
        EXPECT_EQ(i % 2 ? Offset(rc, 0, 5) : Offset(rc, 0, 7, 0, 0), Where(controls[i])) << i;
    }
}

// The parent's erases go to the engine, as in a dialog, and are counted.
class ErasingParent {
public:
    ErasingParent(HWND hWnd, CRateLayout& layout) : m_hWnd(hWnd)
    {
        s_pLayout = &layout;
        s_nErases = 0;
        m_pfnOld = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
        s_pfnOld = m_pfnOld;
    }
    ~ErasingParent()
    {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
    }
    static int Erases() { return s_nErases; }

private:
    static LRESULT CALLBACK Proc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message != WM_ERASEBKGND)
            return CallWindowProcA(s_pfnOld, h, message, wParam, lParam);
        ++s_nErases;
        return s_pLayout->EraseBackground(reinterpret_cast<HDC>(wParam));
    }

    static CRateLayout* s_pLayout;
    static WNDPROC s_pfnOld;
    static int s_nErases;
    HWND m_hWnd;
    WNDPROC m_pfnOld;
};
CRateLayout* ErasingParent::s_pLayout = NULL;
WNDPROC ErasingParent::s_pfnOld = NULL;
int ErasingParent::s_nErases = 0;

// Has the parent erased whenever the control moves, as the window system
// does after a move that leaves an area of the parent to erase.
LRESULT CALLBACK EraseParentWhenMoved(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    WNDPROC pfnOld = reinterpret_cast<WNDPROC>(GetPropA(h, "erase parent: old proc"));
    if (message == WM_WINDOWPOSCHANGED)
        RedrawWindow(GetParent(h), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    return CallWindowProcA(pfnOld, h, message, wParam, lParam);
}

void ErasesParentWhenMoved(HWND h)
{
    SetPropA(h, "erase parent: old proc", reinterpret_cast<HANDLE>(GetWindowLongPtrA(h, GWLP_WNDPROC)));
    SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EraseParentWhenMoved));
}

// The erases that moves cause during the pass share one listing of the
// children and may not grow it, also when more children have come since the
// last erase outside a pass.
TEST_F(ResizeTest, ErasesDuringThePassAllocateNothing)
{
    ErasingParent erasing(m_parent.Handle(), m_layout);
    HWND movers[] = { AddButton(MakeRect(20, 20, 100, 50)), AddButton(MakeRect(220, 20, 300, 50)) };
    for (HWND h : movers) {
        ErasesParentWhenMoved(h);
        ASSERT_TRUE(Anchor(h, kMoveX));
    }
    RedrawWindow(m_parent.Handle(), NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW);
    ASSERT_GT(ErasingParent::Erases(), 0) << "an erase outside a pass lists the children";

    struct Step { int dx, dy, nMoreChildren; } const steps[] = { { 40, 30, 0 }, { -20, 10, 100 } };
    for (const Step& s : steps) {
        GrowBy(s.dx, s.dy);
        for (int i = 0; i < s.nMoreChildren; ++i) {
            const int x = 320 + i % 10 * 5, y = 200 + i / 10 * 5;
            AddButton(MakeRect(x, y, x + 10, y + 10));
        }
        const int nErases = ErasingParent::Erases();
        const long nAllocations = counting_heap::Now().allocations;
        m_layout.Resize();
        EXPECT_EQ(nAllocations, counting_heap::Now().allocations) << s.dx << ", " << s.dy;
        EXPECT_GE(ErasingParent::Erases(), nErases + 2) << "each move must cause an erase";
    }
}

TEST_F(ResizeTest, UnreadableControlsAreRefusedAndSkipped)
{
    HWND hGone = AddButton(MakeRect(20, 20, 100, 50));
    DestroyWindow(hGone);
    EXPECT_EQ(NULL, Anchor(NULL, kMoveX));
    EXPECT_EQ(NULL, Anchor(hGone, kMoveX));
    const std::vector<HWND> gripOnly = { m_layout.GetSizeGrip() };
    EXPECT_EQ(gripOnly, AnchorOrder(m_layout));

    HWND hDying = AddButton(MakeRect(20, 60, 100, 90));
    const RECT rc = { 20, 100, 100, 130 };
    HWND hLive = AddButton(rc);
    ASSERT_TRUE(Anchor(hDying, kMoveX));
    ASSERT_TRUE(Anchor(hLive, kMoveX));
    DestroyWindow(hDying);
    GrowBy(10, 0);
    EXPECT_TRUE(m_layout.Resize());
    EXPECT_EQ(Offset(rc, 10, 0), Where(hLive));
}

TEST_F(ResizeTest, FailedAllocationLeavesTheListAsItWas)
{
    HWND hA = AddButton(MakeRect(20, 20, 100, 50));
    HWND hB = AddButton(MakeRect(20, 60, 100, 90));
    const ControlAnchor* pA = Anchor(hA, kMoveX);
    ASSERT_TRUE(pA);
    const std::vector<HWND> before = AnchorOrder(m_layout);

    counting_heap::FailAllocations(true);
    const ControlAnchor* pNew = m_layout.SetAnchor(hB, &kMoveY);
    const ControlAnchor* pReplaced = m_layout.SetAnchor(hA, &kMoveY);
    counting_heap::FailAllocations(false);

    EXPECT_EQ(NULL, pNew);
    EXPECT_EQ(NULL, pReplaced);
    EXPECT_EQ(before, AnchorOrder(m_layout));
    EXPECT_EQ(pA, m_layout.FindAnchor(hA));
    EXPECT_TRUE(SameRates(kMoveX, pA->rates));
    EXPECT_EQ(NULL, m_layout.FindAnchor(hB));
}

TEST(Engine, DestructorFreesEveryAnchor)
{
    TestParentWindow parent(kWidth, kHeight);
    HWND hA = parent.AddChild("Button", "A", BS_PUSHBUTTON, MakeRect(20, 20, 100, 50));
    HWND hB = parent.AddChild("Button", "B", BS_PUSHBUTTON, MakeRect(20, 60, 100, 90));
    long nFrees = 0;
    {
        CRateLayout layout;
        ASSERT_TRUE(layout.Attach(parent.Handle()));
        ASSERT_TRUE(layout.SetAnchor(hA, &kMoveX));
        ASSERT_TRUE(layout.SetAnchor(hB, &kMoveX));
        nFrees = counting_heap::Now().frees;
    }
    EXPECT_EQ(3, counting_heap::Now().frees - nFrees);    // the grip's anchor and two others
}

// ---- The anchor list ---------------------------------------------------

struct RemovalCase {
    const char* name;
    int nAnchors;       // anchors A, B, C in this order (the grip's is removed first)
    int nRemove;        // index into A, B, C; -1 for a handle without anchor
    std::vector<int> remaining;
};

TEST(Engine, RemovingAnAnchorKeepsHeadAndTailRight)
{
    // A parent of its own: each case attaches an engine afresh.
    TestParentWindow parent(kWidth, kHeight);
    auto AddButton = [&parent](const RECT& rc) {
        return parent.AddChild("Button", "Button", BS_PUSHBUTTON, rc);
    };
    const RemovalCase cases[] = {
        { "head", 3, 0, { 1, 2 } },
        { "middle", 3, 1, { 0, 2 } },
        { "tail", 3, 2, { 0, 1 } },
        { "only", 1, 0, {} },
        { "unknown", 2, -1, { 0, 1 } },
    };
    HWND controls[4];
    for (int i = 0; i < 4; ++i)
        controls[i] = AddButton(MakeRect(20, 20 + 40 * i, 100, 50 + 40 * i));
    HWND hUnknown = AddButton(MakeRect(200, 20, 280, 50));
    HWND hAppended = controls[3];

    for (const RemovalCase& c : cases) {
        CRateLayout layout;
        ASSERT_TRUE(layout.Attach(parent.Handle())) << c.name;
        ASSERT_TRUE(layout.RemoveAnchor(layout.GetSizeGrip()));
        ASSERT_EQ(NULL, layout.GetFirstAnchor());
        for (int i = 0; i < c.nAnchors; ++i)
            ASSERT_TRUE(layout.SetAnchor(controls[i], &kMoveX));

        HWND hRemove = c.nRemove < 0 ? hUnknown : controls[c.nRemove];
        EXPECT_EQ(c.nRemove >= 0, layout.RemoveAnchor(hRemove) != FALSE) << c.name;
        EXPECT_EQ(NULL, layout.FindAnchor(hRemove)) << c.name;
        std::vector<HWND> expected;
        for (int i : c.remaining)
            expected.push_back(controls[i]);
        EXPECT_EQ(expected, AnchorOrder(layout)) << c.name;
        EXPECT_EQ(!expected.empty(), layout.Resize() != FALSE) << c.name;

        // Appending shows where the tail is.
        const ControlAnchor* pAppended = layout.SetAnchor(hAppended, &kMoveX);
        ASSERT_TRUE(pAppended);
        expected.push_back(hAppended);
        EXPECT_EQ(expected, AnchorOrder(layout)) << c.name;
        EXPECT_EQ(NULL, pAppended->pNext);
    }
}

}  // namespace

// Check boxes copied inside a group box that the pass resizes: the box is
// repainted where its lines change, and a copy is repainted whole only where
// those lines reach it, or where it overlaps a copy repainted whole (then
// which of them shows there is left to their paint order, as in a full
// repaint); such a check box is not copied at all, but moved without
// drawing. The others keep their copied pixels. The parent's erases reach
// the engine, which lists the children there for the pass to read the box's
// look from.
struct CopyUnderGroupBox {
    const char* pszName;
    RECT rcFirst;           // the group box is (20, 20) to (220, 160)
    RECT rcSecond;          // anchored, and so moved, after the first
    bool bFirstRepainted;
    bool bSecondRepainted;
};

const CopyUnderGroupBox kCopiesUnderGroupBox[] = {
    { "InsideTheLines", { 40, 60, 140, 80 }, { 40, 100, 140, 120 }, false, false },
    { "OneReachingTheRightLine", { 40, 60, 220, 80 }, { 40, 100, 140, 120 }, true, false },
    // The first is moved before the second: only the second's repaint reaches it.
    { "OneOverlappingOneThatReachesTheLine", { 40, 70, 140, 90 }, { 40, 60, 220, 80 }, true, true },
};

TEST_F(ResizeTest, CopiesUnderAResizedGroupBoxAreRepaintedOnlyWhereItsLinesReach)
{
    SetGripMode(m_layout, GripMode::Hidden);
    ErasingParent erasing(m_parent.Handle(), m_layout);
    const RateSet moveXStretchY = { 1, 1, 0, 1 };
    for (const CopyUnderGroupBox& c : kCopiesUnderGroupBox) {
        SCOPED_TRACE(c.pszName);
        HWND hGroup = Add("Button", "Group", BS_GROUPBOX, MakeRect(20, 20, 220, 160));
        HWND hFirst = Add("Button", "First", BS_AUTOCHECKBOX, c.rcFirst);
        HWND hSecond = Add("Button", "Second", BS_AUTOCHECKBOX, c.rcSecond);
        ASSERT_TRUE(Anchor(hGroup, moveXStretchY));
        ASSERT_TRUE(Anchor(hFirst, kMoveX));
        ASSERT_TRUE(Anchor(hSecond, kMoveX));
        GrowBy(10, 20);
        MoveFlagsRecorder firstFlags(hFirst);
        MoveFlagsRecorder secondFlags(hSecond);
        m_layout.Resize();

        EXPECT_EQ(Offset(c.rcFirst, 10, 0), Where(hFirst));
        const HWND copies[] = { hFirst, hSecond };
        const bool repainted[] = { c.bFirstRepainted, c.bSecondRepainted };
        const MoveFlagsRecorder* flags[] = { &firstFlags, &secondFlags };
        for (int i = 0; i < 2; ++i) {
            ASSERT_EQ(1u, flags[i]->Flags().size()) << i;
            EXPECT_EQ(repainted[i] ? UINT(SWP_NOCOPYBITS | SWP_NOREDRAW) : 0u,
                      flags[i]->Flags()[0] & (SWP_NOCOPYBITS | SWP_NOREDRAW)) << i;
            RECT client;
            GetClientRect(copies[i], &client);
            const std::vector<RECT> expected = repainted[i] ? std::vector<RECT>{ client }
                                                            : std::vector<RECT>{};
            EXPECT_TRUE(UpdateRegionIs(copies[i], expected))
                << i << ": " << DescribeUpdateRegion(copies[i]);
        }
        RECT groupClient;
        GetClientRect(hGroup, &groupClient);
        EXPECT_FALSE(UpdateRegionIs(hGroup, { groupClient })) << "repainted in pieces";

        GrowBy(0, 0);
        m_layout.Resize();
        for (HWND h : { hGroup, hFirst, hSecond }) {
            m_layout.RemoveAnchor(h);
            DestroyWindow(h);
        }
        UpdateWindow(m_parent.Handle());
    }
}
