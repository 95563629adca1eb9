// The ways a developer commonly repaints a dialog after moving its controls,
// written plainly, to be measured against the engine on the same dialog with
// the same rules. Each one places the controls where the engine's anchors
// say; only the repainting differs.
#ifndef TENSILO_BENCH_RESIZE_STRATEGIES_H
#define TENSILO_BENCH_RESIZE_STRATEGIES_H

#include <windows.h>

#include <vector>

#include "engine/rate_layout.h"

enum ResizeStrategy {
    kEngine,                // the rate layout engine's own resize pass and erase
    kMoveThenRedrawAll,     // move each control, then redraw everything
    kCompositedBatch,       // one batch without copied bits, composited dialog
    kBatchThenExposed,      // one batch, then the background around the controls
    kInvalidateThenBatch,   // invalidate every control, then one batch
};

const ResizeStrategy kAllStrategies[] = {
    kEngine, kMoveThenRedrawAll, kCompositedBatch, kBatchThenExposed, kInvalidateThenBatch,
};

const char* StrategyName(ResizeStrategy strategy);

struct PlannedMove {
    HWND hCtrl;
    RECT rc;    // in the dialog's client coordinates
};

// Handles one WM_SIZE of hDlg with an alternative strategy. moves is
// scratch storage, kept between calls so that no step allocates.
void ResizeWithAlternative(ResizeStrategy strategy, HWND hDlg, const CRateLayout& layout,
                           std::vector<PlannedMove>& moves);

// The double-buffered approach's erase: the background everywhere but under
// the visible controls.
void EraseAroundControls(HWND hDlg, HDC hDC, COLORREF crBack);

#endif
