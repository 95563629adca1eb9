#include "dialog/plain_dialog_layout.h"

#include <new>

#include "dialog/layout_route.h"

namespace {

const char kLayoutProperty[] = "Tensilo.PlainDialogLayout";

// What a subclassed dialog owns: its engine, its route and the procedure it had.
struct PlainDialogLayout {
    PlainDialogLayout() : route(layout), pfnPrevious(NULL) {}
    CRateLayout layout;
    CLayoutRoute route;
    WNDPROC pfnPrevious;
};

// The dialog's own handling: the procedure it had before us.
class PreviousProc : public CLayoutRoute::Next {
public:
    PreviousProc(HWND hDlg, WNDPROC pfnPrevious) : m_hDlg(hDlg), m_pfnPrevious(pfnPrevious) {}
    LRESULT Call(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return CallWindowProcA(m_pfnPrevious, m_hDlg, message, wParam, lParam);
    }

private:
    HWND m_hDlg;
    WNDPROC m_pfnPrevious;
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
    KillTimer(hDlg, LAYOUT_REFRESH_TIMER);
    if (reinterpret_cast<WNDPROC>(GetWindowLongPtrA(hDlg, GWLP_WNDPROC)) == LayoutDialogProc)
        SetWindowLongPtrA(hDlg, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(pLayout->pfnPrevious));
    RemovePropA(hDlg, kLayoutProperty);
}

LRESULT CALLBACK LayoutDialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    PlainDialogLayout* pLayout = LayoutOf(hDlg);
    if (!pLayout)
        return DefDlgProcA(hDlg, message, wParam, lParam);
    PreviousProc previous(hDlg, pLayout->pfnPrevious);
    if (message != WM_NCDESTROY)
        return pLayout->route.Route(hDlg, message, wParam, lParam, previous);
    Detach(hDlg, pLayout);
    const LRESULT result = previous.Call(message, wParam, lParam);
    delete pLayout;
    return result;
}

}  // namespace

CRateLayout* AttachRateLayout(HWND hDlg)
{
    if (!hDlg || !IsWindow(hDlg) || GetWindowThreadProcessId(hDlg, NULL) != GetCurrentThreadId())
        return NULL;
    // Ours from an earlier call, the frame's (CRateLayoutDlg) or one the
    // program attached itself: a second engine would lay the controls out
    // twice and add a second size grip.
    if (CRateLayout* pExisting = CRateLayout::FromWindow(hDlg))
        return pExisting;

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
