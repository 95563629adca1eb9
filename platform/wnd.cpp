/*
 * Binds window handles to C++ objects and turns window messages into handler calls. While a window
 * is being created, a CBT hook gives it to the object waiting in t_pWndInit, which stores itself
 * as a window property and installs AfxWndProc. From then on a message goes from AfxWndProc
 * through FromHandlePermanent to WindowProc, OnWndMsg and the message map, or to the previous
 * window procedure if no entry takes it. WM_NCDESTROY undoes the binding. The waiting object, the
 * hook and the temporary wrappers are kept per thread.
 */
#include "platform/wnd.h"

#include "platform/app.h"
#include "platform/dialog.h"
#include "platform/gdi.h"

#include <windowsx.h>

#include <atomic>
#include <map>
#include <memory>

namespace {

const char kWndProp[] = "Tensilo.CWnd";
const char kFrameworkClass[] = "TensiloWnd";

// The object whose window is about to be created on this thread; null when none is waiting.
thread_local CWnd* t_pWndInit = NULL;
thread_local HHOOK t_hCbtHook = NULL;

// Temporary wrappers for handles the framework did not create.
typedef std::map<HWND, std::unique_ptr<CWnd>> TempWndMap;
thread_local TempWndMap* t_pTempWnds = NULL;

TempWndMap& TempWnds()
{
    if (!t_pTempWnds)
        t_pTempWnds = new TempWndMap;   // lives as long as the thread
    return *t_pTempWnds;
}

// Messages come in runs for one window (a resize sends dozens to the dialog
// in a row), so the last window found is kept to spare a property read per
// message. Any window bound to or freed from an object, on any thread,
// makes every thread's entry stale.
std::atomic<unsigned> g_nBindings(0);

struct PermanentLookup {
    HWND hWnd;
    CWnd* pWnd;
    unsigned nBindings;
};
thread_local PermanentLookup t_lastPermanent = { NULL, NULL, 0 };

// Frees the wrappers of windows that are gone; pointers to them that FromHandle gave out become
// invalid here.
void PurgeDeadTempWnds(TempWndMap& map)
{
    for (TempWndMap::iterator it = map.begin(); it != map.end();) {
        if (!::IsWindow(it->first))
            it = map.erase(it);
        else
            ++it;
    }
}

}  // namespace

// ---- CCmdTarget ---------------------------------------------------------

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {
        { 0, 0, 0, 0, AfxSig_end, static_cast<AFX_PMSG>(0) }
    };
    static const AFX_MSGMAP map = { NULL, &entries[0] };
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const
{
    return GetThisMessageMap();
}

// Searches the object's own map first and then those of its base classes, so the most derived
// match wins. For WM_COMMAND the code must match and the ID must lie in nID to nLastID, both
// included: an entry for 100 to 105 takes 105 but not 106. Other messages ignore nCode and nID.
const AFX_MSGMAP_ENTRY* CCmdTarget::FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const
{
    for (const AFX_MSGMAP* pMap = GetMessageMap(); pMap;
         pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : NULL) {
        for (const AFX_MSGMAP_ENTRY* p = pMap->lpEntries; p->nSig != AfxSig_end; ++p) {
            if (p->nMessage != nMessage)
                continue;
            if (nMessage != WM_COMMAND)
                return p;
            if (p->nCode == nCode && nID >= p->nID && nID <= p->nLastID)
                return p;
        }
    }
    return NULL;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, UINT nCode)
{
    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(WM_COMMAND, nCode, nID);
    if (!pEntry)
        return FALSE;
    (this->*pEntry->pfn)();
    return TRUE;
}

// ---- CWnd: creation and the handle map -----------------------------------

LRESULT CALLBACK AfxCbtHook(int nCode, WPARAM wParam, LPARAM lParam)
{
    if (nCode == HCBT_CREATEWND && t_pWndInit) {
        CWnd* pWnd = t_pWndInit;
        // Cleared before the binding, so that windows created later, such as a dialog's controls,
        // are not bound to the same object.
        t_pWndInit = NULL;
        pWnd->SubclassNewWindow(reinterpret_cast<HWND>(wParam));
    }
    return ::CallNextHookEx(t_hCbtHook, nCode, wParam, lParam);
}

void AfxHookWindowCreate(CWnd* pWnd)
{
    if (!t_hCbtHook)
        t_hCbtHook = ::SetWindowsHookExA(WH_CBT, AfxCbtHook, NULL, ::GetCurrentThreadId());
    t_pWndInit = pWnd;
}

