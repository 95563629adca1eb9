// An empty report list view's header row shows the dialog's background, as
// it does without the engine: at the template size and after the dialog is
// grown in steps, with the list view stretched and moved and the controls
// beside it moved over what the header row showed before.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "dialog/plain_dialog_layout.h"
#include "kit/message_pump.h"
#include "kit/window_pixels.h"

namespace {

const UINT IDD_EMPTY_LIST = 500;
const int IDC_LIST = 1001, IDC_GROUP = 1002, IDC_BUTTON = 1003;

struct ListRun {
    bool bEngine;
    bool bMoveList;     // the list view moves as well as grows
};

INT_PTR CALLBACK Proc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    const ListRun* pRun = reinterpret_cast<const ListRun*>(lParam);
    if (!pRun->bEngine)
        return TRUE;
    if (CRateLayout* pLayout = AttachRateLayout(hDlg)) {
        pLayout->SetControlRule(IDC_LIST, pRun->bMoveList ? "0.2 1 0.2 1" : "SXY");
        pLayout->SetControlRule(IDC_GROUP, "X+SY");
        pLayout->SetControlRule(IDC_BUTTON, "X");
    }
    return TRUE;
}

void Settle()
{
    for (int i = 0; i < 6; ++i) {
        Sleep(10);
        PumpMessages();
    }
}

// Pixels of the header row, in the dialog's client area, that are not the
// background; the first one in *pFirst.
int ForeignPixelsInHeaderRow(HWND hDlg, COLORREF background, POINT* pFirst)
{
    HWND hList = GetDlgItem(hDlg, IDC_LIST);
    HWND hHeader = reinterpret_cast<HWND>(SendMessageA(hList, LVM_GETHEADER, 0, 0));
    RECT rcRow, rcClient;
    if (!hHeader || !IsWindowVisible(hHeader) || !GetClientRect(hList, &rcClient))
        return -1;
    GetWindowRect(hHeader, &rcRow);
    MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rcRow), 2);
    MapWindowPoints(hList, hDlg, reinterpret_cast<POINT*>(&rcClient), 2);
    IntersectRect(&rcRow, &rcRow, &rcClient);
    RECT rcDlg;
    GetClientRect(hDlg, &rcDlg);
    PixelImage shot(rcDlg.right, rcDlg.bottom);
    if (!shot.CaptureFrom(hDlg))
        return -1;
    int n = 0;
    for (int y = rcRow.top; y < rcRow.bottom; ++y)
        for (int x = rcRow.left; x < rcRow.right; ++x)
            if (shot.PixelAt(x, y) != background && n++ == 0)
                *pFirst = POINT{ x, y };
    return n;
}

TEST(EmptyHeaderRow, ShowsTheBackgroundAtEverySizeWithAndWithoutTheEngine)
{
    struct Case {
        const char* pszName;
        ListRun run;
    } const cases[] = {
        { "without the engine", { false, false } },
        { "engine, list view grown", { true, false } },
        { "engine, list view moved and grown", { true, true } },
    };
    for (const Case& c : cases) {
        HWND hDlg = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_EMPTY_LIST),
                                       NULL, Proc, reinterpret_cast<LPARAM>(&c.run));
        ASSERT_TRUE(hDlg) << c.pszName;
        SetWindowPos(hDlg, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE);
        ShowWindow(hDlg, SW_SHOW);
        Settle();
        const COLORREF background = GetSysColor(COLOR_BTNFACE);
        RECT rcStart;
        GetWindowRect(hDlg, &rcStart);
        // Each step moves the group box and the button across where the
        // header row was a step before.
        for (int step = 0; step <= 4; ++step) {
            const int grow = 40 * step;
            SetWindowPos(hDlg, NULL, 0, 0, rcStart.right - rcStart.left + grow,
                         rcStart.bottom - rcStart.top + grow / 2, SWP_NOMOVE | SWP_NOZORDER);
            Settle();
            POINT first = { 0, 0 };
            const int n = ForeignPixelsInHeaderRow(hDlg, background, &first);
            EXPECT_EQ(0, n) << c.pszName << ", grown by " << grow << ": first at (" << first.x
                            << ", " << first.y << ")";
        }
        DestroyWindow(hDlg);
    }
}

}  // namespace
