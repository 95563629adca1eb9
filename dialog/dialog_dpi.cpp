#include "dialog/dialog_dpi.h"

#include "dialog/dialog_template.h"
#include "engine/rate_layout.h"
#include "engine/window_dpi.h"
#include "engine/window_traits.h"

#include <limits.h>
#include <stdint.h>

namespace {

const wchar_t kAlphabet[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

bool HasDropDownList(HWND hCtrl)
{
    if (!WindowClassName(hCtrl).Is(L"ComboBox"))
        return false;
    const DWORD type = static_cast<DWORD>(GetWindowLongA(hCtrl, GWL_STYLE)) & 3;
    return type == CBS_DROPDOWN || type == CBS_DROPDOWNLIST;
}

// A combo box takes its drop-down extent from the font it has when it is
// given a height: the dialog manager makes it with the system font and gives
// it the dialog font only afterwards.
bool IsComboBox(HWND hCtrl)
{
    return WindowClassName(hCtrl).Is(L"ComboBox");
}

bool IsIntegralList(HWND hCtrl)
{
    return WindowClassName(hCtrl).Is(L"ListBox")
        && (GetWindowLongA(hCtrl, GWL_STYLE) & LBS_NOINTEGRALHEIGHT) == 0;
}

int DroppedHeight(HWND hCombo)
{
    // Wine fills the rectangle and reports failure: only the rectangle counts.
    RECT rcDropped = {};
    SendMessageA(hCombo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rcDropped));
    return rcDropped.bottom > rcDropped.top ? rcDropped.bottom - rcDropped.top : 0;
}

// Whether a combo box's dropped rectangle is as tall as the height it was
// made with (Windows) or that height less the closed one (wine): learnt
// once from a combo box made for the purpose.
bool DroppedRectIsWholeHeight(HWND hParent)
{
    static int s_nAnswer = -1;
    if (s_nAnswer < 0) {
        const int nHeight = 200;
        HWND hProbe = CreateWindowExA(WS_EX_NOPARENTNOTIFY, "ComboBox", "",
                                      WS_CHILD | CBS_DROPDOWNLIST, 0, 0, 100, nHeight, hParent,
                                      NULL, NULL, NULL);
        if (!hProbe)
            return true;
        RECT rc = {};
        GetWindowRect(hProbe, &rc);
        s_nAnswer = DroppedHeight(hProbe) == nHeight || rc.bottom - rc.top >= nHeight;
        DestroyWindow(hProbe);
    }
    return s_nAnswer == 1;
}

// The closed height that a combo box of that style has with the system font,
// as the dialog manager makes it: from a box made for the purpose.
int ClosedHeightWithSystemFont(HWND hParent, HWND hCombo)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongA(hCombo, GWL_STYLE))
        & (CBS_DROPDOWN | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_OWNERDRAWVARIABLE);
    HWND hProbe = CreateWindowExA(WS_EX_NOPARENTNOTIFY, "ComboBox", "", WS_CHILD | style, 0, 0,
                                  100, 200, hParent, NULL, NULL, NULL);
    if (!hProbe)
        return 0;
    RECT rc = {};
    GetWindowRect(hProbe, &rc);
    DestroyWindow(hProbe);
    return rc.bottom - rc.top;
}

// The rectangle a control was created with. A combo box with a drop-down
// list shows only its closed height; the height it was made with reaches
// down to the bottom of its list, which is that height less the closed
// height it had then, with the system font, where the dropped rectangle is
// not the whole height (wine).
RECT CreatedRect(HWND hDlg, HWND hCtrl)
{
    RECT rc = {};
    CRateLayout::GetChildRect(hDlg, hCtrl, &rc);
    if (!HasDropDownList(hCtrl))
        return rc;
    const int nDropped = DroppedHeight(hCtrl);
    if (DroppedRectIsWholeHeight(hDlg))
        rc.bottom = rc.top + nDropped;
    else
        rc.bottom = rc.top + nDropped + ClosedHeightWithSystemFont(hDlg, hCtrl);
    return rc;
}

