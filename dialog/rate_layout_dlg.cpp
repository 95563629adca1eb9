#include "dialog/rate_layout_dlg.h"

#include "dialog/layout_resource_rules.h"
#include "dialog/min_track_size.h"
#include "dialog/placement_fit.h"
#include "dialog/placement_record.h"
#include "engine/dialog_units.h"
#include "engine/rate_arithmetic.h"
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
    // Both are given at the DPI the dialog was made at, and kept in dialog
    // units across DPI changes.
    const CDialogDpi& dpi = m_route.Dpi();
    return m_bMinTrackTemplate ? dpi.TemplateWindowSize(m_sizeTemplate)
                               : dpi.ScaledWindowSize(m_sizeMinTrack);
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
    // The template's controls exist, and the derived OnInitDialog is yet to
    // set the rules that override the resource's.
    if (message == WM_INITDIALOG)
        ApplyTemplateLayout();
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
    // A template from memory comes without its size, so only a resource is
    // read; the other is recorded from what the dialog manager made of it.
    if (!m_lpDialogTemplate && m_nIDTemplate) {
        LPCSTR pszName = MAKEINTRESOURCEA(m_nIDTemplate);
        m_route.UseTemplate(AfxFindResourceHandle(pszName, DIALOG_RESOURCE_TYPE), pszName);
    }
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

// A template from memory has no resources beside it.
void CRateLayoutDlg::ApplyTemplateLayout()
{
    if (m_lpDialogTemplate || !m_nIDTemplate)
        return;
    LPCSTR pszName = MAKEINTRESOURCEA(m_nIDTemplate);
    const LayoutMinimum minimum =
        ApplyLayoutResource(m_layout, AfxFindResourceHandle(pszName, DIALOG_RESOURCE_TYPE), pszName)
            .minimum;
    if (minimum.bSet && minimum.bTemplate)
        SetMinTrackSizeToTemplate();
    else if (minimum.bSet)
        SetMinTrackSize(minimum.size);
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

    // A record saved at another DPI keeps its client size in dialog units.
    char szDpiEntry[256];
    const UINT savedDpi = PlacementDpiEntry(m_pszEntry, szDpiEntry, sizeof szDpiEntry)
        ? SoundDpi(pApp->GetProfileIntA(m_pszSection, szDpiEntry, 0)) : 0;
    if (savedDpi) {
        const RECT& rc = wp.rcNormalPosition;
        const SIZE saved = { SaturateToInt32(static_cast<int64_t>(rc.right) - rc.left),
                             SaturateToInt32(static_cast<int64_t>(rc.bottom) - rc.top) };
        const SIZE size = m_route.Dpi().WindowSizeFromDpi(saved, savedDpi);
        wp.rcNormalPosition.right = SaturateToInt32(static_cast<int64_t>(rc.left) + size.cx);
        wp.rcNormalPosition.bottom = SaturateToInt32(static_cast<int64_t>(rc.top) + size.cy);
    }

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
    char szDpiEntry[256];
    if (m_route.Dpi().IsRecorded() && PlacementDpiEntry(m_pszEntry, szDpiEntry, sizeof szDpiEntry))
        pApp->WriteProfileInt(m_pszSection, szDpiEntry, static_cast<int>(m_route.Dpi().GetDpi()));
}
