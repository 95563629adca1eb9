// CRateLayout core: the anchor list, the size grip and the resize pass.
#include "engine/rate_layout.h"

#include <new>

#include "engine/control_traits.h"
#include "engine/layout_geometry.h"
#include "engine/list_view_header.h"
#include "engine/move_batch.h"
#include "engine/rate_arithmetic.h"
#include "engine/rate_layout_internals.h"
#include "engine/resize_pass.h"
#include "engine/window_dpi.h"
#include "engine/window_traits.h"

namespace {

const char kEngineProperty[] = "Tensilo.Layout";

// A control is in place when it sits where it is asked to, or where it went
// the last time it was asked the same.
bool IsInPlace(const RECT& asked, const RECT& cur, const ControlAnchor& anchor)
{
    return SameRect(asked, cur)
        || (SameRect(asked, anchor.rcAsked) && SameRect(cur, anchor.rcTaken));
}

// A combo box with a drop-down list keeps its closed height; the height it
// is given sets the extent of its list instead, which a scaled height would
// shrink to nothing.
bool KeepsClosedHeight(unsigned nClass, DWORD style)
{
    const DWORD type = style & 3;
    return (nClass & CONTROL_CLASS_COMBOBOX) && (type == CBS_DROPDOWN || type == CBS_DROPDOWNLIST);
}

// The anchored control's class bits, read at its first move: a window's
// class never changes. A handle that a destroyed control leaves comes back
// for another window only after many windows have taken it (the window
// system counts its reuses in the handle), a rule set for such a window
// reads them anew (SetAnchor), and so does a pass that found the control
// gone; a stale entry would cost a wrong repaint choice, no more.
unsigned ClassOf(ControlAnchor& anchor)
{
    if (!(anchor.nClass & CONTROL_CLASS_READ))
        anchor.nClass = ReadControlClass(anchor.hCtrl);
    return anchor.nClass;
}

// Only a sizing border lets the user drag the window's size; on any other
// window a size grip would do nothing.
bool IsResizable(HWND hWnd)
{
    return (static_cast<DWORD>(GetWindowLongA(hWnd, GWL_STYLE)) & WS_THICKFRAME) != 0;
}

// The pass of an engine on a page runs while the page's parent moves or
// sizes it, and what the screen shows at the page's controls then is not
// sure to be theirs: measured under wine, copies there took the background
// over parts of buttons and check boxes. And copies in a mirrored parent
// left a multiline edit's scroll bar unpainted beside the size grip, at
// every step of a change of height, where the same moves without drawing
// are repainted right. The controls of an engine on a child window or a
// mirrored one are moved without drawing and repainted.
bool CopiesPixelsOfChildren(HWND hWnd, bool bMirrored)
{
    return !IsChildWindow(hWnd) && !bMirrored;
}

RECT WithHeightOf(RECT rc, const RECT& heightFrom)
{
    const int64_t height = static_cast<int64_t>(heightFrom.bottom) - heightFrom.top;
    rc.bottom = SaturateToInt32(rc.top + height);
    return rc;
}

RECT PlacedByRates(const RECT& rcInitial, const RateSet& rates, double dx, double dy)
{
    RECT rc;
    rc.left = MovedEdge(rcInitial.left, dx, rates.rateLeft);
    rc.top = MovedEdge(rcInitial.top, dy, rates.rateTop);
    rc.right = MovedEdge(rcInitial.right, dx, rates.rateRight);
    rc.bottom = MovedEdge(rcInitial.bottom, dy, rates.rateBottom);
    return rc;
}

// The anchor after the last of the nMoves moves of phase nPhase from pFirst
// on: where a batch of them ends.
ControlAnchor* AfterBatch(ControlAnchor* pFirst, int nMoves, int nPhase)
{
    int n = 0;
    ControlAnchor* p = pFirst;
    for (; p && n < nMoves; p = p->pNext) {
        if (p->nMovePhase == nPhase)
            ++n;
    }
    return p;
}

}  // namespace

CRateLayout::CRateLayout()
    : m_hWnd(NULL),
      m_pfnRuleWarning(NULL),
      m_pRuleWarningContext(NULL),
      m_pHead(NULL),
      m_pTail(NULL),
      m_hGrip(NULL),
      m_gripMode(GripMode::Automatic),
      m_crDefaultBack(GetSysColor(COLOR_BTNFACE)),
      m_crBack(m_crDefaultBack),
      m_hRgnBack(NULL),
      m_hRgnCtrl(NULL),
      m_hRgnBatch(NULL),
      m_hRgnPending(NULL),
      m_hRgnParts(NULL),
      m_pPass(NULL),
      m_cxBitsAligned(0),
      m_cxBitsKept(0),
      m_cxLastPass(0),
      m_hBrushBack(NULL),
      m_crBrush(0)
{
    SetRectEmpty(&m_rcInitial);
}

