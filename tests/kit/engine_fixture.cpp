/*
 * Creates real windows for tests and observes what happens to them: which messages arrive, which
 * regions are due for painting and where the children lie. TestParentWindow owns the top-level
 * window and pumps messages after each change of its size. MessageRecorder hooks into a window's
 * procedure and finds itself again through a window property. The region helpers build GDI
 * regions, compare them or turn them into text, and the callers of UpdateRegionOf and
 * RegionOfRects own the handles they get.
 */
#include "kit/engine_fixture.h"

#include <stdio.h>

namespace {

const char kParentClass[] = "TensiloTestParent";
// A window holds one property of this name, so it can carry one recorder at a time.
const char kRecorderProp[] = "TensiloMessageRecorder";

bool RegisterParentClass()
{
    // The static initializer runs once and its result is remembered, since registering the same
    // class name a second time would fail.
    static const bool registered = [] {
        WNDCLASSA wc = {};
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(NULL);
        wc.hCursor = LoadCursorA(NULL, IDC_ARROW);
        // A system colour used as a class brush needs the + 1, which keeps colour 0 apart from a
        // null brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        wc.lpszClassName = kParentClass;
        return RegisterClassA(&wc) != 0;
    }();
    return registered;
}

// Grows the client rectangle by the frame that the window's styles call for, without a menu. If
// 400 by 300 becomes (-8, -31, 408, 308), the result is 416 by 339.
SIZE WindowSizeForClient(HWND hWnd, int cx, int cy)
{
    RECT rc = { 0, 0, cx, cy };
    AdjustWindowRectEx(&rc, static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hWnd, GWL_EXSTYLE)));
    SIZE size = { rc.right - rc.left, rc.bottom - rc.top };
    return size;
}

}  // namespace

// When registration or creation fails, m_hWnd stays null, which a test can see from Handle().
TestParentWindow::TestParentWindow(int clientWidth, int clientHeight) : m_hWnd(NULL)
{
    if (!RegisterParentClass())
        return;
    m_hWnd = CreateWindowExA(0, kParentClass, "Tensilo test parent",
                             WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 200, 200,
                             NULL, NULL, GetModuleHandleA(NULL), NULL);
    if (!m_hWnd)
        return;
    // The 200 by 200 given at creation is provisional: the right outer size is worked out from the
    // styles of the existing window.
    SetClientSize(clientWidth, clientHeight);
    ShowWindow(m_hWnd, SW_SHOW);
    UpdateWindow(m_hWnd);
    PumpMessages();
}

TestParentWindow::~TestParentWindow()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
    PumpMessages();
}

HWND TestParentWindow::AddChild(const char* pszClass, const char* pszText, DWORD style,
                                const RECT& rc, DWORD exStyle, int nID)
{
    // For a child window the menu argument carries the control id. The rectangle becomes a
    // position and a size: (10, 20, 110, 45) is placed at 10, 20 with 100 by 25.
    HWND hChild = CreateWindowExA(exStyle, pszClass, pszText, WS_CHILD | WS_VISIBLE | style,
                                  rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
                                  m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(nID)),
                                  GetModuleHandleA(NULL), NULL);
    if (hChild)
        SendMessageA(hChild, WM_SETFONT,
                     reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return hChild;
}

