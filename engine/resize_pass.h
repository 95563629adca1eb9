// A resize pass and what lives only while it runs.
#ifndef TENSILO_ENGINE_RESIZE_PASS_H
#define TENSILO_ENGINE_RESIZE_PASS_H

#include <windows.h>

#include "engine/child_snapshot.h"

struct ControlAnchor;

// Rectangles of a window to invalidate, gathered into one region and
// invalidated in one call: the parent's strips to erase, or the pieces of a
// moved control that change. Every invalidation is a round trip to the
// window server under wine, and one of the parent also visits all of its
// children, so one call per rectangle would make a pass quadratic in the
// number of controls. Without the two regions (they could not be made) each
// rectangle is invalidated at once. bErase: whether the window is erased
// under them.
class InvalidationBatch {
public:
    // Borrows the two regions; the first is reset here.
    InvalidationBatch(HWND hWnd, HRGN hRgnCollect, HRGN hRgnScratch, BOOL bErase = TRUE);
    // Invalidates each rectangle as it is added.
    explicit InvalidationBatch(HWND hWnd, BOOL bErase = TRUE);

    void Add(const RECT& rc);
    // Invalidates what was added, if anything.
    void Flush();

private:
    HWND m_hWnd;
    HRGN m_hRgnCollect;
    HRGN m_hRgnScratch;
    BOOL m_bErase;
};

// One resize pass: made on the stack by CRateLayout::Resize and handed to
// what it calls. The window system erases the parent after every move of a
// control; those erases find the pass through the engine and share one
// snapshot of the children, made before the first move of a pass that moves
// anything, or else at its first erase (no window is made or destroyed while
// a pass runs), and told of every move the pass makes. The pass keeps it for
// the erases of the paint that follows.
class ResizePass {
public:
    // pAnchors: the engine's anchor list, whose planned moves tell the
    // snapshot the kinds of the controls they move.
    // hRgnParts gathers a moved control's pieces (PartsOf); without it, or
    // without hRgnStrips, those invalidate at once.
    ResizePass(HWND hParent, HRGN hRgnStrips, HRGN hRgnScratch, HRGN hRgnParts,
               ChildSnapshot& children, ControlAnchor* pAnchors);

    // The strips the moves uncover, invalidated together by Finish.
    InvalidationBatch& Strips() { return m_strips; }
    // The pieces of the moved control hCtrl that its move changes, to be
    // flushed once its repaint has added them. They are not erased: the
    // control paints all of them.
    InvalidationBatch PartsOf(HWND hCtrl) const
    {
        return InvalidationBatch(hCtrl, m_hRgnParts, m_hRgnScratch, FALSE);
    }
    void Finish();

    // The parent's children as the snapshot saw them, or null when they do
    // not fit its storage, which a pass never grows.
    ChildSnapshot* Children();
    // Makes the snapshot now, before any move, from the places, classes and
    // kinds that planning the moves read: the first erase of the pass or the
    // paint that follows would make it anyway.
    void TakeChildrenBeforeMoves();

    // Around each move of a child: where it goes, then where it went.
    void NoteMoving(HWND hCtrl, const RECT& rcTo);
    void NotePlaced(HWND hCtrl, const RECT& rcTaken);

    // Around a batch of moves: the anchors of phase nPhase from pFirst up to
    // pEnd, each going to its rcAsked. Their moves are noted as coming; and
    // since the snapshot is made at the pass's first erase, which may come
    // in the middle of the batch, a snapshot made while it runs notes them
    // too, so that the batch's erases find each of its controls at its old
    // and its new place, whichever of them it has reached by then.
    void BatchRunning(ControlAnchor* pFirst, ControlAnchor* pEnd, int nPhase);
    void BatchDone();

    // Whether the parent is laid out right to left, read once per pass.
    void NoteParentMirrored(bool bMirrored) { m_bParentMirrored = bMirrored; }
    bool IsParentMirrored() const { return m_bParentMirrored; }

private:
    void NoteBatchMoving();
    void NoteKnown(bool bPlaces);

    HWND m_hParent;
    InvalidationBatch m_strips;
    HRGN m_hRgnScratch;
    HRGN m_hRgnParts;
    ChildSnapshot& m_children;
    ControlAnchor* m_pAnchors;
    bool m_bTried;
    ControlAnchor* m_pBatchFirst;
    ControlAnchor* m_pBatchEnd;
    int m_nBatchPhase;
    bool m_bParentMirrored;
};

#endif
