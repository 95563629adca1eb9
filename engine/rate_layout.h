// CRateLayout: moves and stretches a window's child controls by fixed shares
// ("rates") of the change of the parent's client size, and does all the
// repainting that a resize needs.
#ifndef TENSILO_ENGINE_RATE_LAYOUT_H
#define TENSILO_ENGINE_RATE_LAYOUT_H

#include <windows.h>

#include <string>

#include "engine/child_snapshot.h"

class InvalidationBatch;
class ResizePass;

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
    // Within a pass: where the control was, the SetWindowPos flags of its
    // move and the batch it is moved in (MOVE_PHASE_..., move_batch.h).
    RECT rcFrom;
    UINT nMoveFlags;
    int nMovePhase;
    bool bCopyRepainted;    // planned as a copy, repainted whole after all
    ControlKind kind;   // from the class and the style as read then
    // What the control's class tells (CONTROL_CLASS_..., control_traits.h),
    // or 0 until read: at its first move.
    unsigned nClass;
};

// Whether the size grip is shown: by the automatic rule (while the
// background has the default colour, the window a sizing border and it is
// not maximized), or always, or never. Any other value counts as Automatic.
enum class GripMode { Automatic, Shown, Hidden };

// Receives a rule's unknown keyword in place of the warning box: the id of
// the control the rule was given to (0 for none), the whole rule text and the
// keyword as the parser read it (upper case, without spaces or factor). A
// wide rule's texts reach it in UTF-8.
typedef void (*RuleWarningHandler)(void* pContext, int nControlID, const char* pszRule,
                                   const char* pszKeyword);

// Picks the wide rule entries for wchar_t text alone. They are templates, so
// that a null rule (NULL, 0) still finds the char entries unambiguously.
template <class Char> struct WideRuleEntry {};
template <> struct WideRuleEntry<wchar_t> { typedef BOOL Result; };

class CRateLayout {
public:
    CRateLayout();
    virtual ~CRateLayout();

    // ---- Anchors and the resize pass ----------------------------------
    // Marks the window as laid out by this engine (see FromWindow). FALSE,
    // and nothing changes, for a window that has an engine already, for an
    // engine that is attached already, and for no window.
    BOOL Attach(HWND hWnd);
    // The engine attached to the window, or null: so that no second engine,
    // with a second size grip, is attached to it.
    static CRateLayout* FromWindow(HWND hWnd);
    void CreateSizeGrip();
    const ControlAnchor* SetAnchor(HWND hCtrl, const RateSet* pRates);
    BOOL RemoveAnchor(HWND hCtrl);
    const ControlAnchor* FindAnchor(HWND hCtrl) const;
    static BOOL GetChildRect(HWND hParent, HWND hCtrl, RECT* pRect);
    BOOL IsGripVisible() const;
    BOOL Resize();
    // For WM_NCCALCSIZE with wParam TRUE, after the default answer nAnswer,
    // with the old and the new client rectangles: in a mirrored window the
    // bits that the window system keeps stay at the right edge, where the
    // children stay. TRUE with pValid[0] (destination) and pValid[1]
    // (source) set when the answer is to add WVR_VALIDRECTS.
    BOOL KeepMirroredBits(const RECT& rcOldClient, const RECT& rcNewClient, UINT nAnswer,
                          RECT* pValid);
    COLORREF GetBkColor() const { return m_crBack; }
    void SetBkColor(COLORREF crBack) { m_crBack = crBack; }

    // ---- Repaint after a move -----------------------------------------
    // Outside a resize pass these invalidate at once; the pass hands its
    // strip batch to the forms below instead.
    void InvalidateUncovered(const RECT* pOld, const RECT* pNew) const;
    void RepaintAfterMove(HWND hCtrl, const RECT* pOld, const RECT* pNew) const;
    static void InvalidateUncovered(const RECT& rcOld, const RECT& rcNew, InvalidationBatch& strips);
    static void RepaintAfterMove(HWND hCtrl, const RECT& rcOld, const RECT& rcNew,
                                 InvalidationBatch& strips);
    // The same with what the pass knows: the control's kind, rcWindow,
    // where it is now (in any coordinates: only its size counts), a batch
    // for the pieces of the control that change, its look (part_look.h)
    // where the pass has read it, and whether the parent is mirrored.
    static void RepaintAfterMove(HWND hCtrl, ControlKind kind, const RECT& rcOld,
                                 const RECT& rcNew, const RECT& rcWindow,
                                 InvalidationBatch& strips, InvalidationBatch& parts,
                                 const PartLook* pLook, bool bParentMirrored);

