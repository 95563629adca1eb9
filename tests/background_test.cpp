// The engine's background erase and frame refresh, on real windows: erases
// are painted into an image and compared pixel by pixel with what the
// test's own knowledge of the controls expects.
#include <gtest/gtest.h>

#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"
#include "kit/gdi_object_count.h"
#include "kit/window_pixels.h"

#include <vector>

namespace {

const COLORREF kUntouched = RGB(255, 0, 255);   // never a colour the engine paints
const COLORREF kDarkRed = RGB(128, 0, 0);

// A parent with one control of every repaint kind, a hidden opaque control
// of each opaque kind and a hidden group box, attached to an engine.
class BackgroundTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(parent.Handle());
        hList = parent.AddChild("ListBox", "", WS_BORDER, MakeRect(10, 10, 110, 110));
        hButton = parent.AddChild("Button", "Push", BS_PUSHBUTTON, MakeRect(130, 10, 230, 40));
        hHiddenButton = parent.AddChild("Button", "Hidden", BS_PUSHBUTTON,
                                        MakeRect(130, 50, 230, 80));
        hHiddenList = parent.AddChild("ListBox", "", 0, MakeRect(250, 10, 330, 60));
        hGroup = parent.AddChild("Button", "Group", BS_GROUPBOX, MakeRect(10, 130, 200, 250));
        hCheck = parent.AddChild("Button", "Check", BS_AUTOCHECKBOX, MakeRect(20, 150, 120, 170));
        hFrame = parent.AddChild("Static", "", SS_ETCHEDFRAME, MakeRect(240, 130, 380, 250));
        hLine = parent.AddChild("Static", "", SS_ETCHEDHORZ, MakeRect(240, 100, 380, 102));
        hHiddenGroup = parent.AddChild("Button", "Hidden group", BS_GROUPBOX,
                                       MakeRect(210, 260, 300, 290));
        ShowWindow(hHiddenButton, SW_HIDE);
        ShowWindow(hHiddenList, SW_HIDE);
        ShowWindow(hHiddenGroup, SW_HIDE);
        layout.Attach(parent.Handle());
        ASSERT_TRUE(layout.GetSizeGrip());
        parent.Settle();
    }

    // The background colour over the whole client area except the given
    // rectangles, which keep kUntouched.
    void PaintExpected(PixelImage& image, const std::vector<HWND>& opaque) const
    {
        image.Fill(kUntouched);
        image.FillRect(parent.ClientRect(), layout.GetBkColor());
        for (HWND h : opaque)
            image.FillRect(parent.ChildRect(h), kUntouched);
    }

    // What one erase paints into a fresh image of the client area's size.
    void EraseInto(PixelImage& image)
    {
        image.Fill(kUntouched);
        EXPECT_EQ(TRUE, layout.EraseBackground(image.DC()));
    }

    void ExpectSamePixels(const PixelImage& actual, const PixelImage& expected)
    {
        POINT first = {};
        const int nDiffer = actual.CountDifferences(expected, &first);
        EXPECT_EQ(0, nDiffer) << "first at (" << first.x << ", " << first.y << "): "
                              << DescribeColor(actual.PixelAt(first.x, first.y)) << ", expected "
                              << DescribeColor(expected.PixelAt(first.x, first.y));
    }

    TestParentWindow parent{ 400, 300 };
    CRateLayout layout;
    HWND hList = NULL, hButton = NULL, hHiddenButton = NULL, hHiddenList = NULL;
    HWND hGroup = NULL, hCheck = NULL, hFrame = NULL, hLine = NULL, hHiddenGroup = NULL;
};

bool AllPixelsAre(const PixelImage& image, const RECT& rc, COLORREF color)
{
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            if (image.PixelAt(x, y) != color)
                return false;
        }
    }
    return true;
}

TEST_F(BackgroundTest, FillsEverythingButVisibleOpaqueControls)
{
    PixelImage actual(400, 300), expected(400, 300);
    EraseInto(actual);
    // Hidden controls, the group box, the frame and the line all get the colour.
    PaintExpected(expected, { hList, hButton, hCheck, layout.GetSizeGrip() });
    ExpectSamePixels(actual, expected);
}

