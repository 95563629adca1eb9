// CRateLayout background: the engine paints the parent's background itself,
// around the opaque controls, and repaints see-through frames once resizing
// has settled.
#include "engine/rate_layout.h"

namespace {

// Modes that pin the grip; every other value means "follow the automatic rule".
bool IsFixedGripMode(int nMode)
{
    return nMode == SW_HIDE || nMode == SW_SHOW;
}

bool IsOpaqueKind(int nKind)
{
    return nKind < CK_FRAME;
}

// The part of the client area that an erase on this context can reach, in
// the parent's client coordinates. Themed controls erase their parent's
// background under themselves, once per control and paint, so an erase often
// reaches only a small piece of the client area.
RECT ReachableClientArea(HWND hWnd, HDC hDC)
{
    RECT rcClient;
    if (!GetClientRect(hWnd, &rcClient))
        SetRectEmpty(&rcClient);
    RECT rcClip;
    switch (GetClipBox(hDC, &rcClip)) {
    case NULLREGION:
        SetRectEmpty(&rcClient);
        break;
    case SIMPLEREGION:
    case COMPLEXREGION:
        IntersectRect(&rcClient, &rcClient, &rcClip);
        break;
    default:
        break;      // no clip to go by: the whole client area
    }
    return rcClient;
}

}  // namespace

// The grip is shown or hidden first, so that its state now decides whether
// its corner is left out of the fill. The regions are the engine's own; only
// the brush is made per erase. Children outside the reachable area cannot
// change what the fill paints, so they are not classified.
BOOL CRateLayout::EraseBackground(HDC hDC)
{
    if (!m_hWnd || !m_hRgnBack || !m_hRgnCtrl)
        return TRUE;    // not attached: there is no background of ours to paint

    if (m_hGrip) {
        if (!IsFixedGripMode(m_nGripMode))
            m_nGripMode = SW_SHOWDEFAULT;
        ShowWindow(m_hGrip, IsGripVisible() ? SW_SHOW : SW_HIDE);
    }

    const RECT rcFill = ReachableClientArea(m_hWnd, hDC);
    if (IsRectEmpty(&rcFill))
        return TRUE;
    SetRectRgn(m_hRgnBack, rcFill.left, rcFill.top, rcFill.right, rcFill.bottom);

    for (HWND hChild = GetWindow(m_hWnd, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rc, rcCommon;
        if (!IsWindowVisible(hChild) || !GetChildRect(m_hWnd, hChild, &rc))
            continue;   // hidden, or no defined place: left to the fill
        if (!IntersectRect(&rcCommon, &rc, &rcFill) || !IsOpaqueKind(ClassifyControl(hChild)))
            continue;
        SetRectRgn(m_hRgnCtrl, rc.left, rc.top, rc.right, rc.bottom);
        CombineRgn(m_hRgnBack, m_hRgnBack, m_hRgnCtrl, RGN_DIFF);
    }

    HBRUSH hBrush = CreateSolidBrush(m_crBack);
    FillRgn(hDC, m_hRgnBack, hBrush);
    DeleteObject(hBrush);
    return TRUE;
}

// Hidden frames are included: one may be shown later over a stale area.
void CRateLayout::RefreshFrames() const
{
    if (!m_hWnd)
        return;
    for (HWND hChild = GetWindow(m_hWnd, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (IsOpaqueKind(ClassifyControl(hChild)))
            continue;
        RECT rc;
        if (GetChildRect(m_hWnd, hChild, &rc))
            InvalidateRect(m_hWnd, &rc, TRUE);
    }
}
