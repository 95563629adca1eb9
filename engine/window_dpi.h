// Per-monitor DPI calls of newer window systems, looked up at run time: older
// systems lack them (wine lacks the two dialog ones), and then each falls
// back to what the system DPI gives, which is the behaviour without them.
#ifndef TENSILO_ENGINE_WINDOW_DPI_H
#define TENSILO_ENGINE_WINDOW_DPI_H

#include <windows.h>

#ifndef WM_DPICHANGED
#define WM_DPICHANGED 0x02E0
#endif
#ifndef WM_GETDPISCALEDSIZE
#define WM_GETDPISCALEDSIZE 0x02E4
#endif

// The DPI that 100 % scaling stands for; dialog fonts are sized against it.
enum { DEFAULT_DPI = 96 };

// The DPI of the screen the process started with.
UINT SystemDpi();

// GetDpiForWindow; the system DPI where the call is missing or fails.
UINT WindowDpi(HWND hWnd);

// GetSystemMetricsForDpi; without it, the metric at the system DPI, scaled
// linearly for another DPI.
int SystemMetricForDpi(int nIndex, UINT dpi);

// AdjustWindowRectExForDpi; without it, AdjustWindowRectEx at the system DPI.
BOOL AdjustWindowRectForDpi(RECT* pRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle,
                            UINT dpi);

// Keeps the dialog manager from resizing the dialog and relaying out and
// refonting its controls on a DPI change, for a layout that does it itself.
// FALSE where the system has no such relayout to turn off (before Windows 10
// 1703, and wine).
BOOL DisableDialogDpiRelayout(HWND hDlg);
BOOL DisableControlDpiRelayout(HWND hCtrl);

// The size grip's size at that DPI: a vertical scroll bar's width and a
// horizontal one's height.
SIZE SizeGripSize(UINT dpi);

#endif