TEST_F(BackgroundTest, ControlShownOrHiddenSinceLastEraseFollowsItsNewState)
{
    ShowWindow(hHiddenButton, SW_SHOW);
    ShowWindow(hList, SW_HIDE);
    PixelImage actual(400, 300), expected(400, 300);
    EraseInto(actual);
    PaintExpected(expected, { hButton, hHiddenButton, hCheck, layout.GetSizeGrip() });
    ExpectSamePixels(actual, expected);
}

TEST_F(BackgroundTest, PaintsTheColourThatWasSet)
{
    layout.SetBkColor(kDarkRed);
    SetGripMode(layout, GripMode::Shown);
    PixelImage actual(400, 300), expected(400, 300);
    EraseInto(actual);
    PaintExpected(expected, { hList, hButton, hCheck, layout.GetSizeGrip() });
    ExpectSamePixels(actual, expected);
    EXPECT_EQ(kDarkRed, actual.PixelAt(100, 200));   // inside the group box
}

struct GripCase {
    GripMode modeBefore;
    bool bNonDefaultColour;
    bool bMaximized;
    bool bShown;
    GripMode modeAfter;
};

void PrintTo(const GripCase& c, std::ostream* os)
{
    *os << "mode " << static_cast<int>(c.modeBefore) << (c.bNonDefaultColour ? ", dark red" : ", default colour")
        << (c.bMaximized ? ", maximized" : ", normal");
}

class GripModeTest : public BackgroundTest, public testing::WithParamInterface<GripCase> {};

