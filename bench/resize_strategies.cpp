/*
 * Repaints a resized dialog in four ways, to be compared with the engine. A resize first makes a
 * plan: the anchors give each control's target from the initial layout, and controls already in
 * place are dropped. The chosen strategy then moves the planned controls singly or in one batch,
 * and invalidates what it wants painted before or after the move. The list of moves belongs to the
 * caller. EraseAroundControls stands apart from this and works from the controls' current places.
 */
#include "bench/resize_strategies.h"
#include "bench/child_rect.h"

namespace {

// Each edge moves by its rate times the client size change, truncated
// toward zero as the engine does, so that every strategy aims at the same
// places.
RECT PlacedByAnchor(const ControlAnchor& anchor, int dx, int dy)
{
    // Starts from the initial rectangle, not the current one, so truncation does not add up over
    // the steps. With dx 5 and rates 0.5 and 1, left moves by 2 and right by 5, and the control
    // grows by 3.
    RECT rc = anchor.rcInitial;
    rc.left += static_cast<int>(dx * anchor.rates.rateLeft);
    rc.right += static_cast<int>(dx * anchor.rates.rateRight);
    rc.top += static_cast<int>(dy * anchor.rates.rateTop);
    rc.bottom += static_cast<int>(dy * anchor.rates.rateBottom);
    return rc;
}

void PlanMoves(HWND hDlg, const CRateLayout& layout, std::vector<PlannedMove>& moves)
{
    moves.clear();
    RECT client;
    GetClientRect(hDlg, &client);
    const RECT& initial = layout.GetInitialClientRect();
    const int dx = (client.right - client.left) - (initial.right - initial.left);
    const int dy = (client.bottom - client.top) - (initial.bottom - initial.top);
    for (const ControlAnchor* p = layout.GetFirstAnchor(); p; p = p->pNext) {
        const RECT target = PlacedByAnchor(*p, dx, dy);
        const RECT current = ChildRect(hDlg, p->hCtrl);
        // A control already at its target is left out, so the batch is sized to the controls that
        // really move.
        if (!EqualRect(&target, &current))
            moves.push_back(PlannedMove{ p->hCtrl, target });
    }
}

void MoveEachThenRedrawAll(HWND hDlg, const std::vector<PlannedMove>& moves)
{
    for (const PlannedMove& move : moves) {
        MoveWindow(move.hCtrl, move.rc.left, move.rc.top, move.rc.right - move.rc.left,
                   move.rc.bottom - move.rc.top, TRUE);
    }
    RedrawWindow(hDlg, NULL, NULL, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}

void MoveInOneBatch(const std::vector<PlannedMove>& moves, UINT extraFlags)
{
    HDWP hBatch = BeginDeferWindowPos(static_cast<int>(moves.size()));
    for (const PlannedMove& move : moves) {
        // DeferWindowPos returns NULL on failure, and the batch is then gone: it must be neither
        // added to nor ended.
        if (!hBatch)
            break;
        hBatch = DeferWindowPos(hBatch, move.hCtrl, NULL, move.rc.left, move.rc.top,
                                move.rc.right - move.rc.left, move.rc.bottom - move.rc.top,
                                SWP_NOZORDER | SWP_NOACTIVATE | extraFlags);
    }
    if (hBatch)
        EndDeferWindowPos(hBatch);
}

void InvalidateAroundVisibleControls(HWND hDlg)
{
    RECT client;
    GetClientRect(hDlg, &client);
    HRGN hBackground = CreateRectRgnIndirect(&client);
    HRGN hControl = CreateRectRgn(0, 0, 0, 0);
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h))
            continue;
        const RECT rc = ChildRect(hDlg, h);
        SetRectRgn(hControl, rc.left, rc.top, rc.right, rc.bottom);
        CombineRgn(hBackground, hBackground, hControl, RGN_DIFF);
    }
    InvalidateRgn(hDlg, hBackground, FALSE);
    // InvalidateRgn does not take over the region, so both regions are still ours to delete.
    DeleteObject(hControl);
    DeleteObject(hBackground);
}

void InvalidateEveryControl(HWND hDlg)
{
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        InvalidateRect(h, NULL, TRUE);
}

}  // namespace

const char* StrategyName(ResizeStrategy strategy)
{
    switch (strategy) {
    case kEngine:              return "engine";
    case kMoveThenRedrawAll:   return "(1) move, redraw all";
    case kCompositedBatch:     return "(2) composited batch";
    case kBatchThenExposed:    return "(3) batch, exposed bg";
    case kInvalidateThenBatch: return "(4) invalidate, batch";
    }
    return "?";
}

void ResizeWithAlternative(ResizeStrategy strategy, HWND hDlg, const CRateLayout& layout,
                           std::vector<PlannedMove>& moves)
{
    PlanMoves(hDlg, layout, moves);
    switch (strategy) {
    // The plan is made, but nothing is moved here.
    case kEngine:
        break;
    case kMoveThenRedrawAll:
        MoveEachThenRedrawAll(hDlg, moves);
        break;
    case kCompositedBatch:
        // Without copied bits, a moved control has its whole client area repainted.
        MoveInOneBatch(moves, SWP_NOCOPYBITS);
        break;
    case kBatchThenExposed:
        // The batch must come first, as the exposed background is worked out from the controls'
        // new places.
        MoveInOneBatch(moves, 0);
        InvalidateAroundVisibleControls(hDlg);
        break;
    case kInvalidateThenBatch:
        InvalidateEveryControl(hDlg);
        MoveInOneBatch(moves, 0);
        break;
    }
}

void EraseAroundControls(HWND hDlg, HDC hDC, COLORREF crBack)
{
    // The exclusions below stay in the DC until it is restored; otherwise the caller's later
    // drawing would be clipped too.
    const int nSaved = SaveDC(hDC);
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (!IsWindowVisible(h))
            continue;
        const RECT rc = ChildRect(hDlg, h);
        ExcludeClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    }
    RECT client;
    GetClientRect(hDlg, &client);
    HBRUSH hBrush = CreateSolidBrush(crBack);
    FillRect(hDC, &client, hBrush);
    DeleteObject(hBrush);
    RestoreDC(hDC, nSaved);
}
