#include "dialog/placement_fit.h"

#include <algorithm>

#include "dialog/min_track_size.h"
#include "dialog/placement_record.h"
#include "engine/window_dpi.h"

// The grip is made at the window's DPI, so its room is measured there too.
SIZE SmallestReachableWindow(HWND hWnd)
{
    const UINT dpi = WindowDpi(hWnd);
    const SIZE grip = SizeGripSize(dpi);
    RECT rc = { 0, 0, grip.cx, grip.cy };
    AdjustWindowRectForDpi(&rc, static_cast<DWORD>(GetWindowLongW(hWnd, GWL_STYLE)), FALSE,
                           static_cast<DWORD>(GetWindowLongW(hWnd, GWL_EXSTYLE)), dpi);
    SIZE size = { rc.right - rc.left, rc.bottom - rc.top };
    size.cx = std::max<LONG>(size.cx, SystemMetricForDpi(SM_CXMINTRACK, dpi));
    size.cy = std::max<LONG>(size.cy, SystemMetricForDpi(SM_CYMINTRACK, dpi));
    return size;
}

RECT WorkAreaNearest(const RECT& rcNormal)
{
    RECT rcPrimary = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcPrimary, 0);
    MONITORINFO info = {};
    info.cbSize = sizeof info;
    if (!GetMonitorInfoW(MonitorFromRect(&rcNormal, MONITOR_DEFAULTTONEAREST), &info))
        info.rcWork = rcPrimary;
    OffsetRect(&info.rcWork, -rcPrimary.left, -rcPrimary.top);
    return info.rcWork;
}

// The window system brings back an ordinary window that lies off every
// monitor, but not one wider than its coordinates reach, nor gives a window
// too small for its client area a usable size. The normal rectangle is also
// what a maximized dialog is restored to.
WINDOWPLACEMENT PlacementToRestore(HWND hWnd, const WINDOWPLACEMENT& stored, SIZE sizeMin)
{
    WINDOWPLACEMENT wp = stored;
    wp.length = PLACEMENT_RECORD_BYTES;
    wp.rcNormalPosition = GrowToMinSize(wp.rcNormalPosition, sizeMin);
    wp.rcNormalPosition = FittedNormalRect(wp.rcNormalPosition, SmallestReachableWindow(hWnd),
                                           WorkAreaNearest(wp.rcNormalPosition));
    wp.showCmd = RestoredShowCommand(wp.showCmd, wp.flags);
    return wp;
}
