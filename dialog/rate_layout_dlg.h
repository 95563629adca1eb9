// CRateLayoutDlg: the base of every resizable dialog. It owns a layout
// engine, routes the window's messages into it, keeps the window placement
// in the application profile and lets the dialog be dragged by any point of
// its client area that no control covers.
#ifndef TENSILO_DIALOG_RATE_LAYOUT_DLG_H
#define TENSILO_DIALOG_RATE_LAYOUT_DLG_H

#include "platform/framework.h"
#include "engine/rate_layout.h"

class CRateLayoutDlg : public CDialog {
public:
    // Section and entry name the placement value; they are kept by pointer
    // and must outlive the dialog. Either one null: no placement is kept.
    CRateLayoutDlg(UINT nIDTemplate, CWnd* pParentWnd, LPCSTR pszSection, LPCSTR pszEntry);
    // For a dialog made later with Create(template, parent).
    CRateLayoutDlg(LPCSTR pszSection, LPCSTR pszEntry);
    virtual ~CRateLayoutDlg();

    // ---- Rules: stored now, applied at the next resize pass -----------
    // Flag 0 tells the engine that the rule argument is text.
    void SetControlRule(int nID, const char* pszRule)
        { m_layout.SetControlRule(nID, pszRule, 0); }
    void SetRangeRule(int nFirstID, int nLastID, const char* pszRule)
        { m_layout.SetRangeRule(nFirstID, nLastID, pszRule, 0); }
    void DistributeRange(int nFirstID, int nLastID, double span, double gap,
                         int horizontal, const char* pszRule)
        { m_layout.DistributeRange(nFirstID, nLastID, span, gap, horizontal, pszRule); }

protected:
    // ---- Message handlers, in map order --------------------------------
    int OnCreate(LPCREATESTRUCT pCreateStruct);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnSize(UINT nType, int cx, int cy);
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    LRESULT OnNcHitTest(CPoint point);

    CRateLayout m_layout;
    LPCSTR m_pszSection;
    LPCSTR m_pszEntry;
    BOOL m_bFirstShow;      // the stored placement is applied at the first show only
    BOOL m_bPaintBack;      // FALSE: skip the next erase (set by a maximized restore)

    DECLARE_MESSAGE_MAP()

private:
    void RestorePlacement();
    void SavePlacement();
};

#endif
