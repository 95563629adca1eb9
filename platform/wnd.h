// CCmdTarget and CWnd: message maps and the window wrapper.
//
// A window is "permanent" when the framework created it (CWnd::CreateEx,
// CDialog::Create, CDialog::DoModal): it is subclassed from its first
// message on and every message goes through the object's message map before
// the window's own (default) procedure. Other handles are wrapped by
// temporary objects from CWnd::FromHandle.
#ifndef TENSILO_PLATFORM_WND_H
#define TENSILO_PLATFORM_WND_H

#include <windows.h>

class CCmdTarget;
class CWnd;
class CDC;
class CDataExchange;

// Every handler is stored as this type; the signature code says how to call it.
typedef void (CCmdTarget::*AFX_PMSG)();

enum AfxSig {
    AfxSig_end = 0,
    AfxSig_cmd,             // void ()                      BN_CLICKED, commands
    AfxSig_i_CREATE,        // int (LPCREATESTRUCT)         WM_CREATE
    AfxSig_v_b_u,           // void (BOOL, UINT)            WM_SHOWWINDOW
    AfxSig_v_u_i_i,         // void (UINT, int, int)        WM_SIZE
    AfxSig_b_DC,            // BOOL (CDC*)                  WM_ERASEBKGND
    AfxSig_v_up,            // void (UINT_PTR)              WM_TIMER
    AfxSig_v_v,             // void ()                      WM_DESTROY, WM_PAINT, WM_CLOSE
    AfxSig_l_POINT,         // LRESULT (CPoint)             WM_NCHITTEST
    AfxSig_v_u_l,           // void (UINT, LPARAM)          WM_SYSCOMMAND
    AfxSig_h_v,             // HCURSOR ()                   WM_QUERYDRAGICON
    AfxSig_v_MINMAX,        // void (MINMAXINFO*)           WM_GETMINMAXINFO
    AfxSig_l_w_l            // LRESULT (WPARAM, LPARAM)     ON_MESSAGE
};

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;             // notification code for WM_COMMAND entries
    UINT nID;               // first control or command id
    UINT nLastID;
    AfxSig nSig;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

struct CPoint : POINT {
    CPoint() { x = 0; y = 0; }
    CPoint(int initX, int initY) { x = initX; y = initY; }
};

#define DECLARE_MESSAGE_MAP()                                               \
protected:                                                                  \
    static const AFX_MSGMAP* GetThisMessageMap();                           \
    virtual const AFX_MSGMAP* GetMessageMap() const;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                              \
    const AFX_MSGMAP* theClass::GetMessageMap() const                       \
        { return GetThisMessageMap(); }                                     \
    const AFX_MSGMAP* theClass::GetThisMessageMap()                         \
    {                                                                       \
        typedef theClass ThisClass __attribute__((unused));                 \
        typedef baseClass TheBaseClass;                                     \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP()                                                   \
            { 0, 0, 0, 0, AfxSig_end, static_cast<AFX_PMSG>(0) }            \
        };                                                                  \
        static const AFX_MSGMAP messageMap =                                \
            { &TheBaseClass::GetThisMessageMap, &_messageEntries[0] };      \
        return &messageMap;                                                 \
    }

// Stores a handler in the generic form; CWnd::OnWndMsg casts it back to the
// exact type that the entry's macro checked.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <class Handler>
inline AFX_PMSG AfxStoreHandler(Handler pfn)
{
    return reinterpret_cast<AFX_PMSG>(pfn);
}
#pragma GCC diagnostic pop

// The static_cast checks the handler's signature.
#define AFX_HANDLER(type, fn) AfxStoreHandler(static_cast<type>(&ThisClass::fn))

#define ON_WM_CREATE() \
    { WM_CREATE, 0, 0, 0, AfxSig_i_CREATE, \
      AFX_HANDLER(int (CWnd::*)(LPCREATESTRUCT), OnCreate) },
#define ON_WM_SHOWWINDOW() \
    { WM_SHOWWINDOW, 0, 0, 0, AfxSig_v_b_u, \
      AFX_HANDLER(void (CWnd::*)(BOOL, UINT), OnShowWindow) },
#define ON_WM_SIZE() \
    { WM_SIZE, 0, 0, 0, AfxSig_v_u_i_i, \
      AFX_HANDLER(void (CWnd::*)(UINT, int, int), OnSize) },
#define ON_WM_ERASEBKGND() \
    { WM_ERASEBKGND, 0, 0, 0, AfxSig_b_DC, \
      AFX_HANDLER(BOOL (CWnd::*)(CDC*), OnEraseBkgnd) },
#define ON_WM_TIMER() \
    { WM_TIMER, 0, 0, 0, AfxSig_v_up, \
      AFX_HANDLER(void (CWnd::*)(UINT_PTR), OnTimer) },
#define ON_WM_DESTROY() \
    { WM_DESTROY, 0, 0, 0, AfxSig_v_v, \
      AFX_HANDLER(void (CWnd::*)(), OnDestroy) },
#define ON_WM_NCHITTEST() \
    { WM_NCHITTEST, 0, 0, 0, AfxSig_l_POINT, \
      AFX_HANDLER(LRESULT (CWnd::*)(CPoint), OnNcHitTest) },