bool TestParentWindow::SetClientSize(int cx, int cy)
{
    const SIZE size = WindowSizeForClient(m_hWnd, cx, cy);
    SetWindowPos(m_hWnd, NULL, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    const RECT rc = ClientRect();
    // The system may limit a window's size, for example to its minimum width, so the result is
    // measured and not assumed.
    return rc.right == cx && rc.bottom == cy;
}

RECT TestParentWindow::ClientRect() const
{
    RECT rc = {};
    GetClientRect(m_hWnd, &rc);
    return rc;
}

RECT TestParentWindow::ChildRect(HWND hChild) const
{
    RECT rc = {};
    GetWindowRect(hChild, &rc);
    MapWindowPoints(NULL, m_hWnd, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The order matters: queued messages first, as they may invalidate more, then painting, then
// whatever the painting posted. Validating earlier would let later messages leave new update
// regions behind.
void TestParentWindow::Settle()
{
    PumpMessages();
    RedrawWindow(m_hWnd, NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    // RDW_NOERASE also drops an erase still pending from creation.
    const UINT flags = RDW_VALIDATE | RDW_NOERASE | RDW_NOINTERNALPAINT;
    RedrawWindow(m_hWnd, NULL, NULL, flags);
    // Goes through the direct children only; windows nested deeper are not visited by this loop.
    for (HWND h = GetWindow(m_hWnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        RedrawWindow(h, NULL, NULL, flags);
}

bool RegisterPlainClass(const char* pszClass)
{
    WNDCLASSA wc = {};
    // A class that this module registered before counts as success, because registering it again
    // would fail.
    if (GetClassInfoA(GetModuleHandleA(NULL), pszClass, &wc))
        return true;
    wc.lpfnWndProc = DefWindowProcA;
    wc.hInstance = GetModuleHandleA(NULL);
    wc.lpszClassName = pszClass;
    return RegisterClassA(&wc) != 0;
}

MessageRecorder::MessageRecorder(HWND hWnd) : m_hWnd(hWnd), m_pfnOld(NULL), m_nCount(0)
{
    // The property is set before the procedure is replaced, as RecordingProc needs it to find the
    // recorder and the old procedure.
    SetPropA(hWnd, kRecorderProp, this);
    m_pfnOld = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RecordingProc)));
}

MessageRecorder::~MessageRecorder()
{
    // Nothing is left to restore once the window is gone. Otherwise the procedure goes back before
    // the property is removed, and a subclass added after this one has to be taken off first.
    if (IsWindow(m_hWnd)) {
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
        RemovePropA(m_hWnd, kRecorderProp);
    }
}

LRESULT CALLBACK MessageRecorder::RecordingProc(HWND hWnd, UINT message, WPARAM wParam,
                                                LPARAM lParam)
{
    MessageRecorder* self = static_cast<MessageRecorder*>(GetPropA(hWnd, kRecorderProp));
    if (!self)
        return DefWindowProcA(hWnd, message, wParam, lParam);
    // When the storage is full, further messages still reach the window but are not recorded, so
    // Count() stops at CAPACITY.
    if (self->m_nCount < CAPACITY) {
        self->m_entries[self->m_nCount].message = message;
        self->m_entries[self->m_nCount].wParam = wParam;
        ++self->m_nCount;
    }
    // The entry is written before the call, so messages sent while this one is handled come after
    // it: WM_WINDOWPOSCHANGED stands before the WM_SIZE that DefWindowProc sends in response.
    return CallWindowProcA(self->m_pfnOld, hWnd, message, wParam, lParam);
}

int MessageRecorder::Count(UINT message) const
{
    int n = 0;
    for (int i = 0; i < m_nCount; ++i)
        n += m_entries[i].message == message;
    return n;
}

// To go through all messages of a kind, pass the last result + 1 as nStart, which must not be
// negative.
int MessageRecorder::IndexOf(UINT message, int nStart) const
{
    for (int i = nStart; i < m_nCount; ++i) {
        if (m_entries[i].message == message)
            return i;
    }
    return -1;
}

std::vector<WPARAM> MessageRecorder::WParamsOf(UINT message) const
{
    std::vector<WPARAM> result;
    for (int i = 0; i < m_nCount; ++i) {
        if (m_entries[i].message == message)
            result.push_back(m_entries[i].wParam);
    }
    return result;
}

HRGN UpdateRegionOf(HWND hWnd)
{
    // GetUpdateRgn fills an existing region and doesn't create one. FALSE keeps it from sending an
    // erase, so looking doesn't change the window's state.
    HRGN hRgn = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hWnd, hRgn, FALSE);
    return hRgn;
}

HRGN RegionOfRects(const std::vector<RECT>& rects)
{
    HRGN hRgn = CreateRectRgn(0, 0, 0, 0);
    for (const RECT& rc : rects) {
        HRGN hPart = CreateRectRgnIndirect(&rc);
        CombineRgn(hRgn, hRgn, hPart, RGN_OR);
        // CombineRgn has copied the part into the union, so its handle can go at once.
        DeleteObject(hPart);
    }
    return hRgn;
}

bool UpdateRegionIs(HWND hWnd, const std::vector<RECT>& rects)
{
    HRGN hActual = UpdateRegionOf(hWnd);
    HRGN hExpected = RegionOfRects(rects);
    // Compares the areas, not the lists of rectangles: (0, 0, 5, 10) with (5, 0, 10, 10) equals
    // (0, 0, 10, 10).
    const bool equal = EqualRgn(hActual, hExpected) != FALSE;
    DeleteObject(hActual);
    DeleteObject(hExpected);
    return equal;
}

std::string DescribeRegion(HRGN hRgn)
{
    // The first call, without a buffer, returns the size needed. An empty region still has a
    // header, so it gives "{}" and not the error text.
    const DWORD nBytes = GetRegionData(hRgn, 0, NULL);
    if (nBytes == 0)
        return "(unreadable region)";
    std::vector<char> buffer(nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(buffer.data());
    if (!GetRegionData(hRgn, nBytes, pData))
        return "(unreadable region)";
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    std::string text = "{";
    for (DWORD i = 0; i < pData->rdh.nCount; ++i)
        text += (i ? " " : "") + DescribeRect(pRects[i]);
    return text + "}";
}

std::string DescribeUpdateRegion(HWND hWnd)
{
    HRGN hRgn = UpdateRegionOf(hWnd);
    std::string text = DescribeRegion(hRgn);
    DeleteObject(hRgn);
    return text;
}

RECT MakeRect(int left, int top, int right, int bottom)
{
    RECT rc = { left, top, right, bottom };
    return rc;
}

// Mind the order of the amounts, left and right before top and bottom, unlike a RECT: Offset(rc,
// 0, 10, 0, 5) moves the right edge by 10 and the bottom edge by 5.
RECT Offset(const RECT& rc, int dLeft, int dRight, int dTop, int dBottom)
{
    return MakeRect(rc.left + dLeft, rc.top + dTop, rc.right + dRight, rc.bottom + dBottom);
}

SIZE ClientSize(HWND hWnd)
{
    RECT rc = {};
    GetClientRect(hWnd, &rc);
    SIZE size = { rc.right, rc.bottom };
    return size;
}

void ResizeWindowBy(HWND hWnd, int dx, int dy)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    SetWindowPos(hWnd, NULL, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Tries a grid of points 3 pixels apart and takes the first, row by row, whose surroundings are
// free too. A client area of 8 pixels or less in either direction has no candidates, and *pPoint
// is left as it was when none is found.
bool FindUncoveredClientPoint(HWND hWnd, POINT* pPoint)
{
    const SIZE size = ClientSize(hWnd);
    for (int y = 4; y < size.cy - 4; y += 3) {
        for (int x = 4; x < size.cx - 4; x += 3) {
            bool bUncovered = true;
            for (int k = 0; k < 9 && bUncovered; ++k) {
                // k runs over a 3 by 3 block around the point: k = 5 gives 5 % 3 - 1 = 1 and 5 / 3
                // - 1 = 0, hence (x + 3, y).
                const POINT pt = { x + (k % 3 - 1) * 3, y + (k / 3 - 1) * 3 };
                // The window itself is returned where no child lies. Only invisible children are
                // skipped, so a disabled one still covers the point.
                bUncovered = ChildWindowFromPointEx(hWnd, pt, CWP_SKIPINVISIBLE) == hWnd;
            }
            if (bUncovered) {
                pPoint->x = x;
                pPoint->y = y;
                return true;
            }
        }
    }
    return false;
}

// Global like RECT itself, so that argument-dependent lookup finds it from inside GoogleTest's
// templates.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string DescribeRect(const RECT& rc)
{
    // Four longs of at most 11 characters, 8 characters of punctuation and the terminator make 53
    // bytes.
    char sz[80];
    snprintf(sz, sizeof(sz), "(%ld, %ld, %ld, %ld)", rc.left, rc.top, rc.right, rc.bottom);
    return sz;
}

void PrintTo(const RECT& rc, std::ostream* os)
{
    *os << DescribeRect(rc);
}