// TRUE when the hook took the object, that is, when a window was bound to it. Clearing the pointer
// keeps a failed creation from binding the next window of this thread.
BOOL AfxUnhookWindowCreate()
{
    BOOL bConsumed = t_pWndInit == NULL;
    t_pWndInit = NULL;
    return bConsumed;
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
    if (!pWnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    LRESULT result = pWnd->WindowProc(message, wParam, lParam);
    // WM_NCDESTROY is the last message a window gets. PostNcDestroy may delete the object, so pWnd
    // must not be used after this.
    if (message == WM_NCDESTROY)
        pWnd->DetachAfterLastMessage();
    return result;
}

CWnd::CWnd()
    : m_hWnd(NULL), m_pfnSuper(NULL), m_bPermanent(false), m_pCurrentMsg(NULL)
{
}

CWnd::~CWnd()
{
    // Only windows bound through the hook are destroyed with the object; attached and temporary
    // wrappers leave theirs alone. DestroyWindow normally sends WM_NCDESTROY, which clears
    // m_bPermanent, so the second test finds work only if that did not happen.
    if (m_bPermanent && m_hWnd && ::IsWindow(m_hWnd))
        ::DestroyWindow(m_hWnd);
    if (m_bPermanent && m_hWnd)
        DetachAfterLastMessage();   // never leave a window pointing at us
}

void CWnd::SubclassNewWindow(HWND hWnd)
{
    m_hWnd = hWnd;
    m_bPermanent = true;
    ::SetPropA(hWnd, kWndProp, this);
    ++g_nBindings;      // a window given to another object must not find the last one
    // The property is already set, so AfxWndProc can find the object from its first message. The
    // replaced procedure is kept for DefWindowProc and for undoing this.
    m_pfnSuper = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
}

void CWnd::DetachAfterLastMessage()
{
    HWND hWnd = m_hWnd;
    if (::IsWindow(hWnd)) {
        if (m_pfnSuper)
            ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        ::RemovePropA(hWnd, kWndProp);
    }
    ++g_nBindings;
    m_hWnd = NULL;
    m_pfnSuper = NULL;
    m_bPermanent = false;
    // Comes last, so that no member is touched after an override that deletes the object.
    PostNcDestroy();
}

void CWnd::PostNcDestroy()
{
}

CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return NULL;
    // Read before the property: if a binding changes in between, the entry is stored with the old
    // count and is stale at the next call.
    const unsigned nBindings = g_nBindings.load();
    PermanentLookup& last = t_lastPermanent;
    if (last.hWnd == hWnd && last.nBindings == nBindings)
        return last.pWnd;
    CWnd* pWnd = static_cast<CWnd*>(::GetPropA(hWnd, kWndProp));
    // Misses are not kept, so a window without an object costs a property read each time.
    if (pWnd) {
        last.hWnd = hWnd;
        last.pWnd = pWnd;
        last.nBindings = nBindings;
    }
    return pWnd;
}

// Gives the bound object if there is one, else a temporary wrapper owned by this thread. Callers
// must not delete the wrapper or hold on to it: a later call may purge it once its window is gone.
CWnd* CWnd::FromHandle(HWND hWnd)
{
    if (!hWnd)
        return NULL;
    if (CWnd* pWnd = FromHandlePermanent(hWnd))
        return pWnd;
    TempWndMap& map = TempWnds();
    TempWndMap::iterator it = map.find(hWnd);
    if (it != map.end())
        return it->second.get();
    if (map.size() >= 256)
        PurgeDeadTempWnds(map);
    std::unique_ptr<CWnd> pWnd(new CWnd);
    pWnd->m_hWnd = hWnd;
    CWnd* p = pWnd.get();
    map[hWnd] = std::move(pWnd);
    return p;
}

