// What an erase costs in window calls on a dialog of many controls, counted
// through the bench's counter on this program's own user32 imports: an erase
// during a pass reads only the controls its clip reaches, and one outside a
// pass lists the children once. Each erase is also checked pixel by pixel.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "bench/window_call_counter.h"
#include "engine/rate_layout.h"
#include "kit/engine_fixture.h"
#include "kit/window_pixels.h"

namespace {

const COLORREF kUntouched = RGB(255, 0, 255);
const int kClientWidth = 800, kClientHeight = 600;
const int kColumns = 20, kRows = 20;   // 400 buttons, 40 x 30 pixels apart

// What an erase clipped to rcClip paints: the background there, but under
// the visible buttons.
int CountWrongPixels(const PixelImage& image, const RECT& rcClip, COLORREF crBack,
                     const TestParentWindow& parent, const std::vector<HWND>& buttons)
{
    PixelImage expected(kClientWidth, kClientHeight);
    expected.Fill(kUntouched);
    expected.FillRect(rcClip, crBack);
    for (HWND h : buttons) {
        RECT rc = parent.ChildRect(h), rcCommon;
        if (IntersectRect(&rcCommon, &rc, &rcClip))
            expected.FillRect(rcCommon, kUntouched);
    }
    return image.CountDifferences(expected);
}

class EraseCostTest : public testing::Test {
public:
    static void SetUpTestSuite() { s_bCounting = WindowCallCounter::Install(); }

    void SetUp() override
    {
        ASSERT_TRUE(s_bCounting);
        for (int i = 0; i < kColumns * kRows; ++i) {
            const int x = 10 + i % kColumns * 39, y = 10 + i / kColumns * 29;
            buttons.push_back(parent.AddChild("Button", "", BS_PUSHBUTTON, MakeRect(x, y, x + 30, y + 20)));
            ASSERT_TRUE(buttons.back());
        }
        layout.Attach(parent.Handle());
        const RateSet moveRight = { 1.0, 1.0, 0.0, 0.0 };
        for (HWND h : buttons)
            ASSERT_TRUE(layout.SetAnchor(h, &moveRight));
        parent.Settle();
        PixelImage first(kClientWidth, kClientHeight);
        layout.EraseBackground(first.DC());    // as the dialog's first paint does
    }

    // One erase into a fresh image clipped to rcClip; the calls it made.
    long EraseClipped(PixelImage& image, const RECT& rcClip)
    {
        image.Fill(kUntouched);
        HRGN hClip = CreateRectRgnIndirect(&rcClip);
        SelectClipRgn(image.DC(), hClip);
        DeleteObject(hClip);
        const long nBefore = WindowCallCounter::Total();
        layout.EraseBackground(image.DC());
        const long nCalls = WindowCallCounter::Total() - nBefore;
        SelectClipRgn(image.DC(), NULL);
        return nCalls;
    }

    static bool s_bCounting;
    TestParentWindow parent{ kClientWidth, kClientHeight };
    CRateLayout layout;
    std::vector<HWND> buttons;
};

bool EraseCostTest::s_bCounting = false;

// The window system erases the parent while a pass moves its controls; here
// the last button does so at its move, twice, through a clip of a few
// buttons' size. The first erase of a pass lists the children for it.
EraseCostTest* s_pTest = NULL;
WNDPROC s_pfnButton = NULL;
std::vector<long> s_calls;
std::vector<int> s_wrong;
const RECT kClip = { 100, 100, 200, 160 };

LRESULT CALLBACK ErasingWhenMoved(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_WINDOWPOSCHANGED && s_pTest) {
        EraseCostTest* test = s_pTest;
        s_pTest = NULL;
        PixelImage image(kClientWidth, kClientHeight);
        test->EraseClipped(image, kClip);   // the pass's first erase lists the children
        s_calls.push_back(test->EraseClipped(image, kClip));
        s_wrong.push_back(CountWrongPixels(image, kClip, test->layout.GetBkColor(), test->parent,
                                           test->buttons));
    }
    return CallWindowProcA(s_pfnButton, h, message, wParam, lParam);
}

TEST_F(EraseCostTest, AnEraseDuringAPassReadsOnlyTheControlsItsClipReaches)
{
    HWND hLast = buttons.back();
    s_pfnButton = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hLast, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ErasingWhenMoved)));
    s_calls.clear();
    s_wrong.clear();
    for (int cx : { kClientWidth + 7, kClientWidth + 19 }) {
        ASSERT_TRUE(parent.SetClientSize(cx, kClientHeight));
        PixelImage image(kClientWidth, kClientHeight);
        EraseClipped(image, kClip);     // the erase before the pass
        s_pTest = this;
        layout.Resize();
        ASSERT_EQ(NULL, s_pTest) << "the last button must have moved";
    }
    SetWindowLongPtrA(hLast, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(s_pfnButton));
    ASSERT_EQ(2u, s_calls.size());
    for (size_t i = 0; i < s_calls.size(); ++i) {
        EXPECT_EQ(0, s_wrong[i]) << "erase " << i;
        // A dozen buttons meet the clip, each read twice, plus the erase's
        // own dozen calls; a walk of the 401 children makes over 400.
        EXPECT_LT(s_calls[i], 80) << "erase " << i;
    }
}

TEST_F(EraseCostTest, AnEraseOutsideAPassListsTheChildrenOnce)
{
    ASSERT_TRUE(parent.SetClientSize(kClientWidth + 11, kClientHeight));
    layout.Resize();
    layout.RefreshFrames();     // the resize is over: nothing kept
    PixelImage image(kClientWidth, kClientHeight);
    const long nCalls = EraseClipped(image, kClip);
    EXPECT_EQ(0, CountWrongPixels(image, kClip, layout.GetBkColor(), parent, buttons));
    const long nChildren = static_cast<long>(buttons.size()) + 1;   // and the grip
    EXPECT_GE(nCalls, nChildren) << "the children must be listed";
    EXPECT_LT(nCalls, 3 * nChildren) << "a step of the listing and a rectangle per child";
}

}  // namespace
