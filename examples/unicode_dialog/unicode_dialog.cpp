// A Unicode program (UNICODE defined, wWinMain, -municode): a resizable
// dialog whose caption and group box hold text of no single code page, laid
// out by AttachRateLayout, its placement kept in the registry.
#include <windows.h>
#include <commctrl.h>

#include "dialog/plain_dialog_layout.h"
#include "dialog/plain_dialog_placement.h"

#include "resource.h"

const wchar_t kPlacementKey[] = L"Software\\Tensilo Examples\\Unicode Dialog";
const wchar_t kPlacementValue[] = L"Placement";

INT_PTR CALLBACK NotesDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        if (CRateLayout* pLayout = AttachRateLayout(hDlg)) {   // stays a Unicode dialog
            pLayout->SetControlRule(IDC_TITLE, L"SX");          // stretches with the width
            pLayout->SetRangeRule(IDC_NOTES, IDC_BODY, L"SXY"); // the box and its text grow
            pLayout->SetRangeRule(IDOK, IDCANCEL, L"XY");       // keep to the corner
        }
        RestoreDialogPlacement(hDlg, kPlacementKey, kPlacementValue);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
            EndDialog(hDlg, LOWORD(wParam));
            return TRUE;
        }
        break;
    case WM_DESTROY:
        SaveDialogPlacement(hDlg, kPlacementKey, kPlacementValue);
        break;
    }
    return FALSE;
}

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int)
{
    InitCommonControls();
    DialogBoxParamW(hInstance, MAKEINTRESOURCEW(IDD_NOTES), NULL, NotesDlgProc, 0);
    return 0;
}