// The dialog units of a control that came from no known template, read from
// its pixels: its place and width exactly, or not at all; its height exactly
// too, but for lists and combo boxes, whose height their font rounds or sets:
// theirs is the nearest.
bool UnitsOfCreatedRect(HWND hCtrl, const RECT& rc, DialogBaseUnits base, DialogUnitRect* pUnits)
{
    if (PixelRectToDialogUnits(rc, base, pUnits))
        return true;
    if (!IsComboBox(hCtrl) && !IsIntegralList(hCtrl))
        return false;
    const int64_t width = static_cast<int64_t>(rc.right) - rc.left;
    const int64_t height = static_cast<int64_t>(rc.bottom) - rc.top;
    if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX)
        return false;
    DialogUnitRect units;
    if (!DialogUnitsOfPixels(rc.left, base.cx, 4, &units.x)
        || !DialogUnitsOfPixels(rc.top, base.cy, 8, &units.y)
        || !DialogUnitsOfPixels(static_cast<int>(width), base.cx, 4, &units.cx))
        return false;
    units.cy = MulDivRounded(static_cast<int>(height), 8, base.cy);
    *pUnits = units;
    return true;
}

DialogBaseUnits MeasuredBaseUnits(HFONT hFont)
{
    DialogBaseUnits base = { 0, 0 };
    HDC hDC = GetDC(NULL);
    if (!hDC)
        return base;
    HGDIOBJ hOld = SelectObject(hDC, hFont);
    SIZE extent = {};
    TEXTMETRICW tm = {};
    if (GetTextExtentPoint32W(hDC, kAlphabet, ARRAYSIZE(kAlphabet) - 1, &extent)
        && GetTextMetricsW(hDC, &tm))
        base = BaseUnitsOfFont(extent.cx, tm.tmHeight);
    SelectObject(hDC, hOld);
    ReleaseDC(NULL, hDC);
    return base;
}

SIZE SizeOf(const RECT& rc)
{
    SIZE size = { rc.right - rc.left, rc.bottom - rc.top };
    return size;
}

SIZE ActualFrame(HWND hWnd)
{
    RECT rcWindow = {}, rcClient = {};
    GetWindowRect(hWnd, &rcWindow);
    GetClientRect(hWnd, &rcClient);
    SIZE frame = { (rcWindow.right - rcWindow.left) - rcClient.right,
                   (rcWindow.bottom - rcWindow.top) - rcClient.bottom };
    return frame;
}

}  // namespace

CDialogDpi::CDialogDpi()
    : m_hDlg(NULL), m_hGrip(NULL), m_nRecordDpi(0), m_nDpi(0), m_baseRecord(), m_base(),
      m_lfDialog(), m_bHasFont(false), m_nPoints(0), m_hFontDialog(NULL), m_hFontMade(NULL),
      m_bClientFromUnits(false), m_clientUnits(), m_clientRecord(), m_frameRecord(), m_size(), m_sizePlaced()
{
}

CDialogDpi::~CDialogDpi()
{
    // The controls may still hold our font while they are destroyed; they
    // only read it while painting, and the dialog's windows are gone by now.
    if (m_hFontMade)
        DeleteObject(m_hFontMade);
}

// The template item of a child: the next one in template order with its id.
const DialogUnitRect* MatchItem(const DialogTemplateInfo* pTemplate, size_t* pNext, HWND hCtrl)
{
    if (!pTemplate)
        return NULL;
    const WORD nID = LOWORD(GetDlgCtrlID(hCtrl));
    for (size_t i = *pNext; i < pTemplate->items.size(); ++i) {
        if (LOWORD(pTemplate->items[i].nID) == nID) {
            *pNext = i + 1;
            return &pTemplate->items[i].units;
        }
    }
    return NULL;
}

