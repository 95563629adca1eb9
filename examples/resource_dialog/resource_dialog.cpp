// A Unicode program whose layout is in its resource script: the dialog's
// TENSILO_LAYOUT resource gives every rule, and the code names none.
#include <windows.h>
#include <commctrl.h>

#include "dialog/plain_dialog_layout.h"

#include "resource.h"

INT_PTR CALLBACK RenameDlgProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        // The template's name finds the layout named like it.
        AttachRateLayout(hDlg, GetModuleHandleW(NULL), MAKEINTRESOURCEA(IDD_RENAME));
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

int WINAPI wWinMain(HINSTANCE hInstance, HINSTANCE, PWSTR, int)
{
    InitCommonControls();
    DialogBoxParamW(hInstance, MAKEINTRESOURCEW(IDD_RENAME), NULL, RenameDlgProc, 0);
    return 0;
}
