// CRateLayout repaint after a move: classify the control, describe its
// border as part rects, and invalidate in the parent only the strips of the
// old border that the new border no longer covers.
#include "engine/rate_layout.h"

#include <string.h>
#include <wchar.h>

#include "engine/layout_geometry.h"
#include "engine/list_view_header.h"
#include "engine/rate_layout_internals.h"
#include "engine/resize_pass.h"
#include "engine/window_traits.h"

namespace {

// A move with drawing off leaves a control's non-client edge unpainted, and
// invalidating the control covers only its client area. List-like controls
// repaint themselves, edge included, and never get here.
// rcWindow is the control's window rectangle, in any coordinates.
void RepaintNonClientEdge(HWND hCtrl, const RECT& rcWindow)
{
    RECT rcClient;
    if (!GetClientRect(hCtrl, &rcClient))
        return;
    if (rcWindow.right - rcWindow.left == rcClient.right
        && rcWindow.bottom - rcWindow.top == rcClient.bottom)
        return;     // no non-client area
    RedrawWindow(hCtrl, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_NOCHILDREN);
}

// A list-like control that changes size repaints itself, edge, scroll bars
// and child windows (a list view's header) included. One that only moves
// gets no WM_SIZE and, moved with its drawing off, would keep showing what
// was on the screen at its new place: it is repainted whole.
void RepaintMovedListLike(HWND hCtrl, const RECT& rcOld, const RECT& rcNew)
{
    if (SameSize(rcOld, rcNew))
        RedrawWhole(hCtrl);
}

enum { CAPTION_CHARS = 260 };

DWORD StyleOf(HWND hCtrl)
{
    return static_cast<DWORD>(GetWindowLongA(hCtrl, GWL_STYLE));
}

DWORD ExStyleOf(HWND hCtrl)
{
    return static_cast<DWORD>(GetWindowLongA(hCtrl, GWL_EXSTYLE));
}

// An etched line paints one side of its rectangle; the frames paint all four.
bool PaintsWholeFrame(DWORD style)
{
    const DWORD type = style & SS_TYPEMASK;
    return type != SS_ETCHEDHORZ && type != SS_ETCHEDVERT;
}

// rc, less each of the solid lines, into the batch: at most four pieces per
// line, on the stack.
void AddOutside(const RECT& rc, const RECT* pSolids, int nSolids, InvalidationBatch& strips)
{
    if (nSolids == 0) {
        strips.Add(rc);
        return;
    }
    RECT pieces[MAX_RECT_PIECES];
    const int nPieces = RectMinusRect(rc, pSolids[0], pieces);
    for (int i = 0; i < nPieces; ++i)
        AddOutside(pieces[i], pSolids + 1, nSolids - 1, strips);
}

bool IsHorizontalPart(int i)
{
    return i == 1 || i == 4;
}

bool IsLinePart(int i)
{
    return i >= 1 && i <= 4;
}

bool KeepsPlaceAcross(const RECT& rcOld, const RECT& rcNew, int i)
{
    return IsHorizontalPart(i) ? rcOld.top == rcNew.top && rcOld.bottom == rcNew.bottom
                               : rcOld.left == rcNew.left && rcOld.right == rcNew.right;
}

// Grown by a pixel across the line, as the old parts are all round.
RECT GrownAcross(const RECT& rc, int i)
{
    const RECT grown = InflatedUnlessEmpty(rc, 1);
    RECT across = rc;
    if (IsHorizontalPart(i)) {
        across.top = grown.top;
        across.bottom = grown.bottom;
    } else {
        across.left = grown.left;
        across.right = grown.right;
    }
    return across;
}

// The strips of the old border that the new one no longer covers, cut to
// the old parts (nothing outside them was the control's) and less the new
// lines' solid pixels, which the control paints at once. A group box's old
// parts are grown by a pixel, since the looks put its lines a pixel apart;
// a line that kept its place across its length is compared grown the same
// way across it, so that only its ends are left.
void InvalidateOldBorder(const RECT* pOld, const RECT* pNew, int nParts, bool bGrown,
                         const RECT* pSolids, int nSolids, InvalidationBatch& strips)
{
    RECT rcStrips[MAX_UNCOVERED_STRIPS];
    for (int i = 1; i < nParts; ++i) {
        const RECT rcOld = bGrown ? InflatedUnlessEmpty(pOld[i], 1) : pOld[i];
        const RECT rcNew = bGrown && IsLinePart(i) && KeepsPlaceAcross(pOld[i], pNew[i], i)
                         ? GrownAcross(pNew[i], i) : pNew[i];
        const int nStrips = UncoveredStrips(rcOld, rcNew, rcStrips);
        for (int k = 0; k < nStrips; ++k) {
            RECT rcStrip;
            if (IntersectRects(rcStrips[k], rcOld, &rcStrip))
                AddOutside(rcStrip, pSolids, nSolids, strips);
        }
    }
}

bool HasClientAreaOnly(HWND hCtrl, const RECT& rc)
{
    RECT rcClient;
    return GetClientRect(hCtrl, &rcClient) && rcClient.right == rc.right - rc.left
        && rcClient.bottom == rc.bottom - rc.top;
}

// A hidden control paints nothing, one with an edge has its lines moved
// inwards by it, and a mirrored parent's erases leave no lines out: those
// are left to the fill and invalidated whole. The others are repainted in
// the pieces their move changes.
bool IsRepaintedInPieces(HWND hCtrl, ControlKind kind, const PartLook& look, bool bParentMirrored)
{
    return (kind == ControlKind::GroupBox || kind == ControlKind::Frame) && IsWindowVisible(hCtrl)
        && EdgeThickness(look.exStyle) == 0 && !bParentMirrored;
}

// Invalidates in the control only what the move changes of it: the pixels
// on the screen at its new place are still those of the old place, since it
// moved with its drawing off, and a line that kept its place across its
// length shows right but for its ends. A moved caption is repainted at both
// places. False for a control with non-client area, which is left whole.
bool InvalidateChangedParts(HWND hCtrl, const RECT* pOld, const RECT* pNew, ControlKind kind,
                            InvalidationBatch& parts)
{
    const RECT& rcNew = pNew[0];
    if (!HasClientAreaOnly(hCtrl, rcNew))
        return false;
    // What invalidated the control while it moved stays where it was in
    // its client area, which has moved with it: it is invalidated once more
    // where it was meant.
    RECT rcPending;
    const RECT& rcOld = pOld[0];
    if (GetUpdateRect(hCtrl, &rcPending, FALSE)) {
        rcPending.left += rcOld.left - rcNew.left;
        rcPending.right += rcOld.left - rcNew.left;
        rcPending.top += rcOld.top - rcNew.top;
        rcPending.bottom += rcOld.top - rcNew.top;
        parts.Add(rcPending);
    }
    RECT pieces[4 * MAX_LINE_PIECES + 2];
    int nPieces = 0;
    for (int i = 1; i <= 4; ++i)
        nPieces += ChangedLinePieces(pOld[i], pNew[i], IsHorizontalPart(i), pieces + nPieces);
    if (kind == ControlKind::GroupBox && !SameRect(pOld[5], pNew[5])) {
        pieces[nPieces++] = InflatedUnlessEmpty(pNew[5], 1);
        pieces[nPieces++] = InflatedUnlessEmpty(pOld[5], 1);
    }
    for (int i = 0; i < nPieces; ++i) {
        RECT rc;
        if (!IntersectRects(pieces[i], rcNew, &rc))
            continue;
        rc.left -= rcNew.left;
        rc.right -= rcNew.left;
        rc.top -= rcNew.top;
        rc.bottom -= rcNew.top;
        parts.Add(rc);
    }
    return true;
}

}  // namespace