void CDialogDpi::Record(HWND hDlg, HWND hGrip, const DialogTemplateInfo* pTemplate)
{
    if (m_hDlg || !hDlg)
        return;
    m_hDlg = hDlg;
    m_hGrip = hGrip;
    m_nRecordDpi = m_nDpi = SoundDpi(WindowDpi(hDlg));
    RECT rcUnits = { 0, 0, 4, 8 };
    MapDialogRect(hDlg, &rcUnits);
    m_baseRecord.cx = rcUnits.right > 0 ? rcUnits.right : 1;
    m_baseRecord.cy = rcUnits.bottom > 0 ? rcUnits.bottom : 1;
    m_base = m_baseRecord;

    m_hFontDialog = reinterpret_cast<HFONT>(SendMessageA(hDlg, WM_GETFONT, 0, 0));
    m_bHasFont = m_hFontDialog && GetObjectW(m_hFontDialog, sizeof m_lfDialog, &m_lfDialog);
    m_nPoints = m_bHasFont ? PointsOfFontHeight(m_lfDialog.lfHeight, m_nRecordDpi) : 0;
    // 0x7FFF asks for the message font, whose size the template does not give.
    if (m_bHasFont && pTemplate && pTemplate->bHasFont && pTemplate->nPoints > 0
        && pTemplate->nPoints < 0x7FFF)
        m_nPoints = pTemplate->nPoints;

    RECT rcClient = {};
    GetClientRect(hDlg, &rcClient);
    m_clientRecord.pixels = SizeOf(rcClient);
    m_clientRecord.base = m_baseRecord;
    if (pTemplate) {
        m_clientUnits = pTemplate->units;
        m_bClientFromUnits = true;
    } else {
        m_bClientFromUnits = DialogUnitsOfPixels(rcClient.right, m_baseRecord.cx, 4, &m_clientUnits.cx)
                          && DialogUnitsOfPixels(rcClient.bottom, m_baseRecord.cy, 8, &m_clientUnits.cy);
    }
    m_size = m_clientRecord;
    m_sizePlaced = m_clientRecord.pixels;
    m_frameRecord = ActualFrame(hDlg);

    DisableDialogDpiRelayout(hDlg);
    size_t nNextItem = 0;
    for (HWND hCtrl = GetWindow(hDlg, GW_CHILD); hCtrl; hCtrl = GetWindow(hCtrl, GW_HWNDNEXT)) {
        if (hCtrl == m_hGrip)
            continue;
        DisableControlDpiRelayout(hCtrl);
        RecordChild(hCtrl, CreatedRect(hDlg, hCtrl), m_nRecordDpi,
                    MatchItem(pTemplate, &nNextItem, hCtrl));
    }
}

// A control sits where whole dialog units put it, or it came from no
// template and is scaled from where it was first seen.
void CDialogDpi::RecordChild(HWND hCtrl, const RECT& rc, UINT dpi, const DialogUnitRect* pUnits)
{
    Child child;
    child.hCtrl = hCtrl;
    child.bDialogFont = m_hFontDialog
        && reinterpret_cast<HFONT>(SendMessageA(hCtrl, WM_GETFONT, 0, 0)) == m_hFontDialog;
    SetRectEmpty(&child.rcAdjust);
    if (pUnits) {
        child.bFromTemplate = true;
        child.units = *pUnits;
        // Lists and combo boxes make their height of their font: that part
        // is made again with the new font, not carried over.
        const RECT rcTemplate = DialogRectToPixels(*pUnits, m_baseRecord);
        child.rcAdjust.left = rc.left - rcTemplate.left;
        child.rcAdjust.top = rc.top - rcTemplate.top;
        child.rcAdjust.right = rc.right - rcTemplate.right;
        if (!IsComboBox(hCtrl) && !IsIntegralList(hCtrl))
            child.rcAdjust.bottom = rc.bottom - rcTemplate.bottom;
    } else {
        child.bFromTemplate = dpi == m_nRecordDpi
            && UnitsOfCreatedRect(hCtrl, rc, m_baseRecord, &child.units);
    }
    child.rcOrigin = rc;
    child.nOriginDpi = dpi;
    m_children.push_back(child);
}

int CDialogDpi::FindChild(HWND hCtrl) const
{
    for (size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].hCtrl == hCtrl)
            return static_cast<int>(i);
    return -1;
}

HFONT CDialogDpi::MakeFont(UINT dpi) const
{
    LOGFONTW lf = m_lfDialog;
    lf.lfHeight = m_nPoints ? FontHeightForDpi(m_nPoints, dpi)
                            : MulDivRounded(m_lfDialog.lfHeight, static_cast<int>(dpi),
                                            static_cast<int>(m_nRecordDpi));
    if (lf.lfHeight == 0)
        lf.lfHeight = -1;
    return CreateFontIndirectW(&lf);
}

DialogBaseUnits CDialogDpi::BaseUnitsAt(UINT dpi) const
{
    dpi = SoundDpi(dpi);
    if (!m_hDlg || !dpi || dpi == m_nRecordDpi)
        return m_baseRecord;
    DialogBaseUnits base = { 0, 0 };
    if (m_bHasFont) {
        if (HFONT hFont = MakeFont(dpi)) {
            base = MeasuredBaseUnits(hFont);
            DeleteObject(hFont);
        }
    }
    if (base.cx <= 0 || base.cy <= 0) {     // no font of its own: the system font, scaled
        base.cx = MulDivRounded(m_baseRecord.cx, static_cast<int>(dpi), static_cast<int>(m_nRecordDpi));
        base.cy = MulDivRounded(m_baseRecord.cy, static_cast<int>(dpi), static_cast<int>(m_nRecordDpi));
    }
    return base;
}

