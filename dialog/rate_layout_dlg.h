// CRateLayoutDlg: the base of every resizable dialog. It owns a layout
// engine, routes the window's messages into it, keeps the window placement
// in the application profile and lets the dialog be dragged by any point of
// its client area that no control covers.
#ifndef TENSILO_DIALOG_RATE_LAYOUT_DLG_H
#define TENSILO_DIALOG_RATE_LAYOUT_DLG_H

#include "platform/framework.h"
#include "dialog/layout_route.h"
#include "engine/rate_layout.h"

// The start-up step of the frame's constants (platform/startup.h).
enum { RATE_LAYOUT_DLG_STARTUP_STEP = 1004 };

class CRateLayoutDlg : public CDialog {
public:
    // Section and entry name the placement value; they are kept by pointer
    // and must outlive the dialog. Either one null: no placement is kept.
    CRateLayoutDlg(UINT nIDTemplate, CWnd* pParentWnd, LPCSTR pszSection, LPCSTR pszEntry);
    // For a dialog made later with Create(template, parent).
    CRateLayoutDlg(LPCSTR pszSection, LPCSTR pszEntry);
    virtual ~CRateLayoutDlg();

    // ---- Rules: stored now, applied at the next resize pass -----------
    // TRUE when at least one control took the rule; FALSE for an id that
    // names no control, and before the dialog's window exists. Id 0 means
    // every control (SetControlRule) or the first or last one (ranges).
    BOOL SetControlRule(int nID, const char* pszRule)
        { return m_layout.SetControlRule(nID, pszRule); }
    BOOL SetControlRule(int nID, const RateSet& rates)
        { return m_layout.SetControlRule(nID, rates); }
    // A child by its handle, with or without an id (a page, a control made
    // at run time).
    BOOL SetControlRule(HWND hCtrl, const char* pszRule)
        { return m_layout.SetControlRule(hCtrl, pszRule); }
    BOOL SetControlRule(HWND hCtrl, const RateSet& rates)
        { return m_layout.SetControlRule(hCtrl, rates); }
    BOOL SetRangeRule(int nFirstID, int nLastID, const char* pszRule)
        { return m_layout.SetRangeRule(nFirstID, nLastID, pszRule); }
    BOOL SetRangeRule(int nFirstID, int nLastID, const RateSet& rates)
        { return m_layout.SetRangeRule(nFirstID, nLastID, rates); }
    BOOL DistributeRange(int nFirstID, int nLastID, double span, double gap,
                         int horizontal, const char* pszRule)
        { return m_layout.DistributeRange(nFirstID, nLastID, span, gap, horizontal, pszRule); }
    BOOL DistributeRange(int nFirstID, int nLastID, double span, double gap,
                         int horizontal, const RateSet& rates)
        { return m_layout.DistributeRange(nFirstID, nLastID, span, gap, horizontal, rates); }
    // Wide rule text (const wchar_t*), with the same rates and results.
    template <class Char>
    typename WideRuleEntry<Char>::Result SetControlRule(int nID, const Char* pszRule)
        { return m_layout.SetControlRule(nID, pszRule); }
    template <class Char>
    typename WideRuleEntry<Char>::Result SetControlRule(HWND hCtrl, const Char* pszRule)
        { return m_layout.SetControlRule(hCtrl, pszRule); }
    template <class Char>
    typename WideRuleEntry<Char>::Result SetRangeRule(int nFirstID, int nLastID,
                                                      const Char* pszRule)
        { return m_layout.SetRangeRule(nFirstID, nLastID, pszRule); }
    template <class Char>
    typename WideRuleEntry<Char>::Result DistributeRange(int nFirstID, int nLastID, double span,
                                                         double gap, int horizontal,
                                                         const Char* pszRule)
        { return m_layout.DistributeRange(nFirstID, nLastID, span, gap, horizontal, pszRule); }
    // Unknown keywords in rule texts reach the handler instead of the
    // warning box; null brings the box back. Set it before the rules.
    void SetRuleWarningHandler(RuleWarningHandler pfnHandler, void* pContext)
        { m_layout.SetRuleWarningHandler(pfnHandler, pContext); }

    // ---- Minimum track size: none unless asked for --------------------
    // The smallest window size (pixels, frame included) that dragging and a
    // restored placement may give the dialog; {0, 0} sets none. Kept by the
    // route (dialog/layout_route.h).
    void SetMinTrackSize(SIZE sizeMin) { m_route.SetMinTrackSize(sizeMin); }
    // The window size the template gives the dialog when it is created.
    void SetMinTrackSizeToTemplate() { m_route.SetMinTrackSizeToTemplate(); }
    // The minimum in force; {0, 0} when none is (or the template's size is
    // asked for and the dialog's controls do not exist yet).
    SIZE GetMinTrackSize() const { return m_route.GetMinTrackSize(); }

    // The template's TENSILO_LAYOUT resource, else its AFX_DIALOG_LAYOUT,
    // gives the controls their rules before OnInitDialog; the rules set there
    // override them (dialog/layout_resource_rules.h).

    // Every message passes the layout's route first (dialog/layout_route.h),
    // which hands it on to the message map, a derived dialog's included.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    // ---- Message handlers, in map order --------------------------------
    int OnCreate(LPCREATESTRUCT pCreateStruct);
    void OnShowWindow(BOOL bShow, UINT nStatus);
    void OnDestroy();

    CRateLayout m_layout;
    CLayoutRoute m_route;
    LPCSTR m_pszSection;
    LPCSTR m_pszEntry;
    BOOL m_bFirstShow;      // the stored placement is applied at the first show only

    DECLARE_MESSAGE_MAP()

private:
    class MapAndDefault;
    class ProfilePlacement;
    void ApplyTemplateLayout();
    void RestorePlacement();
    void SavePlacement();
};

#endif
