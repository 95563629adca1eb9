// The engine's background erase and frame refresh, on real windows: erases
// are painted into an image and compared pixel by pixel with what the
// test's own knowledge of the controls expects.
#include <gtest/gtest.h>

#include "engine/rate_layout.h"
#include "support/engine_fixture.h"
#include "support/gdi_object_count.h"
#include "support/window_pixels.h"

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
    layout.SetGripMode(SW_SHOW);
    PixelImage actual(400, 300), expected(400, 300);
    EraseInto(actual);
    PaintExpected(expected, { hList, hButton, hCheck, layout.GetSizeGrip() });
    ExpectSamePixels(actual, expected);
    EXPECT_EQ(kDarkRed, actual.PixelAt(100, 200));   // inside the group box
}

struct GripCase {
    int nModeBefore;
    bool bNonDefaultColour;
    bool bMaximized;
    bool bShown;
    int nModeAfter;
};

void PrintTo(const GripCase& c, std::ostream* os)
{
    *os << "mode " << c.nModeBefore << (c.bNonDefaultColour ? ", dark red" : ", default colour")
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
    layout.SetGripMode(c.nModeBefore);
    const RECT rcClient = parent.ClientRect();

    for (int nErase = 0; nErase < 2; ++nErase) {
        SCOPED_TRACE(nErase == 0 ? "first erase" : "second erase, grip state flipped before");
        PixelImage image(rcClient.right, rcClient.bottom);
        EraseInto(image);
        EXPECT_EQ(c.bShown, IsWindowVisible(hGrip) != FALSE);
        EXPECT_EQ(c.nModeAfter, layout.GetGripMode());
        const RECT rcGrip = parent.ChildRect(hGrip);
        EXPECT_EQ(!c.bShown, AllPixelsAre(image, rcGrip, layout.GetBkColor()));
        EXPECT_EQ(c.bShown, AllPixelsAre(image, rcGrip, kUntouched));
        ShowWindow(hGrip, c.bShown ? SW_HIDE : SW_SHOW);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, GripModeTest, testing::Values(
    GripCase{ SW_SHOWDEFAULT, false, false, true, SW_SHOWDEFAULT },
    GripCase{ SW_SHOWDEFAULT, false, true, false, SW_SHOWDEFAULT },
    GripCase{ SW_SHOWDEFAULT, true, false, false, SW_SHOWDEFAULT },
    GripCase{ 3, false, false, true, SW_SHOWDEFAULT },
    GripCase{ 3, true, false, false, SW_SHOWDEFAULT },
    GripCase{ 3, false, true, false, SW_SHOWDEFAULT },
    GripCase{ -1, false, false, true, SW_SHOWDEFAULT },
    GripCase{ SW_HIDE, false, false, false, SW_HIDE },
    GripCase{ SW_HIDE, true, true, false, SW_HIDE },
    GripCase{ SW_SHOW, true, false, true, SW_SHOW },
    GripCase{ SW_SHOW, false, true, true, SW_SHOW },
    GripCase{ SW_SHOW, true, true, true, SW_SHOW }));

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