CRateLayout::~CRateLayout()
{
    while (m_pHead) {
        ControlAnchor* pNext = m_pHead->pNext;
        delete m_pHead;
        m_pHead = pNext;
    }
    m_pTail = NULL;
    if (m_hRgnBack)
        DeleteObject(m_hRgnBack);
    if (m_hRgnCtrl)
        DeleteObject(m_hRgnCtrl);
    if (m_hRgnBatch)
        DeleteObject(m_hRgnBatch);
    if (m_hRgnPending)
        DeleteObject(m_hRgnPending);
    if (m_hRgnParts)
        DeleteObject(m_hRgnParts);
    if (m_hBrushBack)
        DeleteObject(m_hBrushBack);
    if (m_hWnd && FromWindow(m_hWnd) == this)
        RemovePropA(m_hWnd, kEngineProperty);
}

// One engine per window and one window per engine: a second one would lay
// the controls out twice and add a second size grip.
BOOL CRateLayout::Attach(HWND hWnd)
{
    if (m_hWnd || !hWnd || !IsWindow(hWnd) || FromWindow(hWnd)
        || !SetPropA(hWnd, kEngineProperty, this))
        return FALSE;
    m_hWnd = hWnd;
    GetClientRect(hWnd, &m_rcInitial);
    m_cxBitsAligned = m_rcInitial.right;
    m_cxBitsKept = m_rcInitial.right;
    m_cxLastPass = m_rcInitial.right;
    m_children.Clear();
    m_hRgnBack = CreateRectRgn(0, 0, 0, 0);
    m_hRgnCtrl = CreateRectRgn(0, 0, 0, 0);
    m_hRgnBatch = CreateRectRgn(0, 0, 0, 0);
    m_hRgnPending = CreateRectRgn(0, 0, 0, 0);
    m_hRgnParts = CreateRectRgn(0, 0, 0, 0);
    CreateSizeGrip();
    return TRUE;
}

CRateLayout* CRateLayout::FromWindow(HWND hWnd)
{
    return hWnd ? static_cast<CRateLayout*>(GetPropA(hWnd, kEngineProperty)) : NULL;
}

void CRateLayout::CreateSizeGrip()
{
    if (!m_hWnd || m_hGrip)
        return;
    RECT rc;
    GetClientRect(m_hWnd, &rc);
    // A per-monitor aware dialog may open on a monitor of another DPI.
    const SIZE grip = SizeGripSize(WindowDpi(m_hWnd));
    // Shown from the start only where the grip rule shows it.
    const DWORD visible = IsGripVisible() ? WS_VISIBLE : 0;
    m_hGrip = CreateWindowExA(0, "ScrollBar", "",
                              WS_CHILD | visible | WS_CLIPSIBLINGS | SBS_SIZEGRIP,
                              rc.right - grip.cx, rc.bottom - grip.cy, grip.cx, grip.cy,
                              m_hWnd, NULL, NULL, NULL);
    if (!m_hGrip)
        return;
    const RateSet followCorner = { 1.0, 1.0, 1.0, 1.0 };
    SetAnchor(m_hGrip, &followCorner);
}