// The grip's state after an erase, and whether its corner was painted, follow
// the mode; the mode is applied again at every erase, whatever happened to
// the grip in between.
TEST_P(GripModeTest, GripAndItsCornerFollowTheMode)
{
    const GripCase& c = GetParam();
    HWND hGrip = layout.GetSizeGrip();
    if (c.bNonDefaultColour)
        layout.SetBkColor(kDarkRed);
    if (c.bMaximized) {
        ShowWindow(parent.Handle(), SW_MAXIMIZE);
        PumpMessages();
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof(wp);
        GetWindowPlacement(parent.Handle(), &wp);
        ASSERT_EQ(static_cast<UINT>(SW_SHOWMAXIMIZED), wp.showCmd);
    }
    SetGripMode(layout, c.modeBefore);
    const RECT rcClient = parent.ClientRect();

    for (int nErase = 0; nErase < 2; ++nErase) {
        SCOPED_TRACE(nErase == 0 ? "first erase" : "second erase, grip state flipped before");
        PixelImage image(rcClient.right, rcClient.bottom);
        EraseInto(image);
        EXPECT_EQ(c.bShown, IsWindowVisible(hGrip) != FALSE);
        EXPECT_EQ(c.modeAfter, GetGripMode(layout));
        const RECT rcGrip = parent.ChildRect(hGrip);
        EXPECT_EQ(!c.bShown, AllPixelsAre(image, rcGrip, layout.GetBkColor()));
        EXPECT_EQ(c.bShown, AllPixelsAre(image, rcGrip, kUntouched));
        ShowWindow(hGrip, c.bShown ? SW_HIDE : SW_SHOW);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GripModeTest, testing::Values(
    GripCase{ GripMode::Automatic, false, false, true, GripMode::Automatic },
    GripCase{ GripMode::Automatic, false, true, false, GripMode::Automatic },
    GripCase{ GripMode::Automatic, true, false, false, GripMode::Automatic },
    GripCase{ static_cast<GripMode>(3), false, false, true, GripMode::Automatic },
    GripCase{ static_cast<GripMode>(3), true, false, false, GripMode::Automatic },
    GripCase{ static_cast<GripMode>(3), false, true, false, GripMode::Automatic },
    GripCase{ static_cast<GripMode>(-1), false, false, true, GripMode::Automatic },
    GripCase{ GripMode::Hidden, false, false, false, GripMode::Hidden },
    GripCase{ GripMode::Hidden, true, true, false, GripMode::Hidden },
    GripCase{ GripMode::Shown, true, false, true, GripMode::Shown },
    GripCase{ GripMode::Shown, false, true, true, GripMode::Shown },
    GripCase{ GripMode::Shown, true, true, true, GripMode::Shown }));

TEST_F(BackgroundTest, ColourChangeHidesAnAutomaticGripAtTheNextErase)
{
    PixelImage image(400, 300);
    EraseInto(image);
    ASSERT_TRUE(IsWindowVisible(layout.GetSizeGrip()));
    layout.SetBkColor(kDarkRed);
    EXPECT_TRUE(IsWindowVisible(layout.GetSizeGrip())) << "setting the colour repaints nothing";
    EraseInto(image);
    EXPECT_FALSE(IsWindowVisible(layout.GetSizeGrip()));
    EXPECT_TRUE(AllPixelsAre(image, parent.ChildRect(layout.GetSizeGrip()), kDarkRed));
}

TEST_F(BackgroundTest, ErasesLeaveNoGdiObjectBehind)
{
    PixelImage image(400, 300);
    EraseInto(image);   // warm-up: first-use caches of the window system
    const int nBefore = CountGdiObjects();
    ASSERT_GT(nBefore, 0);
    HBRUSH hProbe = CreateSolidBrush(kDarkRed);
    ASSERT_EQ(nBefore + 1, CountGdiObjects()) << "the count must see one more brush";
    DeleteObject(hProbe);
    ASSERT_EQ(nBefore, CountGdiObjects());

    for (int i = 0; i < 20; ++i) {
        layout.SetBkColor(i % 2 ? kDarkRed : RGB(0, 0, i));
        layout.EraseBackground(image.DC());
    }
    EXPECT_EQ(nBefore, CountGdiObjects());
}

TEST(BackgroundUnattached, EraseOfAnEngineWithoutParentPaintsNothing)
{
    CRateLayout layout;
    PixelImage image(50, 50);
    image.Fill(kUntouched);
    EXPECT_EQ(TRUE, layout.EraseBackground(image.DC()));
    EXPECT_TRUE(AllPixelsAre(image, MakeRect(0, 0, 50, 50), kUntouched));
    layout.RefreshFrames();     // nothing to refresh, and nothing to crash on
}

// ---- Erases while controls change -----------------------------------------

// What an erase must paint, from the test's own list of opaque controls:
// those visible now are left out at their rectangles of now.
void PaintExpectedNow(PixelImage& image, const TestParentWindow& parent, COLORREF crBack,
                      const std::vector<HWND>& opaque)
{
    image.Fill(kUntouched);
    image.FillRect(parent.ClientRect(), crBack);
    for (HWND h : opaque) {
        if (IsWindow(h) && IsWindowVisible(h))
            image.FillRect(parent.ChildRect(h), kUntouched);
    }
}

TEST_F(BackgroundTest, ControlsCreatedOrDestroyedBetweenErasesAreSeen)
{
    PixelImage actual(400, 300), expected(400, 300);
    EraseInto(actual);
    HWND hNew = parent.AddChild("Button", "New", BS_PUSHBUTTON, MakeRect(250, 200, 350, 230));
    ASSERT_TRUE(hNew);
    DestroyWindow(hList);
    EraseInto(actual);
    PaintExpectedNow(expected, parent, layout.GetBkColor(),
                     { hList, hButton, hCheck, hNew, layout.GetSizeGrip() });
    ExpectSamePixels(actual, expected);
}

// Erases that the window system makes while a resize pass moves controls
// (it erases the parent after a child's move) are made here by a probe
// control that erases at each of its moves, into an image, and records
// what that erase should have painted at that moment.
class PassEraseTest : public BackgroundTest {
protected:
    struct Probe {
        PassEraseTest* pTest;
        WNDPROC pfnOld;
        std::vector<int> nDifferences;  // one per erase made at a move
        void (*pfnAfterErase)(PassEraseTest*);
    };

    void SetUp() override
    {
        BackgroundTest::SetUp();
        hFirstProbe = AddProbe(MakeRect(300, 60, 340, 80), firstProbe);
        hLastProbe = AddProbe(MakeRect(300, 200, 340, 220), lastProbe);
        const RateSet moveRight = { 1.0, 1.0, 0.0, 0.0 };
        const RateSet stay = { 0.0, 0.0, 0.0, 0.0 };
        layout.SetAnchor(hFirstProbe, &moveRight);
        layout.SetAnchor(hButton, &moveRight);
        layout.SetAnchor(hList, &stay);
        layout.SetAnchor(hLastProbe, &moveRight);
        parent.Settle();
        PixelImage firstPaint(400, 300);
        EraseInto(firstPaint);  // as the dialog's first paint does, before any pass
    }

    HWND AddProbe(const RECT& rc, Probe& probe)
    {
        HWND h = parent.AddChild("Static", "", SS_LEFT, rc);
        probe.pTest = this;
        probe.pfnAfterErase = NULL;
        SetPropA(h, "probe", &probe);
        probe.pfnOld = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ProbeProc)));
        return h;
    }

    static LRESULT CALLBACK ProbeProc(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Probe* probe = static_cast<Probe*>(GetPropA(h, "probe"));
        if (message == WM_WINDOWPOSCHANGED) {
            PassEraseTest* test = probe->pTest;
            PixelImage actual(400, 300), expected(400, 300);
            actual.Fill(kUntouched);
            test->layout.EraseBackground(actual.DC());
            PaintExpectedNow(expected, test->parent, test->layout.GetBkColor(), test->Opaque());
            probe->nDifferences.push_back(actual.CountDifferences(expected));
            if (probe->pfnAfterErase)
                probe->pfnAfterErase(test);
        }
        return CallWindowProcA(probe->pfnOld, h, message, wParam, lParam);
    }

    std::vector<HWND> Opaque() const
    {
        std::vector<HWND> opaque = { hList, hButton, hHiddenButton, hHiddenList, hCheck,
                                     layout.GetSizeGrip(), hFirstProbe, hLastProbe };
        opaque.insert(opaque.end(), created.begin(), created.end());
        return opaque;
    }

    // One pass at a new client width; true if both probes moved and erased.
    bool PassAtWidth(int cx)
    {
        firstProbe.nDifferences.clear();
        lastProbe.nDifferences.clear();
        if (!parent.SetClientSize(cx, 300))
            return false;
        layout.Resize();
        return !firstProbe.nDifferences.empty() && !lastProbe.nDifferences.empty();
    }

    static void ShowHiddenButtonAndHideList(PassEraseTest* test)
    {
        ShowWindow(test->hHiddenButton, SW_SHOW);
        ShowWindow(test->hList, SW_HIDE);
    }

    void TearDown() override
    {
        for (HWND h : { hFirstProbe, hLastProbe }) {
            if (!IsWindow(h))
                continue;
            Probe* probe = static_cast<Probe*>(GetPropA(h, "probe"));
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(probe->pfnOld));
            RemovePropA(h, "probe");
        }
    }

    Probe firstProbe = {};
    Probe lastProbe = {};
    HWND hFirstProbe = NULL, hLastProbe = NULL;
    std::vector<HWND> created;
};