// Read and measured in UTF-16, as the control paints it, whatever the
// window's character set and the code page.
bool MeasureCaption(HWND hCtrl, SIZE* pSize)
{
    wchar_t szText[CAPTION_CHARS];
    int nLength = GetWindowTextW(hCtrl, szText, CAPTION_CHARS);
    const bool bHasText = nLength > 0;
    if (!bHasText) {
        wcscpy(szText, L"a");   // an empty caption still sets the line height
        nLength = 1;
    }
    HDC hDC = GetDC(hCtrl);
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageW(hCtrl, WM_GETFONT, 0, 0));
    HGDIOBJ hOldFont = hFont ? SelectObject(hDC, hFont) : NULL;
    pSize->cx = 0;
    pSize->cy = 0;
    GetTextExtentPoint32W(hDC, szText, nLength, pSize);
    pSize->cx += 4;
    pSize->cy += 2;
    if (hOldFont)
        SelectObject(hDC, hOldFont);
    ReleaseDC(hCtrl, hDC);
    return bHasText;
}

PartLook ReadPartLook(HWND hCtrl, ControlKind kind)
{
    PartLook look = { 0, 0, { 0, 0 }, false };
    if (kind != ControlKind::GroupBox && kind != ControlKind::Frame)
        return look;
    if (kind == ControlKind::GroupBox)
        look.bHasCaption = MeasureCaption(hCtrl, &look.caption);
    look.style = StyleOf(hCtrl);
    look.exStyle = ExStyleOf(hCtrl);
    return look;
}

