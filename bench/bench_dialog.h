// The resizable dialog under measurement: the engine's dialog frame, with
// its size and erase handling handed to an alternative strategy when one is
// chosen. Every strategy thus works on the same window, controls and rules.
#ifndef TENSILO_BENCH_BENCH_DIALOG_H
#define TENSILO_BENCH_BENCH_DIALOG_H

#include <windows.h>

#include <vector>

#include "bench/resize_strategies.h"
#include "dialog/rate_layout_dlg.h"
#include "kit/memory_dialog_template.h"

class BenchDialog : public CRateLayoutDlg {
public:
    // nSyntheticControls 0: the demo's main dialog template with its rule
    // table. Otherwise a grid of that many controls of mixed kinds on a
    // client area of about clientSize, every control scaling with it.
    BenchDialog(ResizeStrategy strategy, int nSyntheticControls, SIZE clientSize);

    // Creates the window (visible, modeless); FALSE if it could not be made.
    BOOL CreateWindowNow();
    COLORREF BackgroundColor() const { return m_layout.GetBkColor(); }
    bool HasSizeGrip() const { return m_layout.GetSizeGrip() != NULL; }

    // The engine's strategy takes the frame's route; the others bypass it
    // and get size and erase messages through the map below.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);

    DECLARE_MESSAGE_MAP()

private:
    void AddSyntheticControls();

    ResizeStrategy m_strategy;
    int m_nSyntheticControls;
    MemoryDialogTemplate m_template;
    std::vector<PlannedMove> m_moves;
};

#endif
