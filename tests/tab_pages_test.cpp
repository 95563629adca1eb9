// Tab pages, as the README builds them: child dialogs with engines of their
// own inside a dialog that lays the pages out by their handles. Compared with
// the same page without an engine: its hit test, and the tab texture that a
// themed page paints.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

#include "dialog/plain_dialog_layout.h"
#include "kit/engine_fixture.h"
#include "kit/window_pixels.h"
#include "tab_pages_ids.h"

#include "readme_snippets/tab_pages.h"

namespace {

const COLORREF kDarkRed = RGB(128, 0, 0);

HWND g_hPages[2];

INT_PTR CALLBACK HostProc(HWND hDlg, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    if (CRateLayout* pLayout = AttachRateLayout(hDlg)) {
        pLayout->SetControlRule(IDOK, "XY");
        AddTabPages(hDlg, *pLayout, g_hPages);
    }
    return TRUE;
}

// The tab's texture on (lParam 1) or off. Wine reports it on for a page
// made from a template that never asked, so the flat page turns it off.
void SetTexture(HWND hPage, LPARAM bTextured)
{
    EnableThemeDialogTexture(hPage, bTextured ? ETDT_ENABLETAB : ETDT_DISABLE);
}

// The page without Tensilo, with or without the tab's texture (lParam).
INT_PTR CALLBACK BarePageProc(HWND hPage, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        SetTexture(hPage, lParam);
    return message == WM_INITDIALOG;
}

// An engine of its own, coloured, with or without the texture (lParam).
INT_PTR CALLBACK ColouredPageProc(HWND hPage, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    SetTexture(hPage, lParam);
    if (CRateLayout* pLayout = AttachRateLayout(hPage))
        pLayout->SetBkColor(kDarkRed);
    return TRUE;
}

void Show(HWND hWnd)
{
    ShowWindow(hWnd, SW_SHOW);
    RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
}

LRESULT HitAt(HWND hWnd, POINT ptClient)
{
    ClientToScreen(hWnd, &ptClient);
    return SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptClient.x, ptClient.y));
}

class TabPages : public testing::Test {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX classes = { sizeof(classes), ICC_TAB_CLASSES };
        InitCommonControlsEx(&classes);
        m_hDlg = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_TAB_HOST), NULL,
                                    HostProc, 0);
        ASSERT_TRUE(m_hDlg);
        ASSERT_TRUE(g_hPages[0] && g_hPages[1]);
        SetWindowPos(m_hDlg, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE);
        Show(m_hDlg);
    }
    void TearDown() override
    {
        if (m_hDlg)
            DestroyWindow(m_hDlg);
    }

    // A point of the page that no control covers.
    POINT EmptyPointOf(HWND hPage) const
    {
        RECT rc = {};
        GetClientRect(hPage, &rc);
        POINT pt = { 4, rc.bottom - 4 };
        return pt;
    }

    HWND m_hDlg = NULL;
};

// The page answers its empty area as the same page without Tensilo does,
// so a drag there does not tear it loose; the dialog's own empty area still
// drags the dialog.
TEST_F(TabPages, APageIsNotDraggedByItsEmptyAreaWhileTheDialogIs)
{
    HWND hPage = g_hPages[0];
    ASSERT_TRUE(CRateLayout::FromWindow(hPage));
    ASSERT_EQ(hPage, ChildWindowFromPoint(hPage, EmptyPointOf(hPage)));
    HWND hBare = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_PAGE_FILES),
                                    m_hDlg, BarePageProc, 1);
    ASSERT_TRUE(hBare);
    EXPECT_EQ(HitAt(hBare, EmptyPointOf(hBare)), HitAt(hPage, EmptyPointOf(hPage)));
    EXPECT_EQ(HTCLIENT, HitAt(hPage, EmptyPointOf(hPage)));

    RECT rcClient = {};
    GetClientRect(m_hDlg, &rcClient);
    const POINT ptDialog = { 4, rcClient.bottom - 4 };
    ASSERT_EQ(m_hDlg, ChildWindowFromPoint(m_hDlg, ptDialog));
    EXPECT_EQ(HTCAPTION, HitAt(m_hDlg, ptDialog));
    DestroyWindow(hBare);
}

