// What the single window calls of a resize cost here, measured on a real
// dialog: the engine's pass is made of these, so they say where its time
// goes.
#ifndef TENSILO_BENCH_WINDOW_CALL_COSTS_H
#define TENSILO_BENCH_WINDOW_CALL_COSTS_H

#include <windows.h>

#include <vector>

struct CallCost {
    const char* pszCall;
    double microsPerCall;
};

// hDlg must hold a visible push button and a group box with a caption.
std::vector<CallCost> MeasureWindowCallCosts(HWND hDlg);

#endif