// Between the first probe's erase and the last one's, the pass moves the
// button, and the first probe shows one control and hides another.
TEST_F(PassEraseTest, LaterErasesOfAPassSeeControlsMovedShownOrHiddenSinceTheFirst)
{
    firstProbe.pfnAfterErase = ShowHiddenButtonAndHideList;
    const RECT rcButtonBefore = parent.ChildRect(hButton);
    ASSERT_TRUE(PassAtWidth(420));
    ASSERT_NE(rcButtonBefore, parent.ChildRect(hButton)) << "the pass must move the button";
    EXPECT_EQ(std::vector<int>{ 0 }, firstProbe.nDifferences);
    EXPECT_EQ(std::vector<int>{ 0 }, lastProbe.nDifferences);
}

TEST_F(PassEraseTest, ControlsCreatedOrDestroyedBetweenPassesAreSeenByTheNextPass)
{
    ASSERT_TRUE(PassAtWidth(420));
    created.push_back(parent.AddChild("Button", "New", BS_PUSHBUTTON, MakeRect(20, 260, 120, 290)));
    created.push_back(parent.AddChild("ListBox", "", WS_BORDER, MakeRect(150, 180, 200, 290)));
    ASSERT_TRUE(created[0] && created[1]);
    DestroyWindow(hCheck);
    ASSERT_TRUE(PassAtWidth(440));
    EXPECT_EQ(std::vector<int>{ 0 }, firstProbe.nDifferences);
    EXPECT_EQ(std::vector<int>{ 0 }, lastProbe.nDifferences);
}