    // Whether the repaint of a control that the pass moves without drawing
    // may paint over rc, the new place of a control whose pixels it copies.
    static bool RepaintMayCover(const ControlAnchor& anchor, const RECT& rc, ResizePass& pass);

    // ---- Background and frame refresh ---------------------------------
    BOOL EraseBackground(HDC hDC);
    // What the class of the child hChild tells (CONTROL_CLASS_ bits,
    // control_traits.h): from the children the resize listed while it goes
    // on, since the controls then ask their parent for colours at every
    // paint; else read from the window.
    unsigned ChildClass(HWND hChild);
    void RefreshFrames();
    // A brush of the background colour, for the controls that fill their
    // own background with what their dialog answers WM_CTLCOLORSTATIC and
    // WM_CTLCOLORBTN with. The engine owns it and makes it again only when
    // the colour has changed; null if it cannot be made.
    HBRUSH GetBackgroundBrush();

    // ---- Rate expressions ---------------------------------------------
    // A wide rule gives the rates and result of the char rule of the same
    // ASCII text; its warning is a wide box that shows the keyword exactly.
    BOOL ParseExpression(const char* pszExpr, HWND hCtrl, RateSet* pRates) const;
    template <class Char>
    typename WideRuleEntry<Char>::Result ParseExpression(const Char* pszExpr, HWND hCtrl,
                                                         RateSet* pRates) const
        { return ParseWideExpression(pszExpr, hCtrl, pRates); }
    // Null (the default) shows the warning box "'%s' is not a predefined
    // keyword."; a handler gets the warning instead, and nothing is shown.
    void SetRuleWarningHandler(RuleWarningHandler pfnHandler, void* pContext);
    RuleWarningHandler GetRuleWarningHandler(void** ppContext) const;
    // A warning about a rule that was read outside the engine (a layout
    // resource's record): pszWhat reaches the handler as the keyword, or
    // the warning box shows "RULE: WHAT".
    void WarnRule(int nControlID, const char* pszRule, const char* pszWhat) const;

    // ---- Rule placement -----------------------------------------------
    // Id 0 means every control (SetControlRule) or the first or last control
    // of the parent (ranges). The typed entries are the ones to use: TRUE
    // when at least one control took the rule, FALSE for an id that names no
    // control, before Attach, and for rates that are not all finite (the
    // controls keep the rules they had).
    BOOL SetControlRule(int nID, const char* pszRule);
    BOOL SetControlRule(int nID, const RateSet& rates);
    // One child of the parent by its handle, with or without an id (a tab
    // page, a control made at run time); FALSE for the size grip and for a
    // window that is no child of the parent.
    BOOL SetControlRule(HWND hCtrl, const char* pszRule);
    BOOL SetControlRule(HWND hCtrl, const RateSet& rates);
    BOOL SetRangeRule(int nFirstID, int nLastID, const char* pszRule);
    BOOL SetRangeRule(int nFirstID, int nLastID, const RateSet& rates);
    // Every control grows by span of the axis change; each end margin is gap
    // times the spacing between neighbours. The rule gives the other axis.
    BOOL DistributeRange(int nFirstID, int nLastID, double span, double gap,
                         int horizontal, const char* pszExpr);
    BOOL DistributeRange(int nFirstID, int nLastID, double span, double gap,
                         int horizontal, const RateSet& rates);
    // The same for wide rule text (const wchar_t*).
    template <class Char>
    typename WideRuleEntry<Char>::Result SetControlRule(int nID, const Char* pszRule)
        { return SetWideControlRule(nID, pszRule); }
    template <class Char>
    typename WideRuleEntry<Char>::Result SetControlRule(HWND hCtrl, const Char* pszRule)
        { return SetWideWindowRule(hCtrl, pszRule); }
    template <class Char>
    typename WideRuleEntry<Char>::Result SetRangeRule(int nFirstID, int nLastID,
                                                      const Char* pszRule)
        { return SetWideRangeRule(nFirstID, nLastID, pszRule); }
    template <class Char>
    typename WideRuleEntry<Char>::Result DistributeRange(int nFirstID, int nLastID, double span,
                                                         double gap, int horizontal,
                                                         const Char* pszRule)
        { return DistributeWideRange(nFirstID, nLastID, span, gap, horizontal, pszRule); }

    // Untyped entries, kept for callers written against them: the rule is a
    // RateSet when nFlag is 1, else expression text; no result.
    void SetControlRule(int nID, const void* pRule, int nFlag);
    void SetRangeRule(int nFirstID, int nLastID, const void* pRule, int nFlag);

