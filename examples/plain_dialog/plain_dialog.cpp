// A resizable dialog run by a plain dialog procedure, without the framework's
// application object or dialog class: one call in WM_INITDIALOG gives it the
// layout engine.
#include <windows.h>
#include <commctrl.h>

#include "dialog/plain_dialog_layout.h"
#include "engine/compile_time_rule.h"

#include "resource.h"

INT_PTR CALLBACK RenameDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        if (CRateLayout* pLayout = AttachRateLayout(hDlg)) {
            pLayout->SetControlRule(IDC_NAME, TENSILO_RULE("SX"));      // stretches with the width
            pLayout->SetControlRule(IDC_FILES, TENSILO_RULE("SXY"));    // grows both ways
            pLayout->SetControlRule(IDC_KEEP_CASE, TENSILO_RULE("Y"));  // stays at the box's bottom
            pLayout->SetControlRule(IDC_PREVIEW, TENSILO_RULE("Y"));    // keeps to the bottom left
            pLayout->SetRangeRule(IDOK, IDCANCEL, TENSILO_RULE("XY"));  // keeps to the corner
        }
        SetDialogMinTrackSizeToTemplate(hDlg);                          // never smaller than designed
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    }
    return FALSE;
}

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    InitCommonControls();
    DialogBoxParamA(hInstance, MAKEINTRESOURCEA(IDD_RENAME), NULL, RenameDlgProc, 0);
    return 0;
}
