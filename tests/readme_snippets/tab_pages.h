// A tab control with pages: each page is a child dialog with an engine of
// its own, and the page itself follows the dialog's rules, given by its
// handle (a page made with CreateDialog has no id).
#include <windows.h>
#include <commctrl.h>
#include <uxtheme.h>

#include "dialog/plain_dialog_layout.h"

INT_PTR CALLBACK PageProc(HWND hPage, UINT message, WPARAM, LPARAM)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    // The tab's body as the page's background: the engine paints over none of it.
    EnableThemeDialogTexture(hPage, ETDT_ENABLETAB);
    if (CRateLayout* pLayout = AttachRateLayout(hPage)) {
        pLayout->SetControlRule(IDC_PAGE_LIST, "SXY");
        pLayout->SetControlRule(IDC_PAGE_APPLY, "XY");
    }
    return TRUE;
}

// From the dialog's WM_INITDIALOG, with the engine AttachRateLayout gave it.
void AddTabPages(HWND hDlg, CRateLayout& layout, HWND hPages[2])
{
    HWND hTabs = GetDlgItem(hDlg, IDC_TABS);
    layout.SetControlRule(IDC_TABS, "SXY");
    RECT rc;
    GetWindowRect(hTabs, &rc);
    MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    TabCtrl_AdjustRect(hTabs, FALSE, &rc);

    const int templates[2] = { IDD_PAGE_FILES, IDD_PAGE_OPTIONS };
    TCHAR szFiles[] = TEXT("Files"), szOptions[] = TEXT("Options");
    LPTSTR names[2] = { szFiles, szOptions };
    for (int i = 0; i < 2; ++i) {
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        item.pszText = names[i];
        TabCtrl_InsertItem(hTabs, i, &item);
        hPages[i] = CreateDialogParam(GetModuleHandle(NULL), MAKEINTRESOURCE(templates[i]),
                                      hDlg, PageProc, 0);
        // Above the tab control, in its display area; the first one shown.
        SetWindowPos(hPages[i], HWND_TOP, rc.left, rc.top, rc.right - rc.left,
                     rc.bottom - rc.top, i == 0 ? SWP_SHOWWINDOW : SWP_HIDEWINDOW);
        layout.SetControlRule(hPages[i], "SXY");
    }
}
