// AttachRateLayout on plain Win32 dialogs run with DialogBoxParam: one call
// in WM_INITDIALOG gives the resize pass and the erase, and everything goes
// with the dialog (the frame refresh on the route's own timer and the drag
// by the client area, which every host gives alike, are route_hosts_test's).
// Each test runs a script inside the dialog's modal loop.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <thread>

#include "dialog/plain_dialog_layout.h"
#include "kit/engine_fixture.h"
#include "kit/gdi_object_count.h"
#include "kit/real_dialogs.h"
#include "kit/window_pixels.h"

namespace {

const COLORREF kDarkRed = RGB(128, 0, 0);
// The script starts from the modal loop; the loop would show the dialog
// only once its queue is empty, so the script shows it first.
const UINT_PTR kScriptTimer = 2;

// One modal run of a real dialog whose procedure calls AttachRateLayout.
struct PlainRun {
    const RealDialog* pDialog;
    std::function<void(HWND, CRateLayout&)> script;
    CRateLayout* pLayout = NULL;
    LONG_PTR procBeforeAttach = 0;
    LONG_PTR procAtNcDestroy = 0;
};

INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    PlainRun* pRun = reinterpret_cast<PlainRun*>(GetWindowLongPtrA(hDlg, DWLP_USER));
    switch (message) {
    case WM_INITDIALOG:
        pRun = reinterpret_cast<PlainRun*>(lParam);
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        FillRealDialog(hDlg);
        pRun->procBeforeAttach = GetWindowLongPtrA(hDlg, GWLP_WNDPROC);
        pRun->pLayout = AttachRateLayout(hDlg);
        if (pRun->pLayout)
            ApplyRuleTable(*pRun->pLayout, *pRun->pDialog);
        SetTimer(hDlg, kScriptTimer, 1, NULL);
        return TRUE;
    case WM_TIMER:
        if (wParam != kScriptTimer)
            return TRUE;
        KillTimer(hDlg, kScriptTimer);
        ShowWindow(hDlg, SW_SHOWNORMAL);
        UpdateWindow(hDlg);
        if (pRun->pLayout && pRun->script)
            pRun->script(hDlg, *pRun->pLayout);
        EndDialog(hDlg, IDOK);
        return TRUE;
    case WM_NCDESTROY:
        if (pRun)
            pRun->procAtNcDestroy = GetWindowLongPtrA(hDlg, GWLP_WNDPROC);
        return FALSE;
    default:
        return FALSE;
    }
}

void RunPlainDialog(PlainRun& run)
{
    INITCOMMONCONTROLSEX classes = { sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES };
    InitCommonControlsEx(&classes);
    const INT_PTR result = DialogBoxParamA(GetModuleHandleA(NULL),
                                           MAKEINTRESOURCEA(run.pDialog->nTemplate), NULL,
                                           PlainProc, reinterpret_cast<LPARAM>(&run));
    EXPECT_EQ(IDOK, result);
    ASSERT_TRUE(run.pLayout) << "AttachRateLayout refused the dialog";
}

void PumpFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    do {
        Sleep(5);
        PumpMessages();
    } while (GetTickCount() - start < ms);
}

RECT ItemRect(HWND hDlg, int nID)
{
    RECT rc = {};
    CRateLayout::GetChildRect(hDlg, GetDlgItem(hDlg, nID), &rc);
    return rc;
}

