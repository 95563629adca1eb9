// CRateLayout background: the engine paints the parent's background itself,
// around the opaque controls, and repaints see-through frames once resizing
// has settled.
#include "engine/rate_layout.h"

#include "engine/rate_layout_internals.h"
#include "engine/resize_pass.h"
#include "engine/window_traits.h"

namespace {

// Modes that pin the grip; every other value means "follow the automatic rule".
bool IsFixedGripMode(GripMode mode)
{
    return mode == GripMode::Hidden || mode == GripMode::Shown;
}

bool Contains(const RECT& rcOuter, const RECT& rcInner)
{
    return rcInner.left >= rcOuter.left && rcInner.top >= rcOuter.top
        && rcInner.right <= rcOuter.right && rcInner.bottom <= rcOuter.bottom;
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

// A themed control erases its parent's background under itself, into its own
// paint context. If all that such an erase can reach lies inside that one
// control, visible and opaque, the fill leaves every pixel of it out: there
// is nothing to paint and no need to walk the other children.
bool IsOpaqueControlsOwnErase(HWND hWnd, HDC hDC, const RECT& rcFill)
{
    HWND hCtrl = WindowFromDC(hDC);
    if (!hCtrl || hCtrl == hWnd || GetAncestor(hCtrl, GA_PARENT) != hWnd)
        return false;
    RECT rc;
    if (!IsWindowVisible(hCtrl) || !CRateLayout::GetChildRect(hWnd, hCtrl, &rc))
        return false;
    return Contains(rc, rcFill) && IsOpaqueKind(ClassifyControl(hCtrl));
}

// Leaves hChild out of the area to fill if it is visible and opaque and the
// erase can reach it.
void LeaveOutIfOpaque(HWND hParent, HWND hChild, const RECT& rcFill, HRGN hRgnBack, HRGN hRgnCtrl)
{
    RECT rc, rcCommon;
    if (!IsWindowVisible(hChild) || !CRateLayout::GetChildRect(hParent, hChild, &rc))
        return;     // hidden, or no defined place: left to the fill
    if (!IntersectRect(&rcCommon, &rc, &rcFill) || !IsOpaqueKind(ClassifyControl(hChild)))
        return;
    SetRectRgn(hRgnCtrl, rc.left, rc.top, rc.right, rc.bottom);
    CombineRgn(hRgnBack, hRgnBack, hRgnCtrl, RGN_DIFF);
}

}  // namespace

// The grip is shown or hidden first, so that its state now decides whether
// its corner is left out of the fill. The regions and the brush are the
// engine's own. Children outside the reachable area cannot
// change what the fill paints, so they are not classified.
BOOL CRateLayout::EraseBackground(HDC hDC)
{
    if (!m_hWnd || !m_hRgnBack || !m_hRgnCtrl)
        return TRUE;    // not attached: there is no background of ours to paint

    if (m_hGrip) {
        if (!IsFixedGripMode(m_gripMode))
            m_gripMode = GripMode::Automatic;
        ShowWindow(m_hGrip, IsGripVisible() ? SW_SHOW : SW_HIDE);
    }

    const RECT rcFill = ReachableClientArea(m_hWnd, hDC);
    if (IsRectEmpty(&rcFill) || IsOpaqueControlsOwnErase(m_hWnd, hDC, rcFill))
        return TRUE;
    SetRectRgn(m_hRgnBack, rcFill.left, rcFill.top, rcFill.right, rcFill.bottom);

    const ChildList* pChildren = m_pPass ? m_pPass->Children() : ListChildrenForErase();
    if (pChildren) {
        for (int i = 0; i < pChildren->Count(); ++i)
            LeaveOutIfOpaque(m_hWnd, pChildren->At(i), rcFill, m_hRgnBack, m_hRgnCtrl);
    } else {
        for (HWND hChild = GetWindow(m_hWnd, GW_CHILD); hChild;
             hChild = GetWindow(hChild, GW_HWNDNEXT))
            LeaveOutIfOpaque(m_hWnd, hChild, rcFill, m_hRgnBack, m_hRgnCtrl);
    }

    if (HBRUSH hBrush = GetBackgroundBrush())
        FillRgn(hDC, m_hRgnBack, hBrush);
    return TRUE;
}

// The children listed afresh, or null when they do not fit any storage.
const ChildList* CRateLayout::ListChildrenForErase()
{
    return m_children.List(m_hWnd, true) ? &m_children : NULL;
}

// Hidden frames are included: one may be shown later over a stale area.
void CRateLayout::RefreshFrames() const
{
    // A mirrored parent was repainted whole by the pass.
    if (!m_hWnd || IsMirrored(m_hWnd))
        return;
    InvalidationBatch frames(m_hWnd, m_hRgnBatch, m_hRgnCtrl);
    for (HWND hChild = GetWindow(m_hWnd, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rc;
        if (!IsOpaqueKind(ClassifyControl(hChild)) && GetChildRect(m_hWnd, hChild, &rc))
            frames.Add(rc);
    }
    frames.Flush();
}

// A control asks for the brush at each of its paints: one brush per colour,
// not one per message.
HBRUSH CRateLayout::GetBackgroundBrush()
{
    if (m_hBrushBack && m_crBrush == m_crBack)
        return m_hBrushBack;
    HBRUSH hBrush = CreateSolidBrush(m_crBack);
    if (!hBrush)
        return NULL;
    if (m_hBrushBack)
        DeleteObject(m_hBrushBack);
    m_hBrushBack = hBrush;
    m_crBrush = m_crBack;
    return m_hBrushBack;
}

GripMode GetGripMode(const CRateLayout& layout)
{
    return layout.m_gripMode;
}

void SetGripMode(CRateLayout& layout, GripMode mode)
{
    layout.m_gripMode = mode;
}