// The pages follow the dialog's rule, given by their handles, hidden ones
// too, and each lays out its own controls by its own rules.
TEST_F(TabPages, PagesFollowTheDialogAndLayOutTheirControls)
{
    RECT rcPage[2], rcApply[2], rcList[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(CRateLayout::GetChildRect(m_hDlg, g_hPages[i], &rcPage[i]));
        ASSERT_TRUE(CRateLayout::GetChildRect(g_hPages[i], GetDlgItem(g_hPages[i], IDC_PAGE_APPLY),
                                              &rcApply[i]));
        ASSERT_TRUE(CRateLayout::GetChildRect(g_hPages[i], GetDlgItem(g_hPages[i], IDC_PAGE_LIST),
                                              &rcList[i]));
    }
    EXPECT_EQ(rcPage[0], rcPage[1]);
    RECT rcWindow = {};
    GetWindowRect(m_hDlg, &rcWindow);
    SetWindowPos(m_hDlg, NULL, 0, 0, rcWindow.right - rcWindow.left + 40,
                 rcWindow.bottom - rcWindow.top + 30, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    for (int i = 0; i < 2; ++i) {
        RECT rc = {};
        ASSERT_TRUE(CRateLayout::GetChildRect(m_hDlg, g_hPages[i], &rc));
        EXPECT_EQ(Offset(rcPage[i], 0, 40, 0, 30), rc) << "page " << i;
        ASSERT_TRUE(CRateLayout::GetChildRect(g_hPages[i], GetDlgItem(g_hPages[i], IDC_PAGE_APPLY), &rc));
        EXPECT_EQ(Offset(rcApply[i], 40, 40, 30, 30), rc) << "page " << i;
        ASSERT_TRUE(CRateLayout::GetChildRect(g_hPages[i], GetDlgItem(g_hPages[i], IDC_PAGE_LIST), &rc));
        EXPECT_EQ(Offset(rcList[i], 0, 40, 0, 30), rc) << "page " << i;
    }
    EXPECT_EQ(TRUE, IsWindowVisible(g_hPages[0]));
    EXPECT_EQ(FALSE, IsWindowVisible(g_hPages[1]));
}

// A page with the tab's texture shows it, pixel for pixel as the page
// without Tensilo does, though its engine has a colour of its own; without
// the texture the engine's colour shows, so the comparison can tell.
TEST(TabPageTexture, IsKeptUnderTheEnginesColour)
{
    for (LPARAM bTextured : { 1, 0 }) {
        SCOPED_TRACE(bTextured ? "textured" : "flat");
        TestParentWindow parent(760, 220);     // room for two pages side by side
        HWND hOurs = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_PAGE_OPTIONS),
                                        parent.Handle(), ColouredPageProc, bTextured);
        HWND hBare = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_PAGE_OPTIONS),
                                        parent.Handle(), BarePageProc, bTextured);
        ASSERT_TRUE(hOurs && hBare);
        RECT rc = {};
        GetWindowRect(hOurs, &rc);
        const int cx = rc.right - rc.left, cy = rc.bottom - rc.top;
        SetWindowPos(hOurs, NULL, 10, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        SetWindowPos(hBare, NULL, 20 + cx, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        Show(hOurs);
        Show(hBare);
        PixelImage ours(cx, cy), bare(cx, cy);
        ASSERT_TRUE(ours.CaptureFrom(hOurs));
        ASSERT_TRUE(bare.CaptureFrom(hBare));
        POINT ptFirst = {};
        const int nDifferent = ours.CountDifferences(bare, &ptFirst);
        const POINT ptEmpty = { 4, cy - 4 };
        if (bTextured) {
            EXPECT_EQ(0, nDifferent) << "first at " << ptFirst.x << ", " << ptFirst.y << ": "
                                     << DescribeColor(ours.PixelAt(ptFirst.x, ptFirst.y)) << " for "
                                     << DescribeColor(bare.PixelAt(ptFirst.x, ptFirst.y));
        } else {
            EXPECT_EQ(kDarkRed, ours.PixelAt(ptEmpty.x, ptEmpty.y));
            EXPECT_NE(kDarkRed, bare.PixelAt(ptEmpty.x, ptEmpty.y));
        }
    }
}

INT_PTR CALLBACK ColouredDialogProc(HWND hDlg, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    if (CRateLayout* pLayout = AttachRateLayout(hDlg))
        pLayout->SetBkColor(kDarkRed);
    return TRUE;
}

// With the theme library loaded, a top-level dialog that never asked for the
// texture shows the engine's colour (wine reports the texture on for it).
TEST(TabPageTexture, ATopLevelDialogShowsTheEnginesColour)
{
    ASSERT_TRUE(GetModuleHandleA("uxtheme.dll"));
    HWND hDlg = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_TAB_HOST), NULL,
                                   ColouredDialogProc, 0);
    ASSERT_TRUE(hDlg);
    SetWindowPos(hDlg, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE);
    Show(hDlg);
    RECT rc = {};
    GetClientRect(hDlg, &rc);
    PixelImage image(rc.right, rc.bottom);
    ASSERT_TRUE(image.CaptureFrom(hDlg));
    EXPECT_EQ(kDarkRed, image.PixelAt(4, rc.bottom - 4));
    DestroyWindow(hDlg);
}

}  // namespace