// Only records the handle: the window is not subclassed, so its messages do not reach this
// object's map.
BOOL CWnd::Attach(HWND hWnd)
{
    if (m_hWnd || !hWnd)
        return FALSE;
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // A bound object keeps its handle, since the window's property still points to it; the handle
    // is returned all the same.
    if (!m_bPermanent)
        m_hWnd = NULL;
    return hWnd;
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR pszClassName, LPCSTR pszWindowName,
                    DWORD dwStyle, int x, int y, int nWidth, int nHeight,
                    HWND hWndParent, HMENU nIDorHMenu)
{
    if (m_hWnd)
        return FALSE;
    HINSTANCE hInst = ::GetModuleHandleA(NULL);
    if (!pszClassName) {
        WNDCLASSA wc = {};
        if (!::GetClassInfoA(hInst, kFrameworkClass, &wc)) {
            wc.style = CS_DBLCLKS;
            // The class needs no procedure of its own, as the hook puts AfxWndProc in front of it.
            wc.lpfnWndProc = ::DefWindowProcA;
            wc.hInstance = hInst;
            wc.hCursor = ::LoadCursorA(NULL, MAKEINTRESOURCEA(32512));     // IDC_ARROW
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
            wc.lpszClassName = kFrameworkClass;
            ::RegisterClassA(&wc);
        }
        pszClassName = kFrameworkClass;
    }
    AfxHookWindowCreate(this);
    // The hook sets m_hWnd during this call, so a WM_CREATE handler can already use it.
    HWND hWnd = ::CreateWindowExA(dwExStyle, pszClassName, pszWindowName, dwStyle,
                                  x, y, nWidth, nHeight, hWndParent, nIDorHMenu, hInst, NULL);
    AfxUnhookWindowCreate();
    return hWnd != NULL;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd)
        return FALSE;
    return ::DestroyWindow(m_hWnd);
}

// ---- CWnd: message dispatch ---------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    MSG msg = {};
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    const MSG* pOuter = m_pCurrentMsg;     // handlers may send messages to us
    m_pCurrentMsg = &msg;

    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);

    // Puts the outer message back for Default(). This write needs the object alive, so it must not
    // be deleted while one of its handlers is still running.
    m_pCurrentMsg = pOuter;
    return result;
}

BOOL CWnd::OnCmdMsg(UINT nID, UINT nCode)
{
    return CCmdTarget::OnCmdMsg(nID, nCode);
}

// The one place where stored handlers get their real signature back: each
// entry was stored by a macro that checked that signature, and converting a
// member pointer back to its original type is well defined.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        UINT nID = LOWORD(wParam);
        UINT nCode = HIWORD(wParam);
        // Commands nobody in a top-level window's map takes go to the application.
        CWinApp* pApp = AfxGetApp();
        // Only top-level windows pass an unclaimed command on to the application; for a child
        // window it goes to default processing.
        bool bTopLevel = !(::GetWindowLongA(m_hWnd, GWL_STYLE) & WS_CHILD);
        if (OnCmdMsg(nID, nCode) || (bTopLevel && pApp && pApp->OnCmdMsg(nID, nCode))) {
            *pResult = 0;
            return TRUE;
        }
        return FALSE;
    }

    const AFX_MSGMAP_ENTRY* pEntry = FindMessageEntry(message, 0, 0);
    if (!pEntry)
        return FALSE;

    AFX_PMSG pfn = pEntry->pfn;
    // Stays 0 for handlers that return nothing.
    LRESULT result = 0;
    // nSig tells how to unpack wParam and lParam. It must fit the handler's real type, as the
    // casts below check nothing.
    switch (pEntry->nSig) {
    case AfxSig_i_CREATE:
        result = (this->*reinterpret_cast<int (CWnd::*)(LPCREATESTRUCT)>(pfn))(
            reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_v_b_u:
        (this->*reinterpret_cast<void (CWnd::*)(BOOL, UINT)>(pfn))(
            static_cast<BOOL>(wParam), static_cast<UINT>(lParam));
        break;
    case AfxSig_v_u_i_i:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, int, int)>(pfn))(
            static_cast<UINT>(wParam), static_cast<short>(LOWORD(lParam)),
            static_cast<short>(HIWORD(lParam)));
        break;
    case AfxSig_b_DC: {
        CDC dc(reinterpret_cast<HDC>(wParam));
        result = (this->*reinterpret_cast<BOOL (CWnd::*)(CDC*)>(pfn))(&dc);
        break;
    }
    case AfxSig_v_up:
        (this->*reinterpret_cast<void (CWnd::*)(UINT_PTR)>(pfn))(static_cast<UINT_PTR>(wParam));
        break;
    case AfxSig_v_v:
        (this->*reinterpret_cast<void (CWnd::*)()>(pfn))();
        break;
    case AfxSig_l_POINT:
        // Screen coordinates are signed: a low word of 0xFFF6 is x = -10, on a monitor left of the
        // primary one.
        result = (this->*reinterpret_cast<LRESULT (CWnd::*)(CPoint)>(pfn))(
            CPoint(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)));
        break;
    case AfxSig_v_u_l:
        (this->*reinterpret_cast<void (CWnd::*)(UINT, LPARAM)>(pfn))(
            static_cast<UINT>(wParam), lParam);
        break;
    case AfxSig_h_v:
        result = reinterpret_cast<LRESULT>(
            (this->*reinterpret_cast<HCURSOR (CWnd::*)()>(pfn))());
        break;
    case AfxSig_v_MINMAX:
        (this->*reinterpret_cast<void (CWnd::*)(MINMAXINFO*)>(pfn))(
            reinterpret_cast<MINMAXINFO*>(lParam));
        break;
    case AfxSig_l_w_l:
        result = (this->*reinterpret_cast<LRESULT (CWnd::*)(WPARAM, LPARAM)>(pfn))(wParam, lParam);
        break;
    case AfxSig_cmd:
    case AfxSig_end:
        return FALSE;
    }
    *pResult = result;
    return TRUE;
}
#pragma GCC diagnostic pop

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Goes to the procedure the window had before the binding, so that dialogs and system controls
    // keep their own behaviour.
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Hands the message now being handled to default processing with its original parameters: new
// values that a handler assigns to its arguments have no effect. Outside a handler there is no
// message and the result is 0.
LRESULT CWnd::Default()
{
    if (!m_pCurrentMsg)
        return 0;
    const MSG& msg = *m_pCurrentMsg;
    return DefWindowProc(msg.message, msg.wParam, msg.lParam);
}

