// CRateLayout background: the engine paints the parent's background itself,
// around the opaque controls, and repaints see-through frames once resizing
// has settled.
#include "engine/rate_layout.h"

#include "engine/layout_geometry.h"
#include "engine/list_view_header.h"
#include "engine/move_batch.h"
#include "engine/rate_layout_internals.h"
#include "engine/mirrored_region.h"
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

// The part of the client area that an erase can reach, in the parent's
// client coordinates, from the context's clip box (nClip, rcClip). Themed
// controls erase their parent's background under themselves, once per
// control and paint, so an erase often reaches only a small piece of it.
RECT ReachableClientArea(HWND hWnd, int nClip, const RECT& rcClip)
{
    RECT rcClient;
    if (!GetClientRect(hWnd, &rcClient))
        SetRectEmpty(&rcClient);
    switch (nClip) {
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
// is nothing to paint and no need to look at the other children. A snapshot
// at hand knows the control's kind, and the place of one that is not moving:
// the erase is made into the control's own context, whose clip lies inside
// the control wherever it is, so a place that the application has changed
// since can only make the fill happen.
bool IsOpaqueControlsOwnErase(HWND hWnd, HWND hCtrl, const RECT& rcClip, ChildSnapshot* pKinds)
{
    if (!hCtrl || hCtrl == hWnd)
        return false;
    const int nChild = pKinds ? pKinds->Find(hCtrl) : -1;
    if (nChild < 0 && GetAncestor(hCtrl, GA_PARENT) != hWnd)
        return false;
    RECT rc;
    if (nChild >= 0 && !pKinds->IsMovingAt(nChild))
        rc = pKinds->RectAt(nChild);
    else if (!CRateLayout::GetChildRect(hWnd, hCtrl, &rc))
        return false;
    if (!Contains(rc, rcClip) || !IsWindowVisible(hCtrl))
        return false;
    return IsOpaqueKind(nChild >= 0 ? pKinds->KindAt(nChild) : ClassifyControl(hCtrl));
}

// The look of hCtrl, the child at index i of pChildren when that is known.
PartLook LookOf(HWND hCtrl, ControlKind kind, ChildSnapshot* pChildren, int i)
{
    return pChildren && i >= 0 ? pChildren->LookAt(i) : ReadPartLook(hCtrl, kind);
}

// Leaves the solid pixels of the lines at rc of a see-through control of
// that look out of the fill, only those inside hRgnWithin where it is given.
void LeaveOutSolidLines(const PartLook& look, ControlKind kind, const RECT& rc, HRGN hRgnWithin,
                        HRGN hRgnBack, HRGN hRgnCtrl)
{
    PartRects parts;
    PartRectsOf(look, rc, parts, kind);
    RECT solids[MAX_SOLID_LINES];
    const int nSolids = SolidLinesOf(look, parts, kind, solids);
    for (int i = 0; i < nSolids; ++i) {
        SetRectRgn(hRgnCtrl, solids[i].left, solids[i].top, solids[i].right, solids[i].bottom);
        if (hRgnWithin)
            CombineRgn(hRgnCtrl, hRgnCtrl, hRgnWithin, RGN_AND);
        CombineRgn(hRgnBack, hRgnBack, hRgnCtrl, RGN_DIFF);
    }
}

// A themed group box erases its parent's background under itself, into its
// own paint context, and then paints its lines: the pixels of them that it
// paints opaque are left out of that fill, where they would only flash. Its
// rounded corners are blended over what lies beneath, and stay in.
void LeaveOutOwnSolidLines(HWND hWnd, HWND hCtrl, ChildSnapshot* pKinds, HRGN hRgnBack,
                           HRGN hRgnCtrl)
{
    if (!hCtrl || hCtrl == hWnd)
        return;
    const int nChild = pKinds ? pKinds->Find(hCtrl) : -1;
    if (nChild < 0 && GetAncestor(hCtrl, GA_PARENT) != hWnd)
        return;
    const ControlKind kind = nChild >= 0 ? pKinds->KindAt(nChild) : ClassifyControl(hCtrl);
    RECT rc;
    if (kind != ControlKind::GroupBox || !CRateLayout::GetChildRect(hWnd, hCtrl, &rc))
        return;
    LeaveOutSolidLines(LookOf(hCtrl, kind, pKinds, nChild), kind, rc, NULL, hRgnBack, hRgnCtrl);
}

// While a pass moves controls, the window system erases what the copied
// ones uncover before the pass has moved or repainted the frames and group
// boxes that it moves without drawing. The pass repaints those where their
// border changes, so there their new lines' solid pixels are left out. One
// not moved yet is still at its old place.
void LeaveOutComingSolidLines(const CRateLayout& layout, HWND hParent, ChildSnapshot& children,
                              int nChild, ControlKind kind, HRGN hRgnBack, HRGN hRgnCtrl)
{
    if (kind != ControlKind::GroupBox && kind != ControlKind::Frame)
        return;
    HWND hChild = children.At(nChild);
    const ControlAnchor* pAnchor = layout.FindAnchor(hChild);
    RECT rcNow;
    if (!pAnchor || pAnchor->nMovePhase != MOVE_PHASE_REPAINT
        || (pAnchor->nMoveFlags & SWP_NOREDRAW) == 0
        || !CRateLayout::GetChildRect(hParent, hChild, &rcNow))
        return;
    const RECT rcNew = SameRect(rcNow, pAnchor->rcFrom) ? pAnchor->rcAsked : rcNow;
    const PartLook& look = children.LookAt(nChild);
    PartRects oldParts, newParts;
    PartRectsOf(look, pAnchor->rcFrom, oldParts, kind);
    PartRectsOf(look, rcNew, newParts, kind);
    RECT solids[MAX_SOLID_LINES];
    const int nSolids = SolidLinesOf(look, newParts, kind, solids);
    RECT pieces[4 * MAX_LINE_PIECES];
    int nPieces = 0;
    for (int i = 1; i <= 4; ++i)
        nPieces += ChangedLinePieces(oldParts[i], newParts[i], i == 1 || i == 4, pieces + nPieces);
    for (int s = 0; s < nSolids; ++s) {
        for (int p = 0; p < nPieces; ++p) {
            RECT rc;
            if (!IntersectRects(solids[s], pieces[p], &rc))
                continue;
            SetRectRgn(hRgnCtrl, rc.left, rc.top, rc.right, rc.bottom);
            CombineRgn(hRgnBack, hRgnBack, hRgnCtrl, RGN_DIFF);
        }
    }
}

// A frame or group box that is to repaint part of itself paints its lines
// there opaque: an erase of the parent before that, here or from outside
// its paint, leaves those pixels out, where the fill would only flash. The
// child's update region is in its client coordinates, which start at its
// window's corner when it has no non-client area.
void LeaveOutPendingSolidLines(HWND hChild, ControlKind kind, const RECT& rc,
                               ChildSnapshot* pChildren, int nChild, HRGN hRgnBack,
                               HRGN hRgnCtrl, HRGN hRgnPending)
{
    if (kind != ControlKind::GroupBox && kind != ControlKind::Frame)
        return;
    const int nPending = GetUpdateRgn(hChild, hRgnPending, FALSE);
    if (nPending != SIMPLEREGION && nPending != COMPLEXREGION)
        return;
    RECT rcClient;
    if (!GetClientRect(hChild, &rcClient) || rcClient.right != rc.right - rc.left
        || rcClient.bottom != rc.bottom - rc.top)
        return;
    OffsetRgn(hRgnPending, rc.left, rc.top);
    LeaveOutSolidLines(LookOf(hChild, kind, pChildren, nChild), kind, rc, hRgnPending, hRgnBack,
                       hRgnCtrl);
}

// Leaves an opaque child's rectangle out of the fill; an empty list view
// header's row stays in. bMayBeListView is false for a child known to be of
// another class.
void LeaveOut(HWND hParent, HWND hChild, const RECT& rc, const RECT& rcFill, HRGN hRgnBack,
              HRGN hRgnCtrl, bool bMayBeListView = true)
{
    SetRectRgn(hRgnCtrl, rc.left, rc.top, rc.right, rc.bottom);
    CombineRgn(hRgnBack, hRgnBack, hRgnCtrl, RGN_DIFF);
    RECT rcRow;
    if (bMayBeListView && EmptyHeaderRow(hParent, hChild, &rcRow)
        && IntersectRect(&rcRow, &rcRow, &rcFill)) {
        SetRectRgn(hRgnCtrl, rcRow.left, rcRow.top, rcRow.right, rcRow.bottom);
        CombineRgn(hRgnBack, hRgnBack, hRgnCtrl, RGN_OR);
    }
}

// Only the children whose recorded place meets the fill are looked at. The
// fill's box is that of the whole update region, which during a pass holds
// what every move so far has uncovered; the context's own clip tells, in
// memory, which of them it really reaches. Visibility is read now: the
// application may show or hide a control at any time. So is the place, but
// for the children of a pass that are not moving: the pass told where each
// went.
void LeaveOutReached(HWND hParent, HDC hDC, ChildSnapshot& children, const CRateLayout* pPassing,
                     const RECT& rcFill, HRGN hRgnBack, HRGN hRgnCtrl, HRGN hRgnPending)
{
    const bool bPlacesKnown = pPassing != NULL;
    const ChildRectReader reader(hParent);
    const int* pFound;
    const int nFound = children.Reaching(rcFill, &pFound);
    for (int k = 0; k < nFound; ++k) {
        const int i = pFound[k];
        HWND hChild = children.At(i);
        RECT rc = children.RectAt(i), rcCommon;
        if (!RectVisible(hDC, &rc) || !IsWindowVisible(hChild))
            continue;
        if ((!bPlacesKnown || children.IsMovingAt(i)) && !reader.Read(hChild, &rc))
            continue;   // no defined place: left to the fill
        if (!IntersectRect(&rcCommon, &rc, &rcFill))
            continue;
        const ControlKind kind = children.KindAt(i);
        if (IsOpaqueKind(kind)) {
            LeaveOut(hParent, hChild, rc, rcFill, hRgnBack, hRgnCtrl, children.IsListViewAt(i));
            continue;
        }
        if (!hRgnPending)
            continue;
        LeaveOutPendingSolidLines(hChild, kind, rc, &children, i, hRgnBack, hRgnCtrl,
                                  hRgnPending);
        if (pPassing)
            LeaveOutComingSolidLines(*pPassing, hParent, children, i, kind, hRgnBack, hRgnCtrl);
    }
}

// Without a snapshot (the children fit no storage) every child is walked.
void LeaveOutWalked(HWND hParent, const RECT& rcFill, HRGN hRgnBack, HRGN hRgnCtrl,
                    HRGN hRgnPending)
{
    for (HWND hChild = GetWindow(hParent, GW_CHILD); hChild;
         hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        RECT rc, rcCommon;
        if (!IsWindowVisible(hChild) || !CRateLayout::GetChildRect(hParent, hChild, &rc))
            continue;
        if (!IntersectRect(&rcCommon, &rc, &rcFill))
            continue;
        const ControlKind kind = ClassifyControl(hChild);
        if (IsOpaqueKind(kind))
            LeaveOut(hParent, hChild, rc, rcFill, hRgnBack, hRgnCtrl);
        else if (hRgnPending)
            LeaveOutPendingSolidLines(hChild, kind, rc, NULL, -1, hRgnBack, hRgnCtrl, hRgnPending);
    }
}

}  // namespace

// An opaque control's own erase fills nothing and leaves the grip to the
// next erase that does. Otherwise the grip is shown or hidden before the fill
// is worked out, so that its state now decides whether its corner is left
// out. The regions and the brush are the engine's own. Children outside the
// reachable area cannot change what the fill paints, so they are not read.
BOOL CRateLayout::EraseBackground(HDC hDC)
{
    if (!m_hWnd || !m_hRgnBack || !m_hRgnCtrl || !m_hRgnPending)
        return TRUE;    // not attached: there is no background of ours to paint

    RECT rcClip;
    const int nClip = GetClipBox(hDC, &rcClip);
    ChildSnapshot* pKinds = ListedChildren();
    // The window whose context this is: a control erasing under itself.
    const bool bClipped = nClip == SIMPLEREGION || nClip == COMPLEXREGION;
    HWND hDCWnd = bClipped ? WindowFromDC(hDC) : NULL;
    if (bClipped && IsOpaqueControlsOwnErase(m_hWnd, hDCWnd, rcClip, pKinds))
        return TRUE;

    if (m_hGrip) {
        if (!IsFixedGripMode(m_gripMode))
            m_gripMode = GripMode::Automatic;
        ShowWindow(m_hGrip, IsGripVisible() ? SW_SHOW : SW_HIDE);
    }
    const RECT rcFill = ReachableClientArea(m_hWnd, nClip, rcClip);
    if (IsRectEmpty(&rcFill))
        return TRUE;
    SetRectRgn(m_hRgnBack, rcFill.left, rcFill.top, rcFill.right, rcFill.bottom);

    // Outside a pass, and with no snapshot kept, the children are listed
    // for this erase alone; a pass never grows the storage.
    // A mirrored parent's children are repainted whole: their lines are
    // left to the fill.
    const bool bMirrored = m_pPass ? m_pPass->IsParentMirrored() : IsMirrored(m_hWnd);
    ChildSnapshot* pChildren = ReadySnapshot();
    if (!pChildren && !m_pPass && m_children.Take(m_hWnd, true))
        pChildren = &m_children;
    if (pChildren)
        LeaveOutReached(m_hWnd, hDC, *pChildren, m_pPass ? this : NULL, rcFill, m_hRgnBack,
                        m_hRgnCtrl, bMirrored ? NULL : m_hRgnPending);
    else
        LeaveOutWalked(m_hWnd, rcFill, m_hRgnBack, m_hRgnCtrl, bMirrored ? NULL : m_hRgnPending);
    if (bClipped && !bMirrored)
        LeaveOutOwnSolidLines(m_hWnd, hDCWnd, pChildren, m_hRgnBack, m_hRgnCtrl);

    if (HBRUSH hBrush = GetBackgroundBrush())
        FillRegion(hDC, m_hRgnBack, hBrush);
    return TRUE;
}

unsigned CRateLayout::ChildClass(HWND hChild)
{
    ChildSnapshot* pChildren = ListedChildren();
    const int i = pChildren ? pChildren->Find(hChild) : -1;
    return i >= 0 ? pChildren->ClassAt(i) : ReadControlClass(hChild);
}

// The pass's snapshot, or the one the last pass kept, for what a child's
// handle tells: its class, kind and look.
ChildSnapshot* CRateLayout::ListedChildren()
{
    if (m_pPass)
        return m_pPass->Children();
    return m_children.IsKept(GetTickCount()) ? &m_children : NULL;
}

// The pass's snapshot, or the one the last pass kept while nothing has made
// or destroyed a child at either end of the z-order since; else null.
ChildSnapshot* CRateLayout::ReadySnapshot()
{
    if (m_pPass)
        return m_pPass->Children();
    const DWORD dwNow = GetTickCount();
    if (!m_children.IsKept(dwNow))
        return NULL;
    if (!m_children.EndsMatch(m_hWnd)) {
        m_children.LetGo();
        return NULL;
    }
    m_children.Touch(dwNow);
    return &m_children;
}

// Hidden frames are included: one may be shown later over a stale area.
// The snapshot a pass kept gives the frames; each is invalidated where it is
// now. The refresh ends the resize, and with it the kept snapshot.
void CRateLayout::RefreshFrames()
{
    if (!m_hWnd)
        return;
    InvalidationBatch frames(m_hWnd, m_hRgnBatch, m_hRgnCtrl);
    ChildSnapshot* pChildren = ReadySnapshot();
    RECT rc;
    if (pChildren) {
        for (int i = 0; i < pChildren->Count(); ++i) {
            if (!IsOpaqueKind(pChildren->KindAt(i)) && GetChildRect(m_hWnd, pChildren->At(i), &rc))
                frames.Add(rc);
        }
        pChildren->LetGo();
    } else {
        for (HWND hChild = GetWindow(m_hWnd, GW_CHILD); hChild;
             hChild = GetWindow(hChild, GW_HWNDNEXT)) {
            if (!IsOpaqueKind(ClassifyControl(hChild)) && GetChildRect(m_hWnd, hChild, &rc))
                frames.Add(rc);
        }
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
