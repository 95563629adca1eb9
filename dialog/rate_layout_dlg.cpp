#include "dialog/rate_layout_dlg.h"

#include "dialog/min_track_size.h"
#include "dialog/placement_record.h"
#include "platform/startup.h"

// This module's own capture of the start-up button-face colour; the engine
// compares only with its own.
[[maybe_unused]] static COLORREF s_crDefaultBack;

AFX_STARTUP(AFX_STARTUP_DIALOG_FRAME) static void CaptureDefaultBack()
{
    s_crDefaultBack = GetSysColor(COLOR_BTNFACE);
    AfxNoteStartup(AFX_STARTUP_DIALOG_FRAME);
}

namespace {

// Frames are refreshed once, this long after the last size change.
const UINT_PTR kRefreshTimer = 1;
const UINT kRefreshDelayMs = 10;

}  // namespace

CRateLayoutDlg::CRateLayoutDlg(UINT nIDTemplate, CWnd* pParentWnd, LPCSTR pszSection,
                               LPCSTR pszEntry)
    : CDialog(nIDTemplate, pParentWnd),
      m_pszSection(pszSection),
      m_pszEntry(pszEntry),
      m_bFirstShow(TRUE),
      m_bPaintBack(TRUE),
      m_sizeMinTrack(),
      m_bMinTrackTemplate(FALSE),
      m_sizeTemplate()
{
}

CRateLayoutDlg::CRateLayoutDlg(LPCSTR pszSection, LPCSTR pszEntry)
    : CDialog(),
      m_pszSection(pszSection),
      m_pszEntry(pszEntry),
      m_bFirstShow(TRUE),
      m_bPaintBack(TRUE),
      m_sizeMinTrack(),
      m_bMinTrackTemplate(FALSE),
      m_sizeTemplate()
{
}

CRateLayoutDlg::~CRateLayoutDlg()
{
}

// ---- Minimum track size --------------------------------------------------

void CRateLayoutDlg::SetMinTrackSize(SIZE sizeMin)
{
    m_sizeMinTrack = sizeMin;
    m_bMinTrackTemplate = FALSE;
}

void CRateLayoutDlg::SetMinTrackSizeToTemplate()
{
    m_bMinTrackTemplate = TRUE;
}

SIZE CRateLayoutDlg::GetMinTrackSize() const
{
    return m_bMinTrackTemplate ? m_sizeTemplate : m_sizeMinTrack;
}

// ---- Message handlers ----------------------------------------------------

BEGIN_MESSAGE_MAP(CRateLayoutDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_WM_NCHITTEST()
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

// A dialog gets WM_CREATE before its template's controls exist, so the
// engine's size grip comes first in z-order.
int CRateLayoutDlg::OnCreate(LPCREATESTRUCT)
{
    if (Default() == -1)
        return -1;
    m_layout.Attach(m_hWnd);
    RECT rcWindow;
    if (::GetWindowRect(m_hWnd, &rcWindow)) {
        m_sizeTemplate.cx = rcWindow.right - rcWindow.left;
        m_sizeTemplate.cy = rcWindow.bottom - rcWindow.top;
    }
    return 0;
}

void CRateLayoutDlg::OnShowWindow(BOOL, UINT)
{
    Default();
    if (!m_bFirstShow)
        return;
    m_bFirstShow = FALSE;
    RestorePlacement();
}

// The engine reads the client size itself, so a WM_SIZE with zero sizes
// still runs a full pass. The timer defers the frame refresh until the
// size changes stop.
void CRateLayoutDlg::OnSize(UINT, int, int)
{
    Default();
    m_layout.Resize();
    if (::IsWindowVisible(m_hWnd))
        ::SetTimer(m_hWnd, kRefreshTimer, kRefreshDelayMs, NULL);
}

BOOL CRateLayoutDlg::OnEraseBkgnd(CDC* pDC)
{
    if (m_bPaintBack) {
        m_layout.EraseBackground(pDC->m_hDC);
        return TRUE;
    }
    m_bPaintBack = TRUE;
    return FALSE;
}

// Timer 1 is the only timer of the dialog, so any id ends it.
void CRateLayoutDlg::OnTimer(UINT_PTR)
{
    ::KillTimer(m_hWnd, kRefreshTimer);
    m_layout.RefreshFrames();
    Default();
}

void CRateLayoutDlg::OnDestroy()
{
    CWnd::OnDestroy();
    SavePlacement();
}

// The uncovered client area drags the dialog like its caption.
LRESULT CRateLayoutDlg::OnNcHitTest(CPoint)
{
    const LRESULT hit = Default();
    return hit == HTCLIENT ? HTCAPTION : hit;
}

// The window system keeps every size change at or above the minimum: drags,
// SetWindowPos and the restore of a placement alike.
void CRateLayoutDlg::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    Default();
    RaiseMinTrackSize(pMMI, GetMinTrackSize());
}

// ---- Placement in the profile --------------------------------------------

// A value that is not a placement record is treated as no value at all. A
// normal rectangle that lies off every monitor needs no care here: the window
// system moves it back onto the nearest one.
void CRateLayoutDlg::RestorePlacement()
{
    CWinApp* pApp = AfxGetApp();
    if (!m_pszSection || !m_pszEntry || !pApp)
        return;
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    if (!pApp->GetProfileBinary(m_pszSection, m_pszEntry, &pData, &nBytes))
        return;
    WINDOWPLACEMENT wp;
    const bool bValid = DecodePlacementRecord(pData, nBytes, &wp);
    delete[] pData;
    if (!bValid)
        return;

    // The normal rectangle is also what a maximized dialog is restored to.
    wp.rcNormalPosition = GrowToMinSize(wp.rcNormalPosition, GetMinTrackSize());
    wp.showCmd = RestoredShowCommand(wp.showCmd, wp.flags);
    if (wp.showCmd == SW_SHOWMAXIMIZED)
        m_bPaintBack = FALSE;
    SetWindowPlacement(&wp);
}

// Only a placement the window system filled in is stored.
void CRateLayoutDlg::SavePlacement()
{
    CWinApp* pApp = AfxGetApp();
    if (!m_pszSection || !m_pszEntry || !pApp)
        return;
    WINDOWPLACEMENT wp = {};
    wp.length = PLACEMENT_RECORD_BYTES;
    if (!GetWindowPlacement(&wp))
        return;
    pApp->WriteProfileBinary(m_pszSection, m_pszEntry, reinterpret_cast<LPBYTE>(&wp),
                             PLACEMENT_RECORD_BYTES);
}
