#include "dialog/rate_layout_dlg.h"

#include "dialog/min_track_size.h"
#include "dialog/placement_fit.h"
#include "dialog/placement_record.h"
#include "platform/startup.h"

// This module's own capture of the start-up button-face colour; the engine
// compares only with its own.
[[maybe_unused]] static COLORREF s_crDefaultBack;

AFX_STARTUP(RATE_LAYOUT_DLG_STARTUP_STEP) static void CaptureDefaultBack()
{
    s_crDefaultBack = GetSysColor(COLOR_BTNFACE);
    AfxNoteStartup(RATE_LAYOUT_DLG_STARTUP_STEP);
}

CRateLayoutDlg::CRateLayoutDlg(UINT nIDTemplate, CWnd* pParentWnd, LPCSTR pszSection,
                               LPCSTR pszEntry)
    : CDialog(nIDTemplate, pParentWnd),
      m_route(m_layout),
      m_pszSection(pszSection),
      m_pszEntry(pszEntry),
      m_bFirstShow(TRUE),
      m_sizeMinTrack(),
      m_bMinTrackTemplate(FALSE),
      m_sizeTemplate()
{
}

CRateLayoutDlg::CRateLayoutDlg(LPCSTR pszSection, LPCSTR pszEntry)
    : CDialog(),
      m_route(m_layout),
      m_pszSection(pszSection),
      m_pszEntry(pszEntry),
      m_bFirstShow(TRUE),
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

// The rest of the window's handling, after the route.
class CRateLayoutDlg::MapAndDefault : public CLayoutRoute::Next {
public:
    explicit MapAndDefault(CRateLayoutDlg& dlg) : m_dlg(dlg) {}
    LRESULT Call(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return m_dlg.CDialog::WindowProc(message, wParam, lParam);
    }

private:
    CRateLayoutDlg& m_dlg;
};

LRESULT CRateLayoutDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    MapAndDefault next(*this);
    return m_route.Route(m_hWnd, message, wParam, lParam, next);
}

BEGIN_MESSAGE_MAP(CRateLayoutDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_WM_DESTROY()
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

void CRateLayoutDlg::OnDestroy()
{
    CWnd::OnDestroy();
    SavePlacement();
}

// The window system keeps every size change at or above the minimum: drags,
// SetWindowPos and the restore of a placement alike.
void CRateLayoutDlg::OnGetMinMaxInfo(MINMAXINFO* pMMI)
{
    Default();
    RaiseMinTrackSize(pMMI, GetMinTrackSize());
}

// ---- Placement in the profile --------------------------------------------

// A value that is not a placement record is treated as no value at all; one
// of another size is not even read, so a huge value costs nothing.
void CRateLayoutDlg::RestorePlacement()
{
    CWinApp* pApp = AfxGetApp();
    if (!m_pszSection || !m_pszEntry || !pApp)
        return;
    BYTE record[PLACEMENT_RECORD_BYTES];
    if (!pApp->GetProfileBinaryOfSize(m_pszSection, m_pszEntry, record, sizeof record))
        return;
    WINDOWPLACEMENT wp;
    if (!DecodePlacementRecord(record, sizeof record, &wp))
        return;

    wp = PlacementToRestore(m_hWnd, wp, GetMinTrackSize());
    if (wp.showCmd == SW_SHOWMAXIMIZED)
        m_route.SkipNextErase();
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
