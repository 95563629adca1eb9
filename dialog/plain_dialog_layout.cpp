#include "dialog/plain_dialog_layout.h"

#include <new>

#include "dialog/layout_resource_rules.h"
#include "dialog/layout_route.h"
#include "dialog/plain_dialog_route.h"

namespace {

const char kLayoutProperty[] = "Tensilo.PlainDialogLayout";

// What a subclassed dialog owns: its engine, its route and the procedure it
// had. The dialog is subclassed in its own character set: a Unicode dialog
// subclassed by the 8-bit calls would become an 8-bit one, and every text
// sent to it would pass through the code page.
struct PlainDialogLayout {
    PlainDialogLayout() : route(layout), pfnPrevious(NULL), bUnicode(false) {}
    CRateLayout layout;
    CLayoutRoute route;
    WNDPROC pfnPrevious;
    bool bUnicode;
};

LONG_PTR WindowProcOf(HWND hDlg, bool bUnicode)
{
    return bUnicode ? GetWindowLongPtrW(hDlg, GWLP_WNDPROC)
                    : GetWindowLongPtrA(hDlg, GWLP_WNDPROC);
}

void SetWindowProc(HWND hDlg, bool bUnicode, WNDPROC pfn)
{
    const LONG_PTR proc = reinterpret_cast<LONG_PTR>(pfn);
    if (bUnicode)
        SetWindowLongPtrW(hDlg, GWLP_WNDPROC, proc);
    else
        SetWindowLongPtrA(hDlg, GWLP_WNDPROC, proc);
}

// The dialog's own handling: the procedure it had before us, called in the
// character set the message came in.
class PreviousProc : public CLayoutRoute::Next {
public:
    PreviousProc(HWND hDlg, const PlainDialogLayout& layout)
        : m_hDlg(hDlg), m_pfnPrevious(layout.pfnPrevious), m_bUnicode(layout.bUnicode) {}
    LRESULT Call(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_bUnicode ? CallWindowProcW(m_pfnPrevious, m_hDlg, message, wParam, lParam)
                          : CallWindowProcA(m_pfnPrevious, m_hDlg, message, wParam, lParam);
    }

private:
    HWND m_hDlg;
    WNDPROC m_pfnPrevious;
    bool m_bUnicode;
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
    if (reinterpret_cast<WNDPROC>(WindowProcOf(hDlg, pLayout->bUnicode)) == LayoutDialogProc)
        SetWindowProc(hDlg, pLayout->bUnicode, pLayout->pfnPrevious);
    RemovePropA(hDlg, kLayoutProperty);
}

LRESULT CALLBACK LayoutDialogProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    PlainDialogLayout* pLayout = LayoutOf(hDlg);
    if (!pLayout)
        return IsWindowUnicode(hDlg) ? DefDlgProcW(hDlg, message, wParam, lParam)
                                     : DefDlgProcA(hDlg, message, wParam, lParam);
    PreviousProc previous(hDlg, *pLayout);
    if (message != WM_NCDESTROY)
        return pLayout->route.Route(hDlg, message, wParam, lParam, previous);
    Detach(hDlg, pLayout);
    const LRESULT result = previous.Call(message, wParam, lParam);
    delete pLayout;
    return result;
}

// The minimum a layout resource's "min" record asks for.
void ApplyLayoutMinimum(CLayoutRoute& route, const LayoutMinimum& minimum)
{
    if (!minimum.bSet)
        return;
    if (minimum.bTemplate)
        route.SetMinTrackSizeToTemplate();
    else
        route.SetMinTrackSize(minimum.size);
}

// A template name of either character set.
template <class Char>
CRateLayout* AttachWithTemplate(HWND hDlg, HINSTANCE hInstance, const Char* pszTemplate)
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
    pLayout->bUnicode = IsWindowUnicode(hDlg) != FALSE;
    pLayout->pfnPrevious = reinterpret_cast<WNDPROC>(WindowProcOf(hDlg, pLayout->bUnicode));
    if (!pLayout->pfnPrevious || !SetPropA(hDlg, kLayoutProperty, pLayout)) {
        delete pLayout;
        return NULL;
    }
    SetWindowProc(hDlg, pLayout->bUnicode, LayoutDialogProc);

    pLayout->layout.Attach(hDlg);
    // Made after the template's controls, the grip would lie below them.
    if (HWND hGrip = pLayout->layout.GetSizeGrip())
        SetWindowPos(hGrip, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (pszTemplate)
        pLayout->route.UseTemplate(hInstance, pszTemplate);
    pLayout->route.RecordTemplate(hDlg);
    if (pszTemplate)
        ApplyLayoutMinimum(pLayout->route,
                           ApplyLayoutResource(pLayout->layout, hInstance, pszTemplate).minimum);
    return &pLayout->layout;
}

}  // namespace

CLayoutRoute* PlainDialogRoute(HWND hDlg)
{
    PlainDialogLayout* pLayout = hDlg && IsWindow(hDlg) ? LayoutOf(hDlg) : NULL;
    return pLayout ? &pLayout->route : NULL;
}

BOOL SetDialogMinTrackSize(HWND hDlg, SIZE sizeMin)
{
    CLayoutRoute* pRoute = PlainDialogRoute(hDlg);
    if (!pRoute)
        return FALSE;
    pRoute->SetMinTrackSize(sizeMin);
    return TRUE;
}

BOOL SetDialogMinTrackSizeToTemplate(HWND hDlg)
{
    CLayoutRoute* pRoute = PlainDialogRoute(hDlg);
    if (!pRoute)
        return FALSE;
    pRoute->SetMinTrackSizeToTemplate();
    return TRUE;
}

CRateLayout* AttachRateLayout(HWND hDlg)
{
    return AttachWithTemplate<char>(hDlg, NULL, NULL);
}

CRateLayout* AttachRateLayout(HWND hDlg, HINSTANCE hInstance, LPCSTR pszTemplate)
{
    return AttachWithTemplate(hDlg, hInstance, pszTemplate);
}

CRateLayout* AttachRateLayout(HWND hDlg, HINSTANCE hInstance, LPCWSTR pszTemplate)
{
    return AttachWithTemplate(hDlg, hInstance, pszTemplate);
}
