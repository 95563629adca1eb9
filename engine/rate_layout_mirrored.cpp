// CRateLayout in a window laid out right to left (WS_EX_LAYOUTRTL): its
// client x runs from the right edge, where its children keep their distance.
//
// Measured under wine, where a change of width leaves the bits of such a
// window: when it gets narrower, they stay at the left edge, every child
// moves on the screen away from its pixels, and nothing is invalidated; when
// it gets wider, they are copied to stay at the right edge when the window
// gets a new surface (every 32 pixels or so) and left at the left edge
// otherwise, and the strip invalidated is the one at the right, not the one
// the copy uncovered at the left. Told where the valid bits go
// (WM_NCCALCSIZE), the window system copies them to that destination
// mirrored within the window, and skips a copy that would leave them where
// they are in the window (see MirroredValidRects): told so, the window keeps
// its bits at the right edge and is repainted where it changed, as a window
// laid out left to right is.
#include "engine/rate_layout.h"

#include "engine/layout_geometry.h"
#include "engine/rate_layout_internals.h"
#include "engine/window_traits.h"

namespace {

// A window that asked for a repaint or placed the bits itself is left as it
// asked; so is a child window, whose rectangles are in its parent's
// coordinates. The mirror image within the window is the one within the
// client area only when the borders left and right are alike.
bool MayKeepBits(HWND hWnd, UINT nAnswer, const RECT& rcOldClient)
{
    RECT rcWindow;
    return IsMirrored(hWnd) && !IsChildWindow(hWnd)
        && (nAnswer & (WVR_VALIDRECTS | WVR_REDRAW)) == 0
        && GetWindowRect(hWnd, &rcWindow)
        && rcOldClient.left - rcWindow.left == rcWindow.right - rcOldClient.right;
}

}  // namespace

BOOL CRateLayout::KeepMirroredBits(const RECT& rcOldClient, const RECT& rcNewClient, UINT nAnswer,
                                   RECT* pValid)
{
    if (!m_hWnd || !pValid || !MayKeepBits(m_hWnd, nAnswer, rcOldClient))
        return FALSE;
    m_cxBitsKept = MirroredValidRects(rcOldClient, rcNewClient, &pValid[0], &pValid[1]);
    m_cxBitsAligned = rcNewClient.right - rcNewClient.left;
    return TRUE;
}

// Measured under wine, where the client area's moving (left) edge cuts a
// mirrored control, a fresh paint of it differs from the copy of what it
// showed uncut (a list box's scroll bar came out a few pixels apart), and so
// does a paint of the part of it that an invalidated strip reaches: the
// controls that the line at x cuts are repainted whole.
void CRateLayout::RepaintCutControls(LONG x) const
{
    for (const ControlAnchor* p = m_pHead; p; p = p->pNext) {
        if (p->rcTaken.right > x && p->rcTaken.left < x && IsWindowVisible(p->hCtrl))
            RedrawWhole(p->hCtrl);
    }
}

// After a pass in a mirrored window whose width changed: with the bits kept
// at the right edge, what they do not cover is repainted (the far side of a
// wider window), and the controls cut by the moving edge. The window system
// invalidates the strip of a wider window on the wrong side, at the logical
// left, as wide as the part not kept: the controls cut by either strip's
// inner edge are repainted whole too. Without (KeepMirroredBits not called, or
// the window placed the bits itself) the children's pixels may be where the
// children were on the screen, and the window is repainted whole.
void CRateLayout::RepaintIfMirrored(const RECT& rcClient)
{
    const LONG cx = rcClient.right - rcClient.left;
    const bool bBitsAligned = cx == m_cxBitsAligned;
    const bool bWidthChanged = cx != m_cxLastPass;
    const LONG cxKept = m_cxBitsKept;
    m_cxBitsAligned = cx;
    m_cxBitsKept = cx;
    m_cxLastPass = cx;
    if (!bWidthChanged || !IsMirrored(m_hWnd))
        return;
    if (!bBitsAligned) {
        RedrawWhole(m_hWnd);
        return;
    }
    if (cxKept < cx) {
        const RECT rcNotKept = { cxKept, rcClient.top, cx, rcClient.bottom };
        RedrawWindow(m_hWnd, &rcNotKept, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
        RepaintCutControls(cxKept);
        RepaintCutControls(cx - cxKept);
    }
    RepaintCutControls(cx);
}
