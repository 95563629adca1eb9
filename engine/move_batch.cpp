#include "engine/move_batch.h"

#include "engine/rate_arithmetic.h"

namespace {

int WidthOf(const RECT& rc)
{
    return SaturateToInt32(static_cast<int64_t>(rc.right) - rc.left);
}

int HeightOf(const RECT& rc)
{
    return SaturateToInt32(static_cast<int64_t>(rc.bottom) - rc.top);
}

bool Overlap(const RECT& a, const RECT& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The batch's return values are all checked: a null one means the batch is
// gone, and none of its moves was made.
bool DeferAll(ControlAnchor* pFirst, int nMoves, int nPhase)
{
    HDWP hdwp = BeginDeferWindowPos(nMoves);
    int n = 0;
    for (ControlAnchor* p = pFirst; hdwp && n < nMoves; p = p->pNext) {
        if (p->nMovePhase != nPhase)
            continue;
        hdwp = DeferWindowPos(hdwp, p->hCtrl, NULL, p->rcAsked.left, p->rcAsked.top,
                              WidthOf(p->rcAsked), HeightOf(p->rcAsked), p->nMoveFlags);
        ++n;
    }
    return hdwp && EndDeferWindowPos(hdwp);
}

// Whether a comes before b in the list from pFirst.
bool IsEarlier(const ControlAnchor* pFirst, const ControlAnchor* a, const ControlAnchor* b)
{
    for (const ControlAnchor* p = pFirst; p; p = p->pNext) {
        if (p == a)
            return true;
        if (p == b)
            return false;
    }
    return false;
}

}  // namespace

void MoveAtOnce(const ControlAnchor& anchor)
{
    SetWindowPos(anchor.hCtrl, NULL, anchor.rcAsked.left, anchor.rcAsked.top,
                 WidthOf(anchor.rcAsked), HeightOf(anchor.rcAsked), anchor.nMoveFlags);
}

// After a failed batch every move is made again: one already made asks for
// the place the control has, which changes nothing.
ControlAnchor* MoveInOneBatch(ControlAnchor* pFirst, int nMoves, int nPhase)
{
    const bool bAllMade = DeferAll(pFirst, nMoves, nPhase);
    int n = 0;
    ControlAnchor* p = pFirst;
    for (; p && n < nMoves; p = p->pNext) {
        if (p->nMovePhase != nPhase)
            continue;
        if (!bAllMade && IsWindow(p->hCtrl))
            MoveAtOnce(*p);
        ++n;
    }
    return p;
}

void RepaintOverwrittenCopies(ControlAnchor* pFirst)
{
    for (ControlAnchor* p = pFirst; p; p = p->pNext) {
        if (p->nMovePhase != MOVE_PHASE_COPY)
            continue;
        bool bOverwritten = false;
        for (const ControlAnchor* pOther = pFirst; pOther && !bOverwritten; pOther = pOther->pNext) {
            if (pOther->nMovePhase == MOVE_PHASE_COPY)
                bOverwritten = pOther != p && Overlap(pOther->rcAsked, p->rcFrom)
                    && IsEarlier(pFirst, pOther, p);
            else if (pOther->nMovePhase == MOVE_PHASE_REPAINT)
                bOverwritten = Overlap(pOther->rcAsked, p->rcAsked);
        }
        if (bOverwritten)
            RedrawWindow(p->hCtrl, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}
