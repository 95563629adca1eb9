/*
 * Times single window calls on the controls of a live dialog. It picks one push button and one
 * group box, runs each call many times in a row and returns the mean cost in microseconds under a
 * label. The measurements share the dialog and run in a fixed order, with pending update regions
 * cleared in between where they would affect the next one.
 */
#include "bench/window_call_costs.h"
#include "bench/child_rect.h"

#include <string.h>

#include <functional>

#include "bench/repaint_meter.h"
#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"

namespace {

const int kRepeats = 200;

// Searches direct children in z-order and returns the first match, or NULL. Button types are
// values within a masked field, not flags: BS_PUSHBUTTON is 0, so the masked bits must be
// compared, not just tested.
HWND FindControl(HWND hDlg, const char* pszClass, DWORD typeMask, DWORD type)
{
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        char szClass[32] = "";
        GetClassNameA(h, szClass, sizeof(szClass));
        if (strcmp(szClass, pszClass) == 0 && (GetWindowLongA(h, GWL_STYLE) & typeMask) == type)
            return h;
    }
    return NULL;
}

// The mean includes the loop and the std::function call. The callback gets the repeat number so
// that it can vary its arguments.
CallCost Time(const char* pszCall, const std::function<void(int)>& call)
{
    const LONGLONG start = NowTicks();
    for (int i = 0; i < kRepeats; ++i)
        call(i);
    return CallCost{ pszCall, TicksToMicros(NowTicks() - start) / kRepeats };
}

// Does nothing but let the enumeration go on, so the time measured is that of the enumeration
// itself.
BOOL CALLBACK VisitChild(HWND, LPARAM)
{
    return TRUE;
}

}  // namespace

std::vector<CallCost> MeasureWindowCallCosts(HWND hDlg)
{
    std::vector<CallCost> costs;
    HWND hButton = FindControl(hDlg, "Button", BS_TYPEMASK, BS_PUSHBUTTON);
    HWND hGroup = FindControl(hDlg, "Button", BS_TYPEMASK, BS_GROUPBOX);
    // Without both controls the result is empty, not partial.
    if (!hButton || !hGroup)
        return costs;
    const RECT rc = ChildRect(hDlg, hButton);
    const int cx = rc.right - rc.left;
    const int cy = rc.bottom - rc.top;

    costs.push_back(Time("MoveWindow of a button, 1 px", [&](int i) {
        // Alternates between two places one pixel apart, so that from the second repeat on each
        // call really moves the button.
        MoveWindow(hButton, rc.left + (i & 1), rc.top, cx, cy, TRUE);
    }));
    costs.push_back(Time("DeferWindowPos batch of one button, 1 px", [&](int i) {
        HDWP hBatch = BeginDeferWindowPos(1);
        hBatch = DeferWindowPos(hBatch, hButton, NULL, rc.left + (i & 1), rc.top, cx, cy,
                                SWP_NOZORDER | SWP_NOACTIVATE);
        EndDeferWindowPos(hBatch);
    }));
    costs.push_back(Time("WM_SETREDRAW FALSE then TRUE", [&](int) {
        SendMessageA(hButton, WM_SETREDRAW, FALSE, 0);
        SendMessageA(hButton, WM_SETREDRAW, TRUE, 0);
    }));
    ValidateRect(hDlg, NULL);
    costs.push_back(Time("InvalidateRect of a strip in the dialog", [&](int i) {
        // Strips of 3 by 20 pixels scattered over the dialog: repeat 100 gives left 100 and top
        // 100.
        const RECT strip = { (i * 7) % 600, (i * 13) % 400, (i * 7) % 600 + 3, (i * 13) % 400 + 20 };
        InvalidateRect(hDlg, &strip, FALSE);
    }));
    ValidateRect(hDlg, NULL);
    costs.push_back(Time("InvalidateRect of a whole control", [&](int) {
        InvalidateRect(hButton, NULL, FALSE);
    }));
    ValidateRect(hButton, NULL);
    costs.push_back(Time("child rectangle (GetWindowRect, ScreenToClient)", [&](int) {
        RECT child;
        CRateLayout::GetChildRect(hDlg, hButton, &child);
    }));
    costs.push_back(Time("CRateLayout::ClassifyControl", [&](int) {
        ClassifyControl(hButton);
    }));
    costs.push_back(Time("GetWindow, one step of a child walk", [&](int i) {
        GetWindow(i & 1 ? hButton : hGroup, GW_HWNDNEXT);
    }));
    int nChildren = 0;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        ++nChildren;
    costs.push_back(Time("EnumChildWindows of the dialog, per child", [&](int i) {
        if (i % 20 == 0) {
            EnumChildWindows(hDlg, VisitChild, 0);
        }
    }));
    // Only every twentieth repeat enumerates, 10 of the 200. If one enumeration of 40 children
    // takes 200 microseconds, the mean is 10, and 10 * 20 / 40 gives 5 per child.
    costs.back().microsPerCall *= 20.0 / (nChildren ? nChildren : 1);
    costs.push_back(Time("IsWindowVisible", [&](int) { IsWindowVisible(hButton); }));
    costs.push_back(Time("GetWindowLong (style)", [&](int) { GetWindowLongA(hButton, GWL_STYLE); }));
    costs.push_back(Time("GetAncestor (parent)", [&](int) { GetAncestor(hButton, GA_PARENT); }));
    costs.push_back(Time("GetWindowPlacement of the dialog", [&](int) {
        WINDOWPLACEMENT wp;
        // GetWindowPlacement fails unless the length is set.
        wp.length = sizeof(wp);
        GetWindowPlacement(hDlg, &wp);
    }));
    costs.push_back(Time("ShowWindow(SW_SHOW) of a shown control", [&](int) {
        ShowWindow(hButton, SW_SHOW);
    }));
    // Fetched once outside the timing, so only the two queries are measured.
    HDC hButtonDC = GetDC(hButton);
    costs.push_back(Time("WindowFromDC and GetClipBox", [&](int) {
        RECT box;
        WindowFromDC(hButtonDC);
        GetClipBox(hButtonDC, &box);
    }));
    ReleaseDC(hButton, hButtonDC);
    const RECT rcGroup = ChildRect(hDlg, hGroup);
    costs.push_back(Time("CRateLayout::GetPartRects of a group box", [&](int) {
        PartRects parts;
        GetPartRects(hGroup, &rcGroup, parts, ControlKind::GroupBox);
    }));
    UpdateWindow(hDlg);
    return costs;
}
