/*
 * Each DPI call goes through a table of user32 entry points, filled by Entries() on first use,
 * where a null pointer marks a call the system lacks. Window and metric queries then fall back on
 * SystemDpi(), the frame adjustment on AdjustWindowRectEx, and the two relayout switches return
 * FALSE. SizeGripSize builds on the metric lookup, so it shares that fallback.
 */
#include "engine/window_dpi.h"

namespace {

// User32Entry casts an untyped address to these, so signature and calling convention must match
// the export exactly; the compiler cannot check it.
typedef UINT(WINAPI* GetDpiForWindowFn)(HWND);
typedef int(WINAPI* GetSystemMetricsForDpiFn)(int, UINT);
typedef BOOL(WINAPI* AdjustWindowRectExForDpiFn)(RECT*, DWORD, BOOL, DWORD, UINT);
typedef BOOL(WINAPI* SetDialogDpiChangeBehaviorFn)(HWND, int, int);
typedef BOOL(WINAPI* SetDialogControlDpiChangeBehaviorFn)(HWND, int, int);

// The values of the dialog manager's flags (winuser.h of Windows 10 1703).
const int kDialogDisableAll = 0x1;
const int kControlDisableFontUpdate = 0x1;
const int kControlDisableRelayout = 0x2;

// The casts go through a generic function type: the exported address is the
// call's own, only its C type is lost on the way.
template <class Fn>
Fn User32Entry(const char* pszName)
{
    HMODULE hUser = GetModuleHandleA("user32.dll");
    FARPROC pfn = hUser ? GetProcAddress(hUser, pszName) : NULL;
    return reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(pfn));
}

// Looked up once: the answer cannot change while the process runs.
struct DpiEntries {
    GetDpiForWindowFn pfnDpiForWindow;
    GetSystemMetricsForDpiFn pfnMetricsForDpi;
    AdjustWindowRectExForDpiFn pfnAdjustForDpi;
    SetDialogDpiChangeBehaviorFn pfnDialogBehavior;
    SetDialogControlDpiChangeBehaviorFn pfnControlBehavior;
};

const DpiEntries& Entries()
{
    // Filled by position: the names must keep the order of the struct's fields.
    static const DpiEntries entries = {
        User32Entry<GetDpiForWindowFn>("GetDpiForWindow"),
        User32Entry<GetSystemMetricsForDpiFn>("GetSystemMetricsForDpi"),
        User32Entry<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi"),
        User32Entry<SetDialogDpiChangeBehaviorFn>("SetDialogDpiChangeBehavior"),
        User32Entry<SetDialogControlDpiChangeBehaviorFn>("SetDialogControlDpiChangeBehavior"),
    };
    return entries;
}

}  // namespace

UINT SystemDpi()
{
    static UINT s_nDpi = 0;
    // 0 means not read yet; the value stored below is above 0 even when the screen gives none, so
    // later calls reuse it.
    if (!s_nDpi) {
        HDC hScreen = GetDC(NULL);
        const int nDpi = hScreen ? GetDeviceCaps(hScreen, LOGPIXELSY) : 0;
        if (hScreen)
            ReleaseDC(NULL, hScreen);
        s_nDpi = nDpi > 0 ? static_cast<UINT>(nDpi) : static_cast<UINT>(DEFAULT_DPI);
    }
    return s_nDpi;
}

UINT WindowDpi(HWND hWnd)
{
    // A null handle skips the call and, like the failure result 0, leads to the system DPI.
    const UINT dpi = Entries().pfnDpiForWindow && hWnd ? Entries().pfnDpiForWindow(hWnd) : 0;
    return dpi ? dpi : SystemDpi();
}

int SystemMetricForDpi(int nIndex, UINT dpi)
{
    if (Entries().pfnMetricsForDpi && dpi)
        return Entries().pfnMetricsForDpi(nIndex, dpi);
    const int nValue = GetSystemMetrics(nIndex);
    const UINT system = SystemDpi();
    if (!dpi || dpi == system)
        return nValue;
    // MulDiv rounds to nearest: 17 pixels at 96 DPI become 26 at 144, from 25.5.
    return MulDiv(nValue, static_cast<int>(dpi), static_cast<int>(system));
}

BOOL AdjustWindowRectForDpi(RECT* pRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle,
                            UINT dpi)
{
    if (Entries().pfnAdjustForDpi && dpi)
        return Entries().pfnAdjustForDpi(pRect, dwStyle, bMenu, dwExStyle, dpi);
    return AdjustWindowRectEx(pRect, dwStyle, bMenu, dwExStyle);
}

BOOL DisableDialogDpiRelayout(HWND hDlg)
{
    if (!Entries().pfnDialogBehavior)
        return FALSE;
    // The mask of flags to change comes first, then their values; the same bits in both set them
    // and leave other flags alone.
    return Entries().pfnDialogBehavior(hDlg, kDialogDisableAll, kDialogDisableAll);
}

BOOL DisableControlDpiRelayout(HWND hCtrl)
{
    if (!Entries().pfnControlBehavior)
        return FALSE;
    const int flags = kControlDisableFontUpdate | kControlDisableRelayout;
    return Entries().pfnControlBehavior(hCtrl, flags, flags);
}

SIZE SizeGripSize(UINT dpi)
{
    const SIZE size = { SystemMetricForDpi(SM_CXVSCROLL, dpi), SystemMetricForDpi(SM_CYHSCROLL, dpi) };
    return size;
}