// The erases of the paint after a pass answer from what the pass saw, and
// still see what the application has changed since.
TEST_F(PassEraseTest, ErasesAfterAPassSeeControlsChangedSinceIt)
{
    ASSERT_TRUE(PassAtWidth(420));
    DestroyWindow(hCheck);
    ShowWindow(hHiddenButton, SW_SHOW);
    ShowWindow(hList, SW_HIDE);
    PixelImage actual(400, 300), expected(400, 300);
    EraseInto(actual);
    PaintExpectedNow(expected, parent, layout.GetBkColor(), Opaque());
    ExpectSamePixels(actual, expected);

    created.push_back(parent.AddChild("Button", "New", BS_PUSHBUTTON, MakeRect(20, 260, 120, 290)));
    ASSERT_TRUE(created[0]);
    EraseInto(actual);
    PaintExpectedNow(expected, parent, layout.GetBkColor(), Opaque());
    ExpectSamePixels(actual, expected);
}

TEST_F(PassEraseTest, RefreshAfterAPassInvalidatesTheFramesWhereTheyWent)
{
    const RateSet grow = { 0.0, 1.0, 0.0, 0.0 };
    const RateSet moveRight = { 1.0, 1.0, 0.0, 0.0 };
    layout.SetAnchor(hGroup, &grow);
    layout.SetAnchor(hFrame, &moveRight);
    const RECT rcFrameBefore = parent.ChildRect(hFrame);
    ASSERT_TRUE(PassAtWidth(430));
    ASSERT_NE(rcFrameBefore, parent.ChildRect(hFrame));
    ValidateRect(parent.Handle(), NULL);
    layout.RefreshFrames();
    EXPECT_TRUE(UpdateRegionIs(parent.Handle(),
                               { parent.ChildRect(hGroup), parent.ChildRect(hFrame),
                                 parent.ChildRect(hLine), parent.ChildRect(hHiddenGroup) }))
        << DescribeUpdateRegion(parent.Handle());
}

// Themed controls erase their parent's background under themselves, with
// their own context offset to the parent's coordinates.
void EraseThroughControlsContext(CRateLayout& layout, HWND hParent, HWND hCtrl, COLORREF crFirst)
{
    RECT rc;
    CRateLayout::GetChildRect(hParent, hCtrl, &rc);
    HDC hDC = GetDC(hCtrl);
    HBRUSH hFirst = CreateSolidBrush(crFirst);
    RECT rcClient = { 0, 0, rc.right - rc.left, rc.bottom - rc.top };
    FillRect(hDC, &rcClient, hFirst);
    DeleteObject(hFirst);
    POINT old;
    OffsetViewportOrgEx(hDC, -rc.left, -rc.top, &old);
    layout.EraseBackground(hDC);
    SetViewportOrgEx(hDC, old.x, old.y, NULL);
    ReleaseDC(hCtrl, hDC);
}

// The parent's erases are answered without painting while OpaqueInk paints.
WNDPROC s_pfnParent = NULL;

LRESULT CALLBACK EraseNothingProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ERASEBKGND)
        return TRUE;
    return CallWindowProcA(s_pfnParent, hWnd, message, wParam, lParam);
}

