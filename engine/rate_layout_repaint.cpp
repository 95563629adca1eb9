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

bool SameSize(const RECT& a, const RECT& b)
{
    return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// A list-like control that changes size repaints itself, edge, scroll bars
// and child windows (a list view's header) included. One that only moves
// gets no WM_SIZE and, moved with its drawing off, would keep showing what
// was on the screen at its new place: it is repainted whole.
void RepaintMovedListLike(HWND hCtrl, const RECT& rcOld, const RECT& rcNew)
{
    if (SameSize(rcOld, rcNew))
        RedrawWindow(hCtrl, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

enum { CAPTION_CHARS = 260 };

bool HasCaption(HWND hCtrl)
{
    wchar_t szText[CAPTION_CHARS];
    return GetWindowTextW(hCtrl, szText, CAPTION_CHARS) > 0;
}

DWORD StyleOf(HWND hCtrl)
{
    return static_cast<DWORD>(GetWindowLongA(hCtrl, GWL_STYLE));
}

DWORD ExStyleOf(HWND hCtrl)
{
    return static_cast<DWORD>(GetWindowLongA(hCtrl, GWL_EXSTYLE));
}

}  // namespace

// Read and measured in UTF-16, as the control paints it, whatever the
// window's character set and the code page.
void MeasureCaption(HWND hCtrl, SIZE* pSize)
{
    wchar_t szText[CAPTION_CHARS];
    int nLength = GetWindowTextW(hCtrl, szText, CAPTION_CHARS);
    if (nLength <= 0) {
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
}

namespace {

// What a control's parts depend on besides its rectangle, read once for the
// two places of a move: the styles, and a group box's caption.
struct PartLook {
    DWORD style;
    DWORD exStyle;
    SIZE caption;
    bool bHasCaption;
};

PartLook ReadPartLook(HWND hCtrl, ControlKind kind)
{
    PartLook look = { 0, 0, { 0, 0 }, false };
    if (kind != ControlKind::GroupBox && kind != ControlKind::Frame)
        return look;
    if (kind == ControlKind::GroupBox) {
        MeasureCaption(hCtrl, &look.caption);
        look.bHasCaption = HasCaption(hCtrl);
    }
    look.style = StyleOf(hCtrl);
    look.exStyle = ExStyleOf(hCtrl);
    return look;
}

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

}  // namespace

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
    RepaintAfterMove(hCtrl, ClassifyControl(hCtrl), rcOld, rcNew, rcWindow, strips);
}

// The part arrays live on the stack: the resize pass allocates nothing.
void CRateLayout::RepaintAfterMove(HWND hCtrl, ControlKind kind, const RECT& rcOld,
                                   const RECT& rcNew, const RECT& rcWindow,
                                   InvalidationBatch& strips)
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
    const PartLook look = ReadPartLook(hCtrl, kind);
    PartRectsOf(look, rcOld, oldParts, kind);
    PartRectsOf(look, rcNew, newParts, kind);
    if (kind == ControlKind::GroupBox) {
        for (int i = 0; i < nParts; ++i)
            oldParts[i] = InflatedUnlessEmpty(oldParts[i], 1);
    }
    for (int i = 1; i < nParts; ++i)
        InvalidateUncovered(oldParts[i], newParts[i], strips);
    InvalidateRect(hCtrl, NULL, FALSE);
    RepaintNonClientEdge(hCtrl, rcWindow);
}

void CRateLayout::RepaintAfterMove(HWND hCtrl, const RECT* pOld, const RECT* pNew) const
{
    InvalidationBatch now(m_hWnd);
    RepaintAfterMove(hCtrl, *pOld, *pNew, now);
}
