/*
 * Carries the state of one resize pass: the parent's strips, gathered into a region until Finish,
 * and a snapshot of its children that is attempted at most once. Children and
 * TakeChildrenBeforeMoves share the m_bTried flag, so whichever runs first makes the attempt.
 * Single moves noted before it are not passed on, but a running batch is remembered, so that a
 * snapshot made in its middle can still be told of it.
 */
#include "engine/resize_pass.h"

#include "engine/mirrored_region.h"
#include "engine/move_batch.h"
#include "engine/rate_layout.h"

// Both regions or neither: with one missing, both members are null and Add invalidates at once.
InvalidationBatch::InvalidationBatch(HWND hWnd, HRGN hRgnCollect, HRGN hRgnScratch, BOOL bErase)
    : m_hWnd(hWnd),
      m_hRgnCollect(hRgnCollect && hRgnScratch ? hRgnCollect : NULL),
      m_hRgnScratch(hRgnCollect && hRgnScratch ? hRgnScratch : NULL),
      m_bErase(bErase)
{
    if (m_hRgnCollect)
        SetRectRgn(m_hRgnCollect, 0, 0, 0, 0);
}

InvalidationBatch::InvalidationBatch(HWND hWnd, BOOL bErase)
    : m_hWnd(hWnd), m_hRgnCollect(NULL), m_hRgnScratch(NULL), m_bErase(bErase)
{
}

// The scratch region is overwritten on each call and carries nothing from one to the next, so
// several batches can share it.
void InvalidationBatch::Add(const RECT& rc)
{
    if (!m_hRgnCollect) {
        InvalidateRect(m_hWnd, &rc, m_bErase);
        return;
    }
    SetRectRgn(m_hRgnScratch, rc.left, rc.top, rc.right, rc.bottom);
    CombineRgn(m_hRgnCollect, m_hRgnCollect, m_hRgnScratch, RGN_OR);
}

void InvalidationBatch::Flush()
{
    RECT rcBox;
    if (m_hRgnCollect && GetRgnBox(m_hRgnCollect, &rcBox) != NULLREGION)
        InvalidateRegion(m_hWnd, m_hRgnCollect, m_bErase);
}

ResizePass::ResizePass(HWND hParent, HRGN hRgnStrips, HRGN hRgnScratch, HRGN hRgnParts,
                       ChildSnapshot& children, ControlAnchor* pAnchors)
    : m_hParent(hParent),
      m_strips(hParent, hRgnStrips, hRgnScratch),
      m_hRgnScratch(hRgnScratch),
      m_hRgnParts(hRgnStrips ? hRgnParts : NULL),
      m_children(children),
      m_pAnchors(pAnchors),
      m_bTried(false),
      m_pBatchFirst(NULL),
      m_pBatchEnd(NULL),
      m_nBatchPhase(0),
      m_bParentMirrored(false)
{
}

// Asking for the children here makes the snapshot if the pass has not tried yet; if the attempt
// failed, nothing is kept.
void ResizePass::Finish()
{
    m_strips.Flush();
    if (Children())
        m_children.Keep(GetTickCount());
}

ChildSnapshot* ResizePass::Children()
{
    if (!m_bTried) {
        m_bTried = true;
        if (m_children.Take(m_hParent, false)) {
            // Moves may have begun by now, so the anchors' rcFrom is not used as a place.
            NoteKnown(false);
            NoteBatchMoving();
        }
    }
    return m_children.IsTaken() ? &m_children : NULL;
}

void ResizePass::NoteMoving(HWND hCtrl, const RECT& rcTo)
{
    if (m_bTried)
        m_children.NoteMoving(hCtrl, rcTo);
}

void ResizePass::NotePlaced(HWND hCtrl, const RECT& rcTaken)
{
    if (m_bTried)
        m_children.NotePlaced(hCtrl, rcTaken);
}

void ResizePass::BatchRunning(ControlAnchor* pFirst, ControlAnchor* pEnd, int nPhase)
{
    m_pBatchFirst = pFirst;
    m_pBatchEnd = pEnd;
    m_nBatchPhase = nPhase;
    if (m_bTried)
        NoteBatchMoving();
}

void ResizePass::BatchDone()
{
    m_pBatchFirst = NULL;
    m_pBatchEnd = NULL;
}

void ResizePass::NoteBatchMoving()
{
    // The range leaves pEnd out; a null pEnd runs to the end of the list, and after BatchDone
    // there is nothing to walk.
    for (ControlAnchor* p = m_pBatchFirst; p && p != m_pBatchEnd; p = p->pNext) {
        if (p->nMovePhase == m_nBatchPhase)
            m_children.NoteMoving(p->hCtrl, p->rcAsked);
    }
}

void ResizePass::TakeChildrenBeforeMoves()
{
    if (m_bTried)
        return;
    m_bTried = true;
    if (!m_children.List(m_hParent, false))
        return;
    // The anchors' places go in before ReadOtherPlaces runs.
    NoteKnown(true);
    m_children.ReadOtherPlaces(m_hParent);
}

// The anchors know their controls' classes, and a control that the pass
// moves had its style read when its move was planned; before the moves
// (bPlaces), each anchored control is where planning found it (rcFrom).
void ResizePass::NoteKnown(bool bPlaces)
{
    for (const ControlAnchor* p = m_pAnchors; p; p = p->pNext) {
        const int i = m_children.Find(p->hCtrl);
        if (i < 0)
            continue;
        if (bPlaces)
            m_children.NotePlace(i, p->rcFrom);
        if (p->nClass)
            m_children.NoteClass(i, p->nClass);
        if (p->nMovePhase != MOVE_PHASE_NONE)
            m_children.NoteKind(i, p->kind);
    }
}