// The client size a fresh dialog from the template has with those base units.
SIZE CDialogDpi::TemplateClient(DialogBaseUnits base) const
{
    if (!m_bClientFromUnits)
        return DialogSizeToPixels(m_clientRecord, base);
    SIZE size = { MulDivRounded(m_clientUnits.cx, base.cx, 4),
                  MulDivRounded(m_clientUnits.cy, base.cy, 8) };
    return size;
}

// The window's own frame where it is at that DPI; else the frame the window
// system gives that DPI. Wine draws every frame at the system DPI.
SIZE CDialogDpi::FrameSizeAt(UINT dpi) const
{
    if (dpi == m_nDpi && !IsIconic(m_hDlg))
        return ActualFrame(m_hDlg);
    if (dpi == m_nRecordDpi)
        return m_frameRecord;
    RECT rc = { 0, 0, 0, 0 };
    AdjustWindowRectForDpi(&rc, static_cast<DWORD>(GetWindowLongA(m_hDlg, GWL_STYLE)),
                           GetMenu(m_hDlg) != NULL,
                           static_cast<DWORD>(GetWindowLongA(m_hDlg, GWL_EXSTYLE)), dpi);
    return SizeOf(rc);
}

// The size the user gave stays in dialog units as long as the dialog keeps
// the pixels that it last gave; a size changed since counts from there.
DialogSize CDialogDpi::KeptSize() const
{
    RECT rc = {};
    GetClientRect(m_hDlg, &rc);
    const SIZE now = SizeOf(rc);
    if (now.cx == m_sizePlaced.cx && now.cy == m_sizePlaced.cy)
        return m_size;
    DialogSize size = { now, m_base };
    return size;
}

SIZE CDialogDpi::WindowSizeFor(SIZE client, UINT dpi) const
{
    const SIZE frame = FrameSizeAt(dpi);
    const RECT rcFrame = { 0, 0, frame.cx, frame.cy };
    return WindowSizeForClient(client, rcFrame);
}

BOOL CDialogDpi::GetScaledSize(UINT dpi, SIZE* pSize) const
{
    dpi = SoundDpi(dpi);
    if (!m_hDlg || !dpi || !pSize)
        return FALSE;
    const DialogBaseUnits base = dpi == m_nDpi ? m_base : BaseUnitsAt(dpi);
    *pSize = WindowSizeFor(DialogSizeToPixels(KeptSize(), base), dpi);
    return TRUE;
}

SIZE CDialogDpi::ScaledWindowSize(SIZE sizeAtRecord) const
{
    if (!m_hDlg || m_nDpi == m_nRecordDpi)
        return sizeAtRecord;
    const SIZE frame = FrameSizeAt(m_nRecordDpi);
    DialogSize client = { { sizeAtRecord.cx - frame.cx, sizeAtRecord.cy - frame.cy },
                          m_baseRecord };
    SIZE scaled = WindowSizeFor(DialogSizeToPixels(client, m_base), m_nDpi);
    // An axis without a minimum keeps none.
    if (sizeAtRecord.cx <= 0)
        scaled.cx = sizeAtRecord.cx;
    if (sizeAtRecord.cy <= 0)
        scaled.cy = sizeAtRecord.cy;
    return scaled;
}

SIZE CDialogDpi::WindowSizeFromDpi(SIZE window, UINT fromDpi) const
{
    fromDpi = SoundDpi(fromDpi);
    if (!m_hDlg || !fromDpi || fromDpi == m_nDpi)
        return window;
    const SIZE frame = FrameSizeAt(fromDpi);
    const DialogSize client = { { window.cx - frame.cx, window.cy - frame.cy },
                                BaseUnitsAt(fromDpi) };
    if (client.pixels.cx <= 0 || client.pixels.cy <= 0)
        return window;
    return WindowSizeFor(DialogSizeToPixels(client, m_base), m_nDpi);
}

SIZE CDialogDpi::TemplateWindowSize(SIZE sizeAtRecord) const
{
    if (!m_hDlg || m_nDpi == m_nRecordDpi)
        return sizeAtRecord;
    return WindowSizeFor(TemplateClient(m_base), m_nDpi);
}

