#include "engine/move_batch.h"

#include "engine/rate_arithmetic.h"
#include "engine/rate_layout_internals.h"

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

namespace {

bool IsOverwritten(ControlAnchor* pFirst, const ControlAnchor* p, ResizePass& pass)
{
    for (const ControlAnchor* pOther = pFirst; pOther; pOther = pOther->pNext) {
        if (pOther->nMovePhase == MOVE_PHASE_COPY) {
            if (pOther != p && Overlap(pOther->rcAsked, p->rcFrom) && IsEarlier(pFirst, pOther, p))
                return true;
        } else if (pOther->nMovePhase == MOVE_PHASE_REPAINT) {
            if (CRateLayout::RepaintMayCover(*pOther, p->rcAsked, pass))
                return true;
        }
    }
    return false;
}

bool OverlapsRepaintedCopy(ControlAnchor* pFirst, const ControlAnchor* p)
{
    for (const ControlAnchor* pOther = pFirst; pOther; pOther = pOther->pNext) {
        if (pOther->bCopyRepainted && Overlap(pOther->rcAsked, p->rcAsked))
            return true;
    }
    return false;
}

// A button or static paints its whole window itself. Others were seen to
// come out a pixel apart when moved without drawing where they would be
// repainted after their copy: the edit beside an up-down control, at the
// joint of the two. They keep their copy and its repaint.
bool IsDroppable(const ControlAnchor& anchor)
{
    return (anchor.nClass & (CONTROL_CLASS_BUTTON | CONTROL_CLASS_STATIC)) != 0;
}

}  // namespace

// A copy that overlaps one repainted whole is repainted too, and so on, so
// that which of them shows where they overlap is left to the order they
// paint in, as in a full repaint. Such a copy is not made where it can be
// left out: under wine a copy costs about four times a move without drawing.
int DropOverwrittenCopies(ControlAnchor* pFirst, ResizePass& pass)
{
    bool bSpread = false;
    for (ControlAnchor* p = pFirst; p; p = p->pNext) {
        p->bCopyRepainted = p->nMovePhase == MOVE_PHASE_COPY && IsOverwritten(pFirst, p, pass);
        bSpread = bSpread || p->bCopyRepainted;
    }
    while (bSpread) {
        bSpread = false;
        for (ControlAnchor* p = pFirst; p; p = p->pNext) {
            if (p->nMovePhase == MOVE_PHASE_COPY && !p->bCopyRepainted
                && OverlapsRepaintedCopy(pFirst, p)) {
                p->bCopyRepainted = true;
                bSpread = true;
            }
        }
    }
    int nDropped = 0;
    for (ControlAnchor* p = pFirst; p; p = p->pNext) {
        if (!p->bCopyRepainted || !IsDroppable(*p))
            continue;
        p->nMovePhase = MOVE_PHASE_REPAINT;
        p->nMoveFlags |= SWP_NOCOPYBITS | SWP_NOREDRAW;
        ++nDropped;
    }
    return nDropped;
}

void RepaintOverwrittenCopies(ControlAnchor* pFirst)
{
    for (ControlAnchor* p = pFirst; p; p = p->pNext) {
        if (p->nMovePhase == MOVE_PHASE_COPY && p->bCopyRepainted)
            RedrawWhole(p->hCtrl);
    }
}