#define ON_WM_SYSCOMMAND() \
    { WM_SYSCOMMAND, 0, 0, 0, AfxSig_v_u_l, \
      AFX_HANDLER(void (CWnd::*)(UINT, LPARAM), OnSysCommand) },
#define ON_WM_PAINT() \
    { WM_PAINT, 0, 0, 0, AfxSig_v_v, \
      AFX_HANDLER(void (CWnd::*)(), OnPaint) },
#define ON_WM_QUERYDRAGICON() \
    { WM_QUERYDRAGICON, 0, 0, 0, AfxSig_h_v, \
      AFX_HANDLER(HCURSOR (CWnd::*)(), OnQueryDragIcon) },
#define ON_WM_CLOSE() \
    { WM_CLOSE, 0, 0, 0, AfxSig_v_v, \
      AFX_HANDLER(void (CWnd::*)(), OnClose) },
#define ON_WM_GETMINMAXINFO() \
    { WM_GETMINMAXINFO, 0, 0, 0, AfxSig_v_MINMAX, \
      AFX_HANDLER(void (CWnd::*)(MINMAXINFO*), OnGetMinMaxInfo) },
#define ON_MESSAGE(message, memberFxn) \
    { message, 0, 0, 0, AfxSig_l_w_l, \
      AFX_HANDLER(LRESULT (CWnd::*)(WPARAM, LPARAM), memberFxn) },
#define ON_COMMAND(id, memberFxn) \
    { WM_COMMAND, 0, (UINT)(id), (UINT)(id), AfxSig_cmd, \
      AFX_HANDLER(void (CCmdTarget::*)(), memberFxn) },
#define ON_CONTROL(code, id, memberFxn) \
    { WM_COMMAND, (UINT)(code), (UINT)(id), (UINT)(id), AfxSig_cmd, \
      AFX_HANDLER(void (CCmdTarget::*)(), memberFxn) },
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)

// Root of everything that has a message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() {}
    // Runs the command handler for (nID, nCode) from this map or a base map.
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

    // The first entry for the message in this map or its bases, or null.
    const AFX_MSGMAP_ENTRY* FindMessageEntry(UINT nMessage, UINT nCode, UINT nID) const;

protected:
    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

class CWnd : public CCmdTarget {
public:
    CWnd();
    virtual ~CWnd();

    HWND m_hWnd;

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The permanent object of a framework window, else a temporary wrapper
    // (owned by the framework, valid while the handle names the window).
    static CWnd* FromHandle(HWND hWnd);
    static CWnd* FromHandlePermanent(HWND hWnd);

    // Wraps an existing window without taking it over; Detach releases it.
    BOOL Attach(HWND hWnd);
    HWND Detach();

    // A framework window of a registered class, or of the framework's own
    // class when pszClassName is null.
    BOOL CreateEx(DWORD dwExStyle, LPCSTR pszClassName, LPCSTR pszWindowName,
                  DWORD dwStyle, int x, int y, int nWidth, int nHeight,
                  HWND hWndParent, HMENU nIDorHMenu);
    virtual BOOL DestroyWindow();

    // Passes the message being handled, with its original arguments, to the
    // window's own procedure and returns its result.
    LRESULT Default();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCmdMsg(UINT nID, UINT nCode);

    // Data exchange with the controls: bSaveAndValidate TRUE reads them.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    // ---- Window operations on m_hWnd -----------------------------------
    BOOL GetWindowPlacement(WINDOWPLACEMENT* pwndpl) const;
    BOOL SetWindowPlacement(const WINDOWPLACEMENT* pwndpl);
    CWnd* GetDlgItem(int nID) const;
    void SetWindowTextA(LPCSTR pszString);
    int GetWindowTextA(LPSTR pszString, int nMaxCount) const;
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void Invalidate(BOOL bErase = TRUE);
    LRESULT SendMessageA(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessageA(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void GetClientRect(RECT* pRect) const;
    CWnd* GetParent() const;

    // ---- Default handlers (each does the default processing) ----------
    int OnCreate(LPCREATESTRUCT pCreateStruct);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    LRESULT OnNcHitTest(CPoint point);
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* pMMI);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    // Called after the window has received its last message.
    virtual void PostNcDestroy();
    // Looks the message up in the map; FALSE when no entry handled it.
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CWnd(const CWnd&);
    CWnd& operator=(const CWnd&);

    friend LRESULT CALLBACK AfxWndProc(HWND, UINT, WPARAM, LPARAM);
    friend LRESULT CALLBACK AfxCbtHook(int, WPARAM, LPARAM);
    void SubclassNewWindow(HWND hWnd);
    void DetachAfterLastMessage();

    WNDPROC m_pfnSuper;     // the procedure the window had before us
    bool m_bPermanent;
    const MSG* m_pCurrentMsg;
};

// Makes pWnd the object of the next window that this thread creates.
void AfxHookWindowCreate(CWnd* pWnd);
// Ends a hook that the creation did not consume; TRUE if it was consumed.
BOOL AfxUnhookWindowCreate();

// Keyboard handling of framework dialogs for a message about to be
// dispatched; TRUE when the message was consumed.
BOOL AfxPreTranslateMessage(MSG* pMsg);

#endif
