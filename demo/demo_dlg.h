// CDemoDlg: the main dialog. It shows a representative set of controls on
// the resizable frame, switches between a hand-written rule table and one
// proportional rule, toggles the background colour and opens a second,
// modeless dialog from the same template.
#ifndef TENSILO_DEMO_DEMO_DLG_H
#define TENSILO_DEMO_DEMO_DLG_H

#include "dialog/rate_layout_dlg.h"

// The start-up step of the dialog module's constants (platform/startup.h).
enum { DEMO_DLG_STARTUP_STEP = 1003 };

class CDemoDlg : public CRateLayoutDlg {
public:
    explicit CDemoDlg(CWnd* pParent = NULL);
    virtual ~CDemoDlg();

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();

    void ApplyLayoutScript();
    void FillDemoList();

    // ---- Message handlers, in map order -------------------------------
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnPaint();
    HCURSOR OnQueryDragIcon();
    void OnBnClickedRate();
    void OnDestroy();
    void OnBnClickedBkColor();
    void OnBnClickedDialog2();

    DECLARE_MESSAGE_MAP()

private:
    void ApplyRules();

    HICON m_hIcon;
    BOOL m_bRate;                   // check box 1019: proportional rule
    CRateLayoutDlg* m_pDialog2;     // the modeless second dialog, owned
};

#endif