const AFX_MSGMAP* CWnd::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {
        { 0, 0, 0, 0, AfxSig_end, static_cast<AFX_PMSG>(0) }
    };
    static const AFX_MSGMAP map = { &CCmdTarget::GetThisMessageMap, &entries[0] };
    return &map;
}

const AFX_MSGMAP* CWnd::GetMessageMap() const
{
    return GetThisMessageMap();
}

// ---- CWnd: default handlers ---------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// These base handlers let default processing run; an override that still wants it calls its base
// version or Default().
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnDestroy() { Default(); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnPaint() { Default(); }
HCURSOR CWnd::OnQueryDragIcon() { return reinterpret_cast<HCURSOR>(Default()); }
void CWnd::OnClose() { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }

// ---- CWnd: data exchange and window operations --------------------------

void CWnd::DoDataExchange(CDataExchange*)
{
}

// Runs DoDataExchange in the direction asked for: controls to members for TRUE, members to
// controls for FALSE. DoDataExchange returns nothing, so the result is TRUE in both cases.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* pwndpl) const
{
    return ::GetWindowPlacement(m_hWnd, pwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* pwndpl)
{
    return ::SetWindowPlacement(m_hWnd, pwndpl);
}

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

void CWnd::SetWindowTextA(LPCSTR pszString)
{
    ::SetWindowTextA(m_hWnd, pszString);
}

int CWnd::GetWindowTextA(LPSTR pszString, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, pszString, nMaxCount);
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    return ::ShowWindow(m_hWnd, nCmdShow);
}

BOOL CWnd::IsWindowVisible() const
{
    return ::IsWindowVisible(m_hWnd);
}

void CWnd::Invalidate(BOOL bErase)
{
    ::InvalidateRect(m_hWnd, NULL, bErase);
}

LRESULT CWnd::SendMessageA(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessageA(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

void CWnd::GetClientRect(RECT* pRect) const
{
    ::GetClientRect(m_hWnd, pRect);
}

CWnd* CWnd::GetParent() const
{
    return FromHandle(::GetParent(m_hWnd));
}

// ---- Keyboard handling for framework dialogs ----------------------------

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    if (!pMsg->hwnd || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // The focus is usually in a control, so the dialog is looked up from the root window.
    HWND hRoot = ::GetAncestor(pMsg->hwnd, GA_ROOT);
    if (!dynamic_cast<CDialog*>(CWnd::FromHandlePermanent(hRoot)))
        return FALSE;
    // TRUE means the message was used up, for example by Tab, Enter or Escape; the caller must
    // then neither translate nor dispatch it.
    return ::IsDialogMessageA(hRoot, pMsg);
}