// What shows against a complete repaint of the same dialog: 0 when nothing
// is stale.
int StalePixels(HWND hDlg)
{
    PumpFor(60);
    const SIZE size = ClientSize(hDlg);
    PixelImage painted(size.cx, size.cy);
    if (!painted.CaptureFrom(hDlg))
        return -1;
    RedrawWindow(hDlg, NULL, NULL, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(60);
    PixelImage repainted(size.cx, size.cy);
    if (!repainted.CaptureFrom(hDlg))
        return -1;
    return painted.CountDifferences(repainted);
}

TEST(PlainDialogLayout, RefusesWhatItCannotSubclass)
{
    EXPECT_EQ(NULL, AttachRateLayout(NULL));

    TestParentWindow gone(100, 100);
    HWND hGone = gone.AddChild("Button", "x", BS_PUSHBUTTON, MakeRect(0, 0, 10, 10));
    DestroyWindow(hGone);
    EXPECT_EQ(NULL, AttachRateLayout(hGone));

    HWND hForeign = NULL;
    HANDLE hCreated = CreateEventA(NULL, TRUE, FALSE, NULL);
    HANDLE hDone = CreateEventA(NULL, TRUE, FALSE, NULL);
    std::thread other([&] {
        hForeign = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
        SetEvent(hCreated);
        WaitForSingleObject(hDone, 5000);
        DestroyWindow(hForeign);
    });
    WaitForSingleObject(hCreated, 5000);
    ASSERT_TRUE(hForeign);
    EXPECT_EQ(NULL, AttachRateLayout(hForeign)) << "a window of another thread";
    SetEvent(hDone);
    other.join();
    CloseHandle(hCreated);
    CloseHandle(hDone);
}

// One call lays the dialog out: the grip in the corner and first in
// z-order, a second call gives the same engine, and WM_SIZE moves the
// controls by their rates.
TEST(PlainDialogLayout, OneCallInInitDialogLaysTheDialogOut)
{
    PlainRun run;
    run.pDialog = &kPageSetupDialog;
    run.script = [](HWND hDlg, CRateLayout& layout) {
        EXPECT_EQ(&layout, AttachRateLayout(hDlg)) << "attached once";
        EXPECT_EQ(hDlg, layout.GetParentWindow());
        HWND hGrip = layout.GetSizeGrip();
        ASSERT_TRUE(hGrip);
        EXPECT_EQ(hGrip, GetWindow(hDlg, GW_CHILD)) << "the grip lies above every control";
        RECT rcGrip, rcClient;
        CRateLayout::GetChildRect(hDlg, hGrip, &rcGrip);
        GetClientRect(hDlg, &rcClient);
        EXPECT_EQ(rcClient.right, rcGrip.right);
        EXPECT_EQ(rcClient.bottom, rcGrip.bottom);

        const RECT rcOk = ItemRect(hDlg, IDOK);
        const RECT rcPaper = ItemRect(hDlg, IDC_PS_PAPER);
        const SIZE before = ClientSize(hDlg);
        ResizeWindowBy(hDlg, 121, 81);
        const SIZE after = ClientSize(hDlg);
        const int dx = after.cx - before.cx;
        const int dy = after.cy - before.cy;
        ASSERT_EQ(121, dx);
        RECT rcExpected = rcOk;
        OffsetRect(&rcExpected, dx, dy);
        EXPECT_EQ(rcExpected, ItemRect(hDlg, IDOK));
        rcExpected = rcPaper;
        rcExpected.right += dx / 2;
        EXPECT_EQ(rcExpected, ItemRect(hDlg, IDC_PS_PAPER));
        CRateLayout::GetChildRect(hDlg, hGrip, &rcGrip);
        EXPECT_EQ(after.cx, rcGrip.right);
        EXPECT_EQ(after.cy, rcGrip.bottom);
    };
    RunPlainDialog(run);
}

// A control that reaches into the corner lies below the grip: the grip is
// what a press in the corner finds.
TEST(PlainDialogLayout, AControlInTheCornerLeavesTheGripOnTop)
{
    PlainRun run;
    run.pDialog = &kFindReplaceDialog;
    run.script = [](HWND hDlg, CRateLayout& layout) {
        HWND hGrip = layout.GetSizeGrip();
        RECT rcGrip;
        CRateLayout::GetChildRect(hDlg, hGrip, &rcGrip);
        HWND hStatus = GetDlgItem(hDlg, IDC_FR_STATUS);
        RECT rcClient;
        GetClientRect(hDlg, &rcClient);
        MoveWindow(hStatus, 0, rcGrip.top - 2, rcClient.right, rcClient.bottom - rcGrip.top + 2,
                   TRUE);
        const POINT ptGrip = { (rcGrip.left + rcGrip.right) / 2, (rcGrip.top + rcGrip.bottom) / 2 };
        EXPECT_EQ(hGrip, ChildWindowFromPointEx(hDlg, ptGrip, CWP_SKIPINVISIBLE));
    };
    RunPlainDialog(run);
}

// The engine paints the background in its colour.
TEST(PlainDialogLayout, EngineErasesTheBackground)
{
    PlainRun run;
    run.pDialog = &kFindReplaceDialog;
    run.script = [](HWND hDlg, CRateLayout& layout) {
        POINT pt;
        ASSERT_TRUE(FindUncoveredClientPoint(hDlg, &pt));
        PumpFor(40);
        PixelImage before(ClientSize(hDlg).cx, ClientSize(hDlg).cy);
        ASSERT_TRUE(before.CaptureFrom(hDlg));
        EXPECT_EQ(GetSysColor(COLOR_BTNFACE), before.PixelAt(pt.x, pt.y));

        layout.SetBkColor(kDarkRed);
        RedrawWindow(hDlg, NULL, NULL,
                     RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpFor(40);
        PixelImage after(ClientSize(hDlg).cx, ClientSize(hDlg).cy);
        ASSERT_TRUE(after.CaptureFrom(hDlg));
        EXPECT_EQ(kDarkRed, after.PixelAt(pt.x, pt.y)) << DescribeColor(after.PixelAt(pt.x, pt.y));
        EXPECT_FALSE(IsWindowVisible(layout.GetSizeGrip())) << "no grip on a coloured background";
    };
    RunPlainDialog(run);
}

// The whole way through the helper: a drag of the frame in small steps
// with painting between them lays the dialog out and leaves nothing stale.
class PlainDialogEndToEnd : public testing::TestWithParam<const RealDialog*> {};

TEST_P(PlainDialogEndToEnd, DraggedFrameIsLaidOutAndLeftClean)
{
    PlainRun run;
    run.pDialog = GetParam();
    run.script = [](HWND hDlg, CRateLayout& layout) {
        PumpFor(40);
        const RECT rcCancel = ItemRect(hDlg, IDCANCEL);
        const ControlAnchor* pCancel = layout.FindAnchor(GetDlgItem(hDlg, IDCANCEL));
        ASSERT_TRUE(pCancel);
        const SIZE home = ClientSize(hDlg);
        const SIZE legs[] = { { 150, 90 }, { 20, 110 }, { 150, 0 }, { 0, 0 } };
        for (const SIZE& leg : legs) {
            for (int i = 0; i < 8; ++i) {
                const SIZE now = ClientSize(hDlg);
                const int dx = (home.cx + leg.cx - now.cx) / (8 - i);
                const int dy = (home.cy + leg.cy - now.cy) / (8 - i);
                ResizeWindowBy(hDlg, dx, dy);
                PumpMessages();
            }
            const SIZE size = ClientSize(hDlg);
            ASSERT_EQ(home.cx + leg.cx, size.cx);
            RECT rcExpected = rcCancel;
            OffsetRect(&rcExpected, leg.cx, 0);
            if (pCancel->rates.rateTop == 1)
                OffsetRect(&rcExpected, 0, size.cy - home.cy);
            EXPECT_EQ(rcExpected, ItemRect(hDlg, IDCANCEL));
            EXPECT_EQ(0, StalePixels(hDlg)) << "at " << size.cx << " x " << size.cy;
        }
    };
    RunPlainDialog(run);
}

INSTANTIATE_TEST_SUITE_P(RealDialogs, PlainDialogEndToEnd,
                         testing::Values(&kFindReplaceDialog, &kPageSetupDialog),
                         [](const testing::TestParamInfo<const RealDialog*>& info) {
                             return std::string(info.param->pszName);
                         });

// The dialog goes back to its own procedure before it is gone, and its
// engine, regions and timer go with it.
TEST(PlainDialogLayout, EverythingGoesWithTheDialog)
{
    auto runOnce = [] {
        PlainRun run;
        run.pDialog = &kFindReplaceDialog;
        run.script = [](HWND hDlg, CRateLayout&) {
            ResizeWindowBy(hDlg, 30, 20);
            PumpFor(30);
        };
        RunPlainDialog(run);
        EXPECT_EQ(run.procBeforeAttach, run.procAtNcDestroy);
    };
    runOnce();    // warm-up: classes, fonts and caches; the second run
    runOnce();    // still caches one object of the window system's
    const int nBefore = CountGdiObjects();
    ASSERT_GE(nBefore, 0);
    for (int i = 0; i < 5; ++i)
        runOnce();
    EXPECT_EQ(nBefore, CountGdiObjects());
}

}  // namespace
