#include "dialog/rate_layout_dlg.h"

#include "dialog/layout_resource_rules.h"
#include "dialog/placement_core.h"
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
      m_bFirstShow(TRUE)
{
}

CRateLayoutDlg::CRateLayoutDlg(LPCSTR pszSection, LPCSTR pszEntry)
    : CDialog(),
      m_route(m_layout),
      m_pszSection(pszSection),
      m_pszEntry(pszEntry),
      m_bFirstShow(TRUE)
{
}

CRateLayoutDlg::~CRateLayoutDlg()
{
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

// Section m_pszSection holds the record under m_pszEntry and the DPI under
// the entry's name followed by "Dpi" (placement_record.h).
class CRateLayoutDlg::ProfilePlacement : public PlacementStorage {
public:
    ProfilePlacement(CWinApp& app, LPCSTR pszSection, LPCSTR pszEntry)
        : m_app(app), m_pszSection(pszSection), m_pszEntry(pszEntry),
          m_bHasDpiEntry(PlacementDpiEntry(pszEntry, m_szDpiEntry, sizeof m_szDpiEntry)) {}

    bool ReadRecord(BYTE (&record)[PLACEMENT_RECORD_BYTES]) override
    {
        return m_app.GetProfileBinaryOfSize(m_pszSection, m_pszEntry, record, sizeof record) != FALSE;
    }
    bool WriteRecord(const BYTE (&record)[PLACEMENT_RECORD_BYTES]) override
    {
        return m_app.WriteProfileBinary(m_pszSection, m_pszEntry, const_cast<LPBYTE>(record),
                                        sizeof record) != FALSE;
    }
    UINT ReadDpi() override
    {
        return m_bHasDpiEntry ? m_app.GetProfileIntA(m_pszSection, m_szDpiEntry, 0) : 0;
    }
    bool WriteDpi(UINT dpi) override
    {
        return m_bHasDpiEntry
            && m_app.WriteProfileInt(m_pszSection, m_szDpiEntry, static_cast<int>(dpi)) != FALSE;
    }

private:
    CWinApp& m_app;
    LPCSTR m_pszSection;
    LPCSTR m_pszEntry;
    char m_szDpiEntry[256];
    bool m_bHasDpiEntry;
};

void CRateLayoutDlg::RestorePlacement()
{
    CWinApp* pApp = AfxGetApp();
    if (!m_pszSection || !m_pszEntry || !pApp)
        return;
    ProfilePlacement storage(*pApp, m_pszSection, m_pszEntry);
    ::RestorePlacement(m_hWnd, storage, &m_route);
}

void CRateLayoutDlg::SavePlacement()
{
    CWinApp* pApp = AfxGetApp();
    if (!m_pszSection || !m_pszEntry || !pApp)
        return;
    ProfilePlacement storage(*pApp, m_pszSection, m_pszEntry);
    ::SavePlacement(m_hWnd, storage, &m_route);
}