    // Read-only views for callers that inspect the layout.
    HWND GetParentWindow() const { return m_hWnd; }
    HWND GetSizeGrip() const { return m_hGrip; }
    const ControlAnchor* GetFirstAnchor() const { return m_pHead; }
    const RECT& GetInitialClientRect() const { return m_rcInitial; }
    // A change of DPI places the template anew: the layout then measures
    // from the client rectangle the template has at the new DPI, and each
    // control from where the template puts it there. A control's rectangle
    // is also what it is taken to have answered, so that its next ask is
    // made. FALSE for a control that has no anchor.
    void RebaseClientRect(const RECT& rcClient) { m_rcInitial = rcClient; }
    BOOL RebaseAnchor(HWND hCtrl, const RECT& rcInitial);

private:
    CRateLayout(const CRateLayout&);             // owns nodes and regions
    CRateLayout& operator=(const CRateLayout&);

    friend GripMode GetGripMode(const CRateLayout& layout);
    friend void SetGripMode(CRateLayout& layout, GripMode mode);

    ControlAnchor* FindNode(HWND hCtrl) const;

    BOOL ParseWideExpression(const wchar_t* pszExpr, HWND hCtrl, RateSet* pRates) const;
    BOOL SetWideControlRule(int nID, const wchar_t* pszRule);
    BOOL SetWideWindowRule(HWND hCtrl, const wchar_t* pszRule);
    BOOL SetWideRangeRule(int nFirstID, int nLastID, const wchar_t* pszRule);
    BOOL DistributeWideRange(int nFirstID, int nLastID, double span, double gap,
                             int horizontal, const wchar_t* pszRule);

    int PlanMove(ControlAnchor& anchor, double dx, double dy, const ChildRectReader& reader,
                 bool bParentShown, bool bMayCopy);
    void MoveInBatches(int nPhase, int nMoves, ResizePass& pass);
    void FinishMove(ControlAnchor& anchor, ResizePass& pass);
    static const PartLook* PassLook(const ControlAnchor& anchor, ResizePass& pass);
    void RepaintWhole(const ControlAnchor& anchor, InvalidationBatch& strips) const;
    void RepaintIfMirrored(const RECT& rcClient);
    void RepaintCutControls(LONG x) const;
    ChildSnapshot* ListedChildren();
    ChildSnapshot* ReadySnapshot();

    // One term on its own (engine/expression_terms.h) warns as a rule does.
    friend BOOL ApplyTerm(const CRateLayout& layout, const char* pszTerm, HWND hCtrl,
                          RateSet* pRates);
    void WarnUnknownKeyword(HWND hCtrl, const char* pszRule, const char* pszKeyword) const;
    void WarnUnknownWideKeyword(HWND hCtrl, const wchar_t* pszRule, const std::wstring& keyword) const;

    HWND m_hWnd;
    RECT m_rcInitial;
    RuleWarningHandler m_pfnRuleWarning;
    void* m_pRuleWarningContext;
    ControlAnchor* m_pHead;
    ControlAnchor* m_pTail;
    HWND m_hGrip;
    GripMode m_gripMode;
    // The button-face colour when the engine was made: the default
    // background and the reference of the automatic grip rule.
    COLORREF m_crDefaultBack;
    COLORREF m_crBack;
    HRGN m_hRgnBack;
    HRGN m_hRgnCtrl;
    // Where a batch of invalidations is gathered: a pass's strips, or the
    // frames of a refresh.
    HRGN m_hRgnBatch;
    // A see-through child's pending update region, during an erase.
    HRGN m_hRgnPending;
    // The pieces of a moved control that its move changes, in a pass.
    HRGN m_hRgnParts;
    // The pass that is running, or null. The background erases that the
    // window system sends while a pass moves controls find it here.
    ResizePass* m_pPass;
    // The client width at which what a mirrored window shows is known to
    // sit at the right edge: that of the last pass, or the one that
    // KeepMirroredBits kept the bits for (see RepaintIfMirrored).
    LONG m_cxBitsAligned;
    // The width from the logical left edge that those bits fill.
    LONG m_cxBitsKept;
    LONG m_cxLastPass;      // the client width of the last pass
    HBRUSH m_hBrushBack;    // of m_crBrush, made by GetBackgroundBrush
    COLORREF m_crBrush;
    // The children as a pass or an erase listed them. An erase outside a
    // pass without a kept snapshot lists them afresh, and only there may the
    // storage grow.
    ChildSnapshot m_children;
};

#endif