namespace {

void GroupBoxPartsOf(const PartLook& look, const RECT& rc, RECT* pParts)
{
    const CaptionPlacement placement = PlaceCaption(look.style, rc, look.caption.cx);
    GroupBoxParts(rc, look.caption, placement.k, look.bHasCaption, pParts);
    const int d = EdgeThickness(look.exStyle);
    if (d != 0)
        AdjustGroupBoxParts(pParts, d, placement.a);
}

void FramePartsOf(const PartLook& look, const RECT& rc, RECT* pParts)
{
    FrameParts(rc, FrameLineWidth(look.style), EdgeThickness(look.exStyle), pParts);
}

}  // namespace

void PartRectsOf(const PartLook& look, const RECT& rc, RECT* pParts, ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
        GroupBoxPartsOf(look, rc, pParts);
        break;
    case ControlKind::Frame:
        FramePartsOf(look, rc, pParts);
        break;
    default:
        pParts[0] = rc;
        pParts[1] = rc;
        break;
    }
    ClipPartsToWhole(pParts, PartCount(kind));
}

void GetPartRects(HWND hCtrl, const RECT* pRect, RECT* pParts, ControlKind kind)
{
    PartRectsOf(ReadPartLook(hCtrl, kind), *pRect, pParts, kind);
}

void GetGroupBoxParts(HWND hCtrl, const RECT* pRect, RECT* pParts)
{
    GroupBoxPartsOf(ReadPartLook(hCtrl, ControlKind::GroupBox), *pRect, pParts);
}

void AdjustGroupBoxParts(RECT* pParts, int d, int a)
{
    AddGroupBoxEdge(pParts, d, a);
}

void GetFrameParts(HWND hCtrl, const RECT* pRect, RECT* pParts)
{
    FramePartsOf(ReadPartLook(hCtrl, ControlKind::Frame), *pRect, pParts);
}

// A control with an edge is left to the fill: its lines move inwards and the
// edge is painted apart, as non-client area.
int SolidLinesOf(const PartLook& look, const RECT* pParts, ControlKind kind, RECT* pSolids)
{
    if (EdgeThickness(look.exStyle) != 0)
        return 0;
    int nSolids = 0;
    switch (kind) {
    case ControlKind::GroupBox:
        nSolids = GroupBoxSolidLines(pParts, pSolids);
        break;
    case ControlKind::Frame:
        if (!PaintsWholeFrame(look.style))
            break;
        for (int i = 1; i < FRAME_PART_COUNT; ++i) {
            if (pParts[i].right > pParts[i].left && pParts[i].bottom > pParts[i].top)
                pSolids[nSolids++] = pParts[i];
        }
        break;
    default:
        break;
    }
    return nSolids;
}

// The strips are invalidated for erasing: a dialog paints nothing of its own,
// so only the background erase can paint over what the control left there.
// The erase is clipped to the update region and leaves the opaque controls
// out, so it touches exactly these strips.
void CRateLayout::InvalidateUncovered(const RECT& rcOld, const RECT& rcNew, InvalidationBatch& strips)
{
    RECT rcStrips[MAX_UNCOVERED_STRIPS];
    const int nStrips = UncoveredStrips(rcOld, rcNew, rcStrips);
    for (int i = 0; i < nStrips; ++i)
        strips.Add(rcStrips[i]);
}

void CRateLayout::InvalidateUncovered(const RECT* pOld, const RECT* pNew) const
{
    InvalidationBatch now(m_hWnd);
    InvalidateUncovered(*pOld, *pNew, now);
}

