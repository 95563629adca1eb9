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

}  // namespace

// The grip is shown or hidden first, so that its state now decides whether
// its corner is left out of the fill. The regions are the engine's own; only
// the brush is made per erase.
BOOL CRateLayout::EraseBackground(HDC hDC)
{
    if (!m_hWnd || !m_hRgnBack || !m_hRgnCtrl)
        return TRUE;    // not attached: there is no background of ours to paint

    if (m_hGrip) {
        if (!IsFixedGripMode(m_nGripMode))
            m_nGripMode = SW_SHOWDEFAULT;
        ShowWindow(m_hGrip, IsGripVisible() ? SW_SHOW : SW_HIDE);
    }

    RECT rcClient;
    if (!GetClientRect(m_hWnd, &rcClient))
        SetRectEmpty(&rcClient);
    SetRectRgn(m_hRgnBack, rcClient.left, rcClient.top, rcClient.right, rcClient.bottom);

    for (HWND hChild = GetWindow(m_hWnd, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (!IsWindowVisible(hChild) || !IsOpaqueKind(ClassifyControl(hChild)))
            continue;
        RECT rc;
        if (!GetChildRect(m_hWnd, hChild, &rc))
            continue;   // no defined place: leave it to the fill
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
