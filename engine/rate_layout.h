// CRateLayout: moves and stretches a window's child controls by fixed shares
// ("rates") of the change of the parent's client size, and does all the
// repainting that a resize needs.
#ifndef TENSILO_ENGINE_RATE_LAYOUT_H
#define TENSILO_ENGINE_RATE_LAYOUT_H

#include <windows.h>

#include "engine/child_list.h"
#include "platform/cstring.h"

// Shares of the change of the parent's client width (left, right) and
// height (top, bottom) added to each edge of a control's recorded rectangle.
struct RateSet {
    double rateLeft;
    double rateRight;
    double rateTop;
    double rateBottom;
};

// One node of the engine's anchor list.
struct ControlAnchor {
    HWND hCtrl;
    RECT rcInitial;     // the control's rectangle when it was first anchored
    RateSet rates;
    ControlAnchor* pNext;
    // The last rectangle the pass asked for and the one the control then
    // took. Combo boxes and other self-sizing controls refuse some asks;
    // an ask that is answered already is not made again.
    RECT rcAsked;
    RECT rcTaken;
};

// Repaint class of a child control; the value is also the number of
// rectangles that describe it (whole rectangle first, then border parts).
enum ControlKind {
    CK_LISTLIKE = 0,    // list boxes, list views, tree views, tabs, extended combos
    CK_SOLID = 2,       // every other control
    CK_FRAME = 5,       // frame and etched-line statics
    CK_GROUPBOX = 9     // group boxes
};

enum { MAX_PART_RECTS = CK_GROUPBOX };

// A control's whole rectangle followed by its border parts.
typedef RECT PartRects[MAX_PART_RECTS];

class CRateLayout {
public:
    CRateLayout();
    virtual ~CRateLayout();

    // ---- Anchors and the resize pass ----------------------------------
    void Attach(HWND hWnd);
    void CreateSizeGrip();
    ControlAnchor* SetAnchor(HWND hCtrl, const RateSet* pRates);
    BOOL RemoveAnchor(HWND hCtrl);
    ControlAnchor* FindAnchor(HWND hCtrl) const;
    static BOOL GetChildRect(HWND hParent, HWND hCtrl, RECT* pRect);
    BOOL IsGripVisible() const;
    BOOL Resize();
    COLORREF GetBkColor() const { return m_crBack; }
    void SetBkColor(COLORREF crBack) { m_crBack = crBack; }

    // ---- Classification and repaint after a move ----------------------
    static int ClassifyControl(HWND hCtrl);
    static void MeasureCaption(HWND hCtrl, SIZE* pSize);
    static void GetPartRects(HWND hCtrl, const RECT* pRect, RECT* pParts, int nKind);
    static void GetGroupBoxParts(HWND hCtrl, const RECT* pRect, RECT* pParts);
    static void AdjustGroupBoxParts(RECT* pParts, int d, int a);
    static void GetFrameParts(HWND hCtrl, const RECT* pRect, RECT* pParts);
    void InvalidateUncovered(const RECT* pOld, const RECT* pNew) const;
    void RepaintAfterMove(HWND hCtrl, const RECT* pOld, const RECT* pNew) const;

    // ---- Background and frame refresh ---------------------------------
    BOOL EraseBackground(HDC hDC);
    void RefreshFrames() const;

    // ---- Rate expressions ---------------------------------------------
    BOOL ParseExpression(const char* pszExpr, HWND hCtrl, RateSet* pRates) const;
    BOOL ApplyTerm(const char* pszTerm, HWND hCtrl, RateSet* pRates) const;
    static void SplitTerm(const char* pszTerm, CString& keyword, double& factor);

    // ---- Rule placement -----------------------------------------------
    // Id 0 means every control (SetControlRule) or the first or last control
    // of the parent (ranges). The untyped entries read the rule as a RateSet
    // when nFlag is 1, else as expression text.
    void SetControlRule(int nID, const void* pRule, int nFlag);
    void SetRangeRule(int nFirstID, int nLastID, const void* pRule, int nFlag);
    // Typed entries: TRUE when at least one control took the rule, FALSE for
    // an id that names no control and before Attach.
    BOOL SetControlRule(int nID, const char* pszRule);
    BOOL SetControlRule(int nID, const RateSet& rates);
    BOOL SetRangeRule(int nFirstID, int nLastID, const char* pszRule);
    BOOL SetRangeRule(int nFirstID, int nLastID, const RateSet& rates);
    // Every control grows by span of the axis change; each end margin is gap
    // times the spacing between neighbours. The rule gives the other axis.
    BOOL DistributeRange(int nFirstID, int nLastID, double span, double gap,
                         int horizontal, const char* pszExpr);
    BOOL DistributeRange(int nFirstID, int nLastID, double span, double gap,
                         int horizontal, const RateSet& rates);
    void NormalizeRange(int& nFirstID, int& nLastID) const;
    int CountRange(int nFirstID, int nLastID) const;

    // Read-only views for callers that inspect the layout.
    HWND GetParentWindow() const { return m_hWnd; }
    HWND GetSizeGrip() const { return m_hGrip; }
    const ControlAnchor* GetFirstAnchor() const { return m_pHead; }
    const RECT& GetInitialClientRect() const { return m_rcInitial; }
    int GetGripMode() const { return m_nGripMode; }
    void SetGripMode(int nMode) { m_nGripMode = nMode; }

private:
    CRateLayout(const CRateLayout&);             // owns nodes and regions
    CRateLayout& operator=(const CRateLayout&);

    HWND m_hWnd;
    RECT m_rcInitial;
    ControlAnchor* m_pHead;
    ControlAnchor* m_pTail;
    HWND m_hGrip;
    int m_nGripMode;
    COLORREF m_crBack;
    HRGN m_hRgnBack;
    HRGN m_hRgnCtrl;
    // The strips a resize pass uncovers, invalidated together at its end:
    // every invalidation of the parent also visits all of its children, so
    // one per strip would make a pass quadratic in the number of controls.
    HRGN m_hRgnStrips;
    bool m_bCollectStrips;
    // The children as the background erase listed them. An erase outside a
    // resize pass lists them afresh, and only there may the storage grow.
    // Inside a pass the window system erases the parent after every move of
    // a control; the first of these erases lists the children for the rest
    // of the pass, which creates and destroys no window.
    ChildList m_children;
};

#endif