void CRateLayout::RepaintAfterMove(HWND hCtrl, const RECT& rcOld, const RECT& rcNew,
                                   InvalidationBatch& strips)
{
    RECT rcWindow;
    if (!GetWindowRect(hCtrl, &rcWindow))
        rcWindow = rcNew;
    InvalidationBatch parts(hCtrl, FALSE);
    RepaintAfterMove(hCtrl, ClassifyControl(hCtrl), rcOld, rcNew, rcWindow, strips, parts, NULL,
                     IsMirrored(GetParent(hCtrl)));
}

// The part arrays live on the stack: the resize pass allocates nothing.
void CRateLayout::RepaintAfterMove(HWND hCtrl, ControlKind kind, const RECT& rcOld,
                                   const RECT& rcNew, const RECT& rcWindow,
                                   InvalidationBatch& strips, InvalidationBatch& parts,
                                   const PartLook* pLook, bool bParentMirrored)
{
    if (kind == ControlKind::Listlike) {
        RepaintMovedListLike(hCtrl, rcOld, rcNew);
        RECT rcRow;
        if (EmptyHeaderRow(GetParent(hCtrl), hCtrl, &rcRow))
            strips.Add(rcRow);
        return;
    }
    const int nParts = PartCount(kind);
    PartRects oldParts;
    PartRects newParts;
    const PartLook look = pLook ? *pLook : ReadPartLook(hCtrl, kind);
    PartRectsOf(look, rcOld, oldParts, kind);
    PartRectsOf(look, rcNew, newParts, kind);
    const bool bSeeThrough = kind == ControlKind::GroupBox || kind == ControlKind::Frame;
    const bool bTargeted = IsRepaintedInPieces(hCtrl, kind, look, bParentMirrored);
    RECT solids[MAX_SOLID_LINES];
    const int nSolids = bTargeted ? SolidLinesOf(look, newParts, kind, solids) : 0;
    // The control first: what the strips invalidate in it later was not
    // there while it moved.
    if (!bTargeted || !InvalidateChangedParts(hCtrl, oldParts, newParts, kind, parts))
        InvalidateRect(hCtrl, NULL, FALSE);
    if (bSeeThrough) {
        InvalidateOldBorder(oldParts, newParts, nParts, kind == ControlKind::GroupBox, solids,
                            nSolids, strips);
    } else {
        InvalidateUncovered(rcOld, rcNew, strips);
    }
    RepaintNonClientEdge(hCtrl, rcWindow);
}

void CRateLayout::RepaintAfterMove(HWND hCtrl, const RECT* pOld, const RECT* pNew) const
{
    InvalidationBatch now(m_hWnd);
    RepaintAfterMove(hCtrl, *pOld, *pNew, now);
}

// A frame or group box repainted in pieces draws over the copies in its new
// place only its lines and caption, old and new, grown by a pixel (what
// InvalidateChangedParts takes from them). Elsewhere, also where its update
// region was pending, it draws nothing of its own, and the background that a
// themed one asks its parent for leaves the opaque copies out: that erase is
// the engine's while the pass has listed the children, which is also when
// the look is known. Whether it is repainted in pieces is decided before its
// move from what the move does not change: its styles, and whether it has
// non-client area.
bool CRateLayout::RepaintMayCover(const ControlAnchor& anchor, const RECT& rc, ResizePass& pass)
{
    RECT rcCommon;
    if (!IntersectRects(anchor.rcAsked, rc, &rcCommon))
        return false;
    const PartLook* pLook = PassLook(anchor, pass);
    if (!pLook || !IsRepaintedInPieces(anchor.hCtrl, anchor.kind, *pLook, pass.IsParentMirrored())
        || !HasClientAreaOnly(anchor.hCtrl, anchor.rcFrom))
        return true;
    PartRects oldParts;
    PartRects newParts;
    PartRectsOf(*pLook, anchor.rcFrom, oldParts, anchor.kind);
    PartRectsOf(*pLook, anchor.rcAsked, newParts, anchor.kind);
    for (int i = 1; i < PartCount(anchor.kind); ++i) {
        RECT rcHit;
        if (IntersectRects(InflatedUnlessEmpty(oldParts[i], 1), rcCommon, &rcHit)
            || IntersectRects(InflatedUnlessEmpty(newParts[i], 1), rcCommon, &rcHit))
            return true;
    }
    return false;
}

void RedrawWhole(HWND hWnd)
{
    RedrawWindow(hWnd, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}