// A control is anchored with the rectangle it had when first anchored; a
// control whose rectangle can't be read is refused, since there would be
// nothing defined to record. The new node is allocated before the old one
// is dropped, so a failed allocation leaves the list as it was.
const ControlAnchor* CRateLayout::SetAnchor(HWND hCtrl, const RateSet* pRates)
{
    const ControlAnchor* pOld = FindAnchor(hCtrl);
    if (pOld && hCtrl == m_hGrip)
        return pOld;

    RECT rcInitial;
    if (pOld)
        rcInitial = pOld->rcInitial;
    else if (!GetChildRect(m_hWnd, hCtrl, &rcInitial))
        return NULL;

    ControlAnchor* pAnchor = new (std::nothrow) ControlAnchor;
    if (!pAnchor)
        return NULL;
    pAnchor->hCtrl = hCtrl;
    pAnchor->rcInitial = rcInitial;
    pAnchor->rates = *pRates;
    pAnchor->pNext = NULL;
    // The control sits where it was recorded; what it makes of other asks
    // is learnt at its first move, and a replaced anchor keeps that.
    pAnchor->rcAsked = pOld ? pOld->rcAsked : rcInitial;
    pAnchor->rcTaken = pOld ? pOld->rcTaken : rcInitial;
    pAnchor->rcFrom = rcInitial;
    pAnchor->nMoveFlags = 0;
    pAnchor->nMovePhase = MOVE_PHASE_NONE;
    pAnchor->bCopyRepainted = false;
    pAnchor->kind = ControlKind::Solid;
    pAnchor->nClass = 0;

    if (pOld)
        RemoveAnchor(hCtrl);
    if (m_pTail)
        m_pTail->pNext = pAnchor;
    else
        m_pHead = pAnchor;
    m_pTail = pAnchor;
    return pAnchor;
}

BOOL CRateLayout::RemoveAnchor(HWND hCtrl)
{
    ControlAnchor* pPrev = NULL;
    for (ControlAnchor* p = m_pHead; p; pPrev = p, p = p->pNext) {
        if (p->hCtrl != hCtrl)
            continue;
        if (pPrev)
            pPrev->pNext = p->pNext;
        else
            m_pHead = p->pNext;
        if (p == m_pTail)
            m_pTail = pPrev;
        delete p;
        return TRUE;
    }
    return FALSE;
}

const ControlAnchor* CRateLayout::FindAnchor(HWND hCtrl) const
{
    return FindNode(hCtrl);
}

ControlAnchor* CRateLayout::FindNode(HWND hCtrl) const
{
    for (ControlAnchor* p = m_pHead; p; p = p->pNext) {
        if (p->hCtrl == hCtrl)
            return p;
    }
    return NULL;
}

BOOL CRateLayout::RebaseAnchor(HWND hCtrl, const RECT& rcInitial)
{
    ControlAnchor* pAnchor = FindNode(hCtrl);
    if (!pAnchor)
        return FALSE;
    pAnchor->rcInitial = rcInitial;
    pAnchor->rcAsked = rcInitial;
    pAnchor->rcTaken = rcInitial;
    return TRUE;
}

// Both corners are mapped in one call: the client x of a mirrored parent
// (WS_EX_LAYOUTRTL) runs from its right edge, and mapping a rectangle's two
// points together swaps left and right back into order, where mapping them
// one by one would leave left > right. The call returns 0 for a parent at
// the screen's origin too, so only a set error counts as failure.
BOOL CRateLayout::GetChildRect(HWND hParent, HWND hCtrl, RECT* pRect)
{
    if (!hParent || !GetWindowRect(hCtrl, pRect))
        return FALSE;
    SetLastError(ERROR_SUCCESS);
    if (!MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(pRect), 2)
        && GetLastError() != ERROR_SUCCESS)
        return FALSE;
    return TRUE;
}

BOOL CRateLayout::IsGripVisible() const
{
    if (m_gripMode == GripMode::Hidden)
        return FALSE;
    if (m_gripMode == GripMode::Shown)
        return TRUE;
    if (m_crBack != m_crDefaultBack || !IsResizable(m_hWnd))
        return FALSE;
    WINDOWPLACEMENT placement;
    placement.length = sizeof(placement);
    if (!GetWindowPlacement(m_hWnd, &placement))
        return TRUE;
    return placement.showCmd != SW_SHOWMAXIMIZED;
}