// Per pixel of hCtrl's client area: whether its own paint gives it the same
// colour on two different grounds.
std::vector<bool> OpaqueInk(HWND hParent, HWND hCtrl, int width, int height)
{
    s_pfnParent = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(EraseNothingProc)));
    PixelImage red(width, height), blue(width, height);
    red.Fill(RGB(255, 0, 0));
    blue.Fill(RGB(0, 0, 255));
    SendMessageA(hCtrl, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(red.DC()), PRF_CLIENT);
    SendMessageA(hCtrl, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(blue.DC()), PRF_CLIENT);
    SetWindowLongPtrA(hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_pfnParent));
    std::vector<bool> opaque(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            opaque[static_cast<size_t>(y) * width + x] = red.PixelAt(x, y) == blue.PixelAt(x, y);
    return opaque;
}

// A group box's own erase fills its inside but for the check box and for
// pixels of its lines that it paints opaque on any ground: filled, they
// would only flash before it paints them.
TEST_F(BackgroundTest, OpaqueControlsOwnEraseFillsNothingAndAGroupBoxsFillsAllButItsSolidLines)
{
    parent.Settle();
    EraseThroughControlsContext(layout, parent.Handle(), hButton, kUntouched);
    EraseThroughControlsContext(layout, parent.Handle(), hGroup, kUntouched);
    PixelImage screen(400, 300), expected(400, 300);
    ASSERT_TRUE(screen.CaptureFrom(parent.Handle()));

    const RECT rcButton = parent.ChildRect(hButton);
    EXPECT_TRUE(AllPixelsAre(screen, rcButton, kUntouched)) << "nothing painted under the button";
    const RECT rcGroup = parent.ChildRect(hGroup);
    const RECT rcCheck = parent.ChildRect(hCheck);
    const int width = rcGroup.right - rcGroup.left;
    const std::vector<bool> opaque =
        OpaqueInk(parent.Handle(), hGroup, width, rcGroup.bottom - rcGroup.top);
    int nWrong = 0, nLeftOut = 0;
    for (int y = rcGroup.top; y < rcGroup.bottom; ++y) {
        for (int x = rcGroup.left; x < rcGroup.right; ++x) {
            const POINT pt = { x, y };
            const COLORREF got = screen.PixelAt(x, y);
            if (PtInRect(&rcCheck, pt)) {
                nWrong += got != kUntouched;
            } else if (got == kUntouched) {
                ++nLeftOut;
                nWrong += !opaque[static_cast<size_t>(y - rcGroup.top) * width + x - rcGroup.left];
            } else {
                nWrong += got != layout.GetBkColor();
            }
        }
    }
    EXPECT_EQ(0, nWrong);
    EXPECT_GT(nLeftOut, 2 * (rcGroup.bottom - rcGroup.top)) << "the side and bottom lines stay out";
}

// ---- Frame refresh ---------------------------------------------------------

TEST_F(BackgroundTest, RefreshInvalidatesEveryFrameAndGroupBoxWithErase)
{
    layout.RefreshFrames();
    EXPECT_TRUE(UpdateRegionIs(parent.Handle(),
                               { parent.ChildRect(hGroup), parent.ChildRect(hFrame),
                                 parent.ChildRect(hLine), parent.ChildRect(hHiddenGroup) }))
        << DescribeUpdateRegion(parent.Handle());

    MessageRecorder recorder(parent.Handle());
    UpdateWindow(parent.Handle());
    EXPECT_EQ(1, recorder.Count(WM_ERASEBKGND));
}

TEST(FrameRefresh, DialogWithoutFramesGetsNothingInvalidated)
{
    TestParentWindow parent(300, 200);
    parent.AddChild("Button", "Push", BS_PUSHBUTTON, MakeRect(10, 10, 90, 40));
    parent.AddChild("ListBox", "", WS_BORDER, MakeRect(10, 50, 90, 150));
    parent.AddChild("Static", "Text", SS_LEFT, MakeRect(100, 10, 200, 30));
    CRateLayout layout;
    layout.Attach(parent.Handle());
    parent.Settle();
    layout.RefreshFrames();
    EXPECT_TRUE(UpdateRegionIs(parent.Handle(), {})) << DescribeUpdateRegion(parent.Handle());
}

}  // namespace
