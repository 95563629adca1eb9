// CRateLayout in a window laid out right to left (WS_EX_LAYOUTRTL): its
// client x runs from the right edge, where its children keep their distance.
//
// Measured under wine, where a change of width leaves the bits of such a
// window: when it gets narrower, they stay at the left edge, every child
// moves on the screen away from its pixels, and nothing is invalidated; when
// it gets wider, they are copied to stay at the right edge or left at the
// left edge (the drags saw both), and the strip invalidated is the one at
// the right, not the one the copy uncovered at the left. Told where the
// valid bits go (WM_NCCALCSIZE), the window system copies them to that
// destination mirrored within the window, so only a destination as wide as
// the new client area lands where it is asked to: the narrower window keeps
// its bits at the right edge and is repainted where it changed, as a window
// laid out left to right is.
#include "engine/rate_layout.h"

#include "engine/layout_geometry.h"
#include "engine/window_traits.h"

namespace {

// A window that asked for a repaint or placed the bits itself is left as it
// asked; so is a child window, whose rectangles are in its parent's
// coordinates. Only a change that does not widen the window is told where
// its bits go: that destination spans the new client width.
bool MayKeepBits(HWND hWnd, UINT nAnswer, const RECT& rcOld, const RECT& rcNew)
{
    return IsMirrored(hWnd) && !IsChildWindow(hWnd)
        && (nAnswer & (WVR_VALIDRECTS | WVR_REDRAW)) == 0
        && rcNew.right - rcNew.left <= rcOld.right - rcOld.left;
}

}  // namespace

BOOL CRateLayout::KeepMirroredBits(const RECT& rcOldClient, const RECT& rcNewClient, UINT nAnswer,
                                   RECT* pValid)
{
    if (!m_hWnd || !pValid || !MayKeepBits(m_hWnd, nAnswer, rcOldClient, rcNewClient))
        return FALSE;
    MirroredValidRects(rcOldClient, rcNewClient, &pValid[0], &pValid[1]);
    m_cxBitsAligned = rcNewClient.right - rcNewClient.left;
    return TRUE;
}

// Measured under wine, where the client area's moving (left) edge cuts a
// mirrored control, a fresh paint of it differs from the copy of what it
// showed uncut (a list box's scroll bar came out a few pixels apart): after
// a change of width, the controls that reach past the new width are
// repainted.
void CRateLayout::RepaintCutControls(LONG cx) const
{
    for (const ControlAnchor* p = m_pHead; p; p = p->pNext) {
        if (p->rcTaken.right > cx && p->rcTaken.left < cx && IsWindowVisible(p->hCtrl))
            RedrawWindow(p->hCtrl, NULL, NULL,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

// After a pass in a mirrored window whose width changed without the bits
// kept at the right edge: when it got wider (see the top of the file; in the
// stale-pixel drags the copy was there at some steps of a drag and not at
// others), or narrower without KeepMirroredBits (not called, or the window
// placed the bits itself). The children's pixels may be where the children
// were on the screen, and the window is repainted whole.
void CRateLayout::RepaintIfMirrored(const RECT& rcClient)
{
    const LONG cx = rcClient.right - rcClient.left;
    const bool bBitsAligned = cx == m_cxBitsAligned;
    const bool bWidthChanged = cx != m_cxLastPass;
    m_cxBitsAligned = cx;
    m_cxLastPass = cx;
    if (!bWidthChanged || !IsMirrored(m_hWnd))
        return;
    if (bBitsAligned)
        RepaintCutControls(cx);
    else
        RedrawWindow(m_hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
