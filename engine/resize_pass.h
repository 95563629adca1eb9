// A resize pass and what lives only while it runs.
#ifndef TENSILO_ENGINE_RESIZE_PASS_H
#define TENSILO_ENGINE_RESIZE_PASS_H

#include <windows.h>

#include "engine/child_list.h"

// Rectangles of the parent to invalidate for erasing, gathered into one
// region and invalidated in one call: every invalidation of the parent also
// visits all of its children, so one call per rectangle would make a pass
// quadratic in the number of controls. Without the two regions (they could
// not be made) each rectangle is invalidated at once.
class InvalidationBatch {
public:
    // Borrows the two regions; the first is reset here.
    InvalidationBatch(HWND hParent, HRGN hRgnCollect, HRGN hRgnScratch);
    // Invalidates each rectangle as it is added.
    explicit InvalidationBatch(HWND hParent);

    void Add(const RECT& rc);
    // Invalidates what was added, if anything.
    void Flush();

private:
    HWND m_hParent;
    HRGN m_hRgnCollect;
    HRGN m_hRgnScratch;
};

// One resize pass: made on the stack by CRateLayout::Resize and handed to
// what it calls. The window system erases the parent after every move of a
// control; those erases find the pass through the engine and list the
// children once for the whole pass, since no window is made or destroyed
// while it runs.
class ResizePass {
public:
    ResizePass(HWND hParent, HRGN hRgnStrips, HRGN hRgnScratch, ChildList& children);

    // The strips the moves uncover, invalidated together by Finish.
    InvalidationBatch& Strips() { return m_strips; }
    void Finish() { m_strips.Flush(); }

    // The parent's children as the pass's first erase listed them, or null
    // when they did not fit the listing's storage, which a pass never grows.
    const ChildList* Children();

private:
    HWND m_hParent;
    InvalidationBatch m_strips;
    ChildList& m_children;
    bool m_bListingTried;
    bool m_bListed;
};

#endif