void CDialogDpi::ChangeDpi(CRateLayout& layout, UINT dpi, const RECT* pSuggested)
{
    dpi = SoundDpi(dpi);
    if (!m_hDlg || !dpi || dpi == m_nDpi)
        return;
    m_size = KeptSize();
    HFONT hFont = NULL;
    if (m_bHasFont && !(hFont = MakeFont(dpi)))
        return;     // nothing changes rather than half of it
    const DialogBaseUnits base = BaseUnitsAt(dpi);
    Rebase(layout, hFont, base, dpi);
    if (m_hFontMade)
        DeleteObject(m_hFontMade);
    m_hFontMade = hFont;
    m_nDpi = dpi;
    m_base = base;

    const SIZE client = DialogSizeToPixels(m_size, base);
    const SIZE window = WindowSizeFor(client, dpi);
    RECT rcWindow = {};
    GetWindowRect(m_hDlg, &rcWindow);
    const POINT at = { pSuggested ? pSuggested->left : rcWindow.left,
                       pSuggested ? pSuggested->top : rcWindow.top };
    RECT rcClient = {};
    if (!IsZoomed(m_hDlg) && !IsIconic(m_hDlg)) {
        SetWindowPos(m_hDlg, NULL, at.x, at.y, window.cx, window.cy,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // Where the window system does not draw the frame at the new DPI
        // (wine), the client area comes out another size: the frame is
        // what it is, and the client size is what counts.
        GetClientRect(m_hDlg, &rcClient);
        if (rcClient.right != client.cx || rcClient.bottom != client.cy) {
            const SIZE corrected = WindowSizeFor(client, dpi);
            SetWindowPos(m_hDlg, NULL, 0, 0, corrected.cx, corrected.cy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
    }
    GetClientRect(m_hDlg, &rcClient);
    m_sizePlaced = SizeOf(rcClient);
    layout.Resize();
    RedrawWindow(m_hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// Every control goes where the dialog manager would create it at the new
// DPI, with the new font, and the layout measures from there.
void CDialogDpi::Rebase(CRateLayout& layout, HFONT hFont, DialogBaseUnits base, UINT dpi)
{
    // The system font as a process started at that DPI has it.
    LOGFONTW lfSystem = {};
    HFONT hSystemFont = NULL;
    if (GetObjectW(GetStockObject(SYSTEM_FONT), sizeof lfSystem, &lfSystem)) {
        lfSystem.lfHeight = MulDivRounded(lfSystem.lfHeight, static_cast<int>(dpi),
                                          static_cast<int>(SystemDpi()));
        hSystemFont = CreateFontIndirectW(&lfSystem);
    }

    const SIZE client = TemplateClient(base);
    const RECT rcClient = { 0, 0, client.cx, client.cy };
    layout.RebaseClientRect(rcClient);

    for (HWND hCtrl = GetWindow(m_hDlg, GW_CHILD); hCtrl; hCtrl = GetWindow(hCtrl, GW_HWNDNEXT)) {
        if (hCtrl == m_hGrip)
            continue;
        int nChild = FindChild(hCtrl);
        if (nChild < 0) {
            const ControlAnchor* pAnchor = layout.FindAnchor(hCtrl);
            RECT rc = {};
            if (pAnchor)
                rc = pAnchor->rcInitial;
            else if (!CRateLayout::GetChildRect(m_hDlg, hCtrl, &rc))
                continue;
            RecordChild(hCtrl, rc, m_nDpi, NULL);
            nChild = static_cast<int>(m_children.size()) - 1;
        }
        const Child& child = m_children[static_cast<size_t>(nChild)];
        RECT rc = ScaledForDpi(child.rcOrigin, child.nOriginDpi, dpi);
        if (child.bFromTemplate) {
            rc = DialogRectToPixels(child.units, base);
            rc.left += child.rcAdjust.left;
            rc.top += child.rcAdjust.top;
            rc.right += child.rcAdjust.right;
            rc.bottom += child.rcAdjust.bottom;
        }
        if (child.bDialogFont && hSystemFont && IsComboBox(hCtrl))
            SendMessageA(hCtrl, WM_SETFONT, reinterpret_cast<WPARAM>(hSystemFont), FALSE);
        MoveWindow(hCtrl, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top, FALSE);
        if (child.bDialogFont && hFont)
            SendMessageA(hCtrl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
        RECT taken;
        if (!CRateLayout::GetChildRect(m_hDlg, hCtrl, &taken))
            taken = rc;
        layout.RebaseAnchor(hCtrl, taken);
    }
    if (hSystemFont)
        DeleteObject(hSystemFont);     // each control holds the dialog font now

    if (m_hGrip) {
        const SIZE grip = SizeGripSize(dpi);
        const RECT rcGrip = { client.cx - grip.cx, client.cy - grip.cy, client.cx, client.cy };
        MoveWindow(m_hGrip, rcGrip.left, rcGrip.top, grip.cx, grip.cy, FALSE);
        layout.RebaseAnchor(m_hGrip, rcGrip);
    }
}