// Every control is placed at its recorded rectangle plus its rates times the
// change of client size since Attach. The moves are planned first and then
// made in batches, so that the window system can copy the pixels of the
// controls that keep them (see PlanMove); the others are moved without
// drawing and repainted by RepaintAfterMove's strips. A control may not take
// the rectangle asked (a combo box keeps its closed height), so the repaint
// follows where it really went, and an ask it has answered with its present
// place is not repeated. A combo box's drop-down list keeps the extent it was
// given. The pass allocates nothing.
BOOL CRateLayout::Resize()
{
    if (!m_pHead)
        return FALSE;
    RECT rc;
    if (!GetClientRect(m_hWnd, &rc))
        return TRUE;    // the parent is gone: nothing can be placed
    const double dx = (static_cast<double>(rc.right) - rc.left)
                    - (static_cast<double>(m_rcInitial.right) - m_rcInitial.left);
    const double dy = (static_cast<double>(rc.bottom) - rc.top)
                    - (static_cast<double>(m_rcInitial.bottom) - m_rcInitial.top);

    // A move can make the parent change size again; a pass inside a pass
    // invalidates at once and leaves the outer one's strips alone.
    ResizePass* const pOuterPass = m_pPass;
    ResizePass pass(m_hWnd, pOuterPass ? NULL : m_hRgnBatch, m_hRgnCtrl, m_hRgnParts, m_children,
                    m_pHead);
    m_pPass = &pass;
    const ChildRectReader reader(m_hWnd);
    const bool bParentShown = IsWindowVisible(m_hWnd) != FALSE;
    pass.NoteParentMirrored(IsMirrored(m_hWnd));
    const bool bMayCopy = CopiesPixelsOfChildren(m_hWnd, pass.IsParentMirrored());
    int nMoves[MOVE_PHASE_REPAINT + 1] = { 0, 0, 0 };
    for (ControlAnchor* p = m_pHead; p; p = p->pNext)
        ++nMoves[PlanMove(*p, dx, dy, reader, bParentShown, bMayCopy)];
    if (nMoves[MOVE_PHASE_COPY] + nMoves[MOVE_PHASE_REPAINT] > 0)
        pass.TakeChildrenBeforeMoves();
    const int nDropped = DropOverwrittenCopies(m_pHead, pass);
    nMoves[MOVE_PHASE_COPY] -= nDropped;
    nMoves[MOVE_PHASE_REPAINT] += nDropped;
    MoveInBatches(MOVE_PHASE_COPY, nMoves[MOVE_PHASE_COPY], pass);
    RepaintOverwrittenCopies(m_pHead);
    MoveInBatches(MOVE_PHASE_REPAINT, nMoves[MOVE_PHASE_REPAINT], pass);
    for (ControlAnchor* p = m_pHead; p; p = p->pNext)
        FinishMove(*p, pass);
    m_pPass = pOuterPass;
    pass.Finish();
    RepaintIfMirrored(rc);
    return TRUE;
}

// The erases during a batch see its controls where they were and where they
// go, and those of earlier batches where they went; the pass notes a batch's
// moves even when its snapshot is made during the batch. Each control's place
// as it took it is read once, after its batch.
void CRateLayout::MoveInBatches(int nPhase, int nMoves, ResizePass& pass)
{
    ControlAnchor* pChunk = m_pHead;
    while (nMoves > 0) {
        const int nChunk = nMoves < MOVE_BATCH_CHUNK ? nMoves : MOVE_BATCH_CHUNK;
        pass.BatchRunning(pChunk, AfterBatch(pChunk, nChunk, nPhase), nPhase);
        ControlAnchor* const pNext = MoveInOneBatch(pChunk, nChunk, nPhase);
        pass.BatchDone();
        const ChildRectReader reader(m_hWnd);
        for (ControlAnchor* p = pChunk; p != pNext; p = p->pNext) {
            if (p->nMovePhase != nPhase)
                continue;
            if (reader.Read(p->hCtrl, &p->rcTaken))
                pass.NotePlaced(p->hCtrl, p->rcTaken);
            else
                p->rcTaken = p->rcAsked;
        }
        pChunk = pNext;
        nMoves -= nChunk;
    }
}

