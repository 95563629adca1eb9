// A resizable search dialog: the application object, the dialog class with
// its rules and one message handler.
#include "dialog/rate_layout_dlg.h"
#include "engine/compile_time_rule.h"

#include "resource.h"

class CSearchDlg : public CRateLayoutDlg {
public:
    // The placement is kept in the profile under Placement\SearchDialog.
    CSearchDlg() : CRateLayoutDlg(IDD_SEARCH, NULL, "Placement", "SearchDialog")
    {
        SetMinTrackSizeToTemplate();        // never smaller than designed
    }

protected:
    BOOL OnInitDialog() override
    {
        CRateLayoutDlg::OnInitDialog();
        SetControlRule(IDC_QUERY, TENSILO_RULE("SX"));      // stretches with the width
        SetControlRule(IDC_FIND, TENSILO_RULE("X"));        // keeps to the right edge
        SetControlRule(IDC_RESULTS, TENSILO_RULE("SXY"));   // grows both ways
        DistributeRange(IDC_MATCH_CASE, IDC_WRAP_AROUND,    // spread evenly across
                        0.0, 1.0, TRUE, TENSILO_RULE("Y")); // and follow the bottom
        SetRangeRule(IDOK, IDCANCEL, TENSILO_RULE("XY"));   // keep to the corner
        return TRUE;
    }

    void OnFind()
    {
        char szQuery[256];
        ::GetDlgItemTextA(m_hWnd, IDC_QUERY, szQuery, sizeof szQuery);
        ::SendDlgItemMessageA(m_hWnd, IDC_RESULTS, LB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(szQuery));
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSearchDlg, CRateLayoutDlg)
    ON_BN_CLICKED(IDC_FIND, OnFind)
END_MESSAGE_MAP()

class CSearchApp : public CWinApp {
public:
    BOOL InitInstance() override
    {
        InitCommonControls();
        CWinApp::InitInstance();
        SetRegistryKey("Tensilo Examples");     // the profile: HKCU\Software\...
        CSearchDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();
        m_pMainWnd = NULL;
        return FALSE;                           // no message loop: done
    }
};

CSearchApp theApp;
