#include "dialog/plain_dialog_layout.h"

#include <new>

namespace {

const char kLayoutProperty[] = "Tensilo.PlainDialogLayout";
const UINT kRefreshDelayMs = 10;

// What a subclassed dialog owns: its engine and the procedure it had.
struct PlainDialogLayout {
    CRateLayout layout;
    WNDPROC pfnPrevious;
};

PlainDialogLayout* LayoutOf(HWND hDlg)
{
    return static_cast<PlainDialogLayout*>(GetPropA(hDlg, kLayoutProperty));
}

LRESULT CALLBACK LayoutDialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam);

// The dialog goes back to its own procedure before it is gone, unless
// someone has subclassed it above us since; then the chain is theirs.
void Detach(HWND hDlg, PlainDialogLayout* pLayout)
{
    KillTimer(hDlg, PLAIN_DIALOG_REFRESH_TIMER);
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hDlg, GWLP_WNDPROC)) == LayoutDialogProc)
        SetWindowLongPtrA(hDlg, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pLayout->pfnPrevious));
    RemovePropA(hDlg, kLayoutProperty);
}

// The frame refresh has an id of its own, so that the dialog's own timers
// pass through untouched.
LRESULT CALLBACK LayoutDialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    PlainDialogLayout* pLayout = LayoutOf(hDlg);
    if (!pLayout)
        return DefDlgProcA(hDlg, message, wParam, lParam);
    const WNDPROC pfnPrevious = pLayout->pfnPrevious;

    switch (message) {
    case WM_SIZE: {
        const LRESULT result = CallWindowProcA(pfnPrevious, hDlg, message, wParam, lParam);
        pLayout->layout.Resize();
        if (IsWindowVisible(hDlg))
            SetTimer(hDlg, PLAIN_DIALOG_REFRESH_TIMER, kRefreshDelayMs, NULL);
        return result;
    }
    case WM_ERASEBKGND:
        return pLayout->layout.EraseBackground(reinterpret_cast<HDC>(wParam));
    case WM_TIMER:
        if (wParam != PLAIN_DIALOG_REFRESH_TIMER)
            break;
        KillTimer(hDlg, PLAIN_DIALOG_REFRESH_TIMER);
        pLayout->layout.RefreshFrames();
        return 0;
    case WM_NCHITTEST: {
        const LRESULT hit = CallWindowProcA(pfnPrevious, hDlg, message, wParam, lParam);
        return hit == HTCLIENT ? HTCAPTION : hit;
    }
    case WM_NCDESTROY: {
        Detach(hDlg, pLayout);
        const LRESULT result = CallWindowProcA(pfnPrevious, hDlg, message, wParam, lParam);
        delete pLayout;
        return result;
    }
    default:
        break;
    }
    return CallWindowProcA(pfnPrevious, hDlg, message, wParam, lParam);
}

}  // namespace

CRateLayout* AttachRateLayout(HWND hDlg)
{
    if (!hDlg || !IsWindow(hDlg) || GetWindowThreadProcessId(hDlg, NULL) != GetCurrentThreadId())
        return NULL;
    if (PlainDialogLayout* pExisting = LayoutOf(hDlg))
        return &pExisting->layout;

    PlainDialogLayout* pLayout = new (std::nothrow) PlainDialogLayout;
    if (!pLayout)
        return NULL;
    pLayout->pfnPrevious = reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hDlg, GWLP_WNDPROC));
    if (!pLayout->pfnPrevious || !SetPropA(hDlg, kLayoutProperty, pLayout)) {
        delete pLayout;
        return NULL;
    }
    SetWindowLongPtrA(hDlg, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(LayoutDialogProc));

    pLayout->layout.Attach(hDlg);
    // Made after the template's controls, the grip would lie below them.
    if (HWND hGrip = pLayout->layout.GetSizeGrip())
        SetWindowPos(hGrip, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return &pLayout->layout;
}