// Decides one control's move: its phase (move_batch.h), with its flags and
// kind in the anchor. A visible control that keeps its pixels is moved with
// them copied; any other is moved without drawing and repainted by
// FinishMove. Its place, class and style are read once here: visible is its
// own WS_VISIBLE in a shown parent (bParentShown), and bMayCopy says whether
// the parent may copy at all (see CopiesPixelsOfChildren).
// The grip is moved with its drawing off, which hides it, and shown again
// only where the grip rule shows it: it lies under its neighbours in the
// z-order and clips itself against them, and a copy of it, or a move of it
// while shown, was seen to leave pixels over a resized button under wine.
// A page keeps its drawing on: moved without, its own pass would move its
// controls unseen and leave no trace of where they were, while with it on
// that pass repaints them as they move, and the window system keeps what
// stays valid of the page and invalidates the rest. It is moved after the
// copies, since its pass paints.
int CRateLayout::PlanMove(ControlAnchor& anchor, double dx, double dy,
                          const ChildRectReader& reader, bool bParentShown, bool bMayCopy)
{
    anchor.nMoveFlags = 0;
    anchor.nMovePhase = MOVE_PHASE_NONE;
    RECT cur;
    if (!reader.Read(anchor.hCtrl, &cur)) {
        anchor.nClass = 0;
        SetRectEmpty(&anchor.rcFrom);
        return MOVE_PHASE_NONE;     // destroyed or foreign: no defined place to compare
    }
    anchor.rcFrom = cur;
    RECT nr = PlacedByRates(anchor.rcInitial, anchor.rates, dx, dy);
    if (SameRect(nr, cur))
        return MOVE_PHASE_NONE;
    const unsigned nClass = ClassOf(anchor);
    const DWORD style = static_cast<DWORD>(GetWindowLongA(anchor.hCtrl, GWL_STYLE));
    if (KeepsClosedHeight(nClass, style))
        nr = WithHeightOf(nr, cur);
    if (IsInPlace(nr, cur, anchor))
        return MOVE_PHASE_NONE;

    anchor.rcAsked = nr;
    anchor.kind = KindOf(nClass, style);
    anchor.nMoveFlags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    anchor.nMovePhase = MOVE_PHASE_REPAINT;
    const bool bVisible = bParentShown && (style & WS_VISIBLE) != 0;
    const bool bPage = (nClass & CONTROL_CLASS_PAGE) != 0;
    if (anchor.hCtrl == m_hGrip) {
        if (bVisible)
            SendMessageA(m_hGrip, WM_SETREDRAW, FALSE, 0);
    } else if (bVisible && !bPage && bMayCopy
               && KeepsPixelsWhenMoved(nClass, anchor.kind, cur, nr)) {
        anchor.nMovePhase = MOVE_PHASE_COPY;
    } else if (bVisible && !bPage) {
        anchor.nMoveFlags |= SWP_NOCOPYBITS | SWP_NOREDRAW;
    }
    return anchor.nMovePhase;
}

// After the batches, which noted where each control went: the repaint of one
// moved without drawing. The grip is repainted only where it shows.
void CRateLayout::FinishMove(ControlAnchor& anchor, ResizePass& pass)
{
    if (anchor.nMovePhase == MOVE_PHASE_NONE)
        return;
    const bool bDrawn = (anchor.nMoveFlags & SWP_NOREDRAW) == 0;
    anchor.nMoveFlags = 0;
    anchor.nMovePhase = MOVE_PHASE_NONE;
    if (anchor.hCtrl == m_hGrip) {
        if (!IsGripVisible())
            return;
        SendMessageA(m_hGrip, WM_SETREDRAW, TRUE, 0);
    } else if (bDrawn) {
        return;
    }
    if (anchor.kind == ControlKind::Listlike || anchor.bCopyRepainted) {
        RepaintWhole(anchor, pass.Strips());
        return;
    }
    InvalidationBatch parts = pass.PartsOf(anchor.hCtrl);
    RepaintAfterMove(anchor.hCtrl, anchor.kind, anchor.rcFrom, anchor.rcTaken, anchor.rcTaken,
                     pass.Strips(), parts, PassLook(anchor, pass), pass.IsParentMirrored());
    parts.Flush();
}

// A frame's or group box's look as the pass's erases read it, or null for
// the repaint to read.
const PartLook* CRateLayout::PassLook(const ControlAnchor& anchor, ResizePass& pass)
{
    if (anchor.kind != ControlKind::GroupBox && anchor.kind != ControlKind::Frame)
        return NULL;
    ChildSnapshot* pChildren = pass.Children();
    const int i = pChildren ? pChildren->Find(anchor.hCtrl) : -1;
    if (i < 0 || pChildren->KindAt(i) != anchor.kind)
        return NULL;
    return &pChildren->LookAt(i);
}

// Moved without drawing, a control would keep showing what was on the screen
// at its new place, and a list-like one that scrolls its content as its size
// changes draws nothing where it was. Such a one, and a dropped copy (see
// DropOverwrittenCopies), is repainted whole, edge, scroll bars and child
// windows (a list view's header) included, and the dialog repaints what it
// uncovered.
void CRateLayout::RepaintWhole(const ControlAnchor& anchor, InvalidationBatch& strips) const
{
    InvalidateUncovered(anchor.rcFrom, anchor.rcTaken, strips);
    RECT rcRow;
    if ((anchor.nClass & CONTROL_CLASS_LISTVIEW)
        && EmptyHeaderRow(m_hWnd, anchor.hCtrl, &rcRow))
        strips.Add(rcRow);
    RedrawWhole(anchor.hCtrl);
}
