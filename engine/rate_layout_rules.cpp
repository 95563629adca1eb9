// Rule operations: a rule for one control, for every control, for a range
// of controls in z-order, or spread evenly over such a range.
//
// Controls are named by id, or one by its handle. Children whose id is 0
// (the size grip among them) never take a rule by id: handing 0 on would
// mean "every control" again, without end. An id, or either end of a range, that names no child
// is a request for nothing.
#include "engine/rate_layout.h"

#include <cmath>
#include <utility>

#include "engine/distribution.h"
#include "engine/rate_layout_internals.h"

namespace {

bool TakesRules(HWND hChild)
{
    return GetDlgCtrlID(hChild) != 0;
}

HWND NextRuleChild(HWND hChild)
{
    do
        hChild = GetWindow(hChild, GW_HWNDNEXT);
    while (hChild && !TakesRules(hChild));
    return hChild;
}

HWND FirstRuleChild(HWND hParent)
{
    HWND hChild = hParent ? GetWindow(hParent, GW_CHILD) : NULL;
    return hChild && !TakesRules(hChild) ? NextRuleChild(hChild) : hChild;
}

HWND LastRuleChild(HWND hParent)
{
    HWND hLast = NULL;
    for (HWND h = FirstRuleChild(hParent); h; h = NextRuleChild(h))
        hLast = h;
    return hLast;
}

int IdOf(HWND hChild)
{
    return hChild ? GetDlgCtrlID(hChild) : 0;
}

// The rule-taking children of a normalized range, top to bottom: from the
// child with the first id down to the first child with the last id. A range
// with an end that names no child is empty: run to the bottom instead, a
// mistyped last id would hand the rule to every control below the first.
class RangeWalk {
public:
    RangeWalk(HWND hParent, int nFirstID, int nLastID)
        : m_hNext(hParent && nFirstID ? GetDlgItem(hParent, nFirstID) : NULL),
          m_hLast(hParent && nLastID ? GetDlgItem(hParent, nLastID) : NULL)
    {
        if (!m_hLast)
            m_hNext = NULL;
    }

    HWND Next()
    {
        HWND hChild = m_hNext;
        if (hChild)
            m_hNext = hChild == m_hLast ? NULL : NextRuleChild(hChild);
        return hChild;
    }

private:
    HWND m_hNext;
    HWND m_hLast;
};

// A rule as an operation received it: expression text (8-bit, or wide when
// pszWide is set), or rates given directly (the untyped entries may pass a
// null RateSet, which anchors nothing).
struct Rule {
    bool bRates;
    const char* pszExpr;
    const wchar_t* pszWide;
    const RateSet* pRates;
};

Rule TextRule(const char* pszExpr)
{
    return { false, pszExpr, NULL, NULL };
}

Rule WideTextRule(const wchar_t* pszExpr)
{
    return { false, NULL, pszExpr, NULL };
}

Rule RatesRule(const RateSet* pRates)
{
    return { true, NULL, NULL, pRates };
}

Rule UntypedRule(const void* pRule, int nFlag)
{
    return nFlag == 1 ? RatesRule(static_cast<const RateSet*>(pRule))
                      : TextRule(static_cast<const char*>(pRule));
}

// A share of NaN or infinity places no edge anywhere defined.
bool AreFinite(const RateSet& rates)
{
    return std::isfinite(rates.rateLeft) && std::isfinite(rates.rateRight)
        && std::isfinite(rates.rateTop) && std::isfinite(rates.rateBottom);
}

// The rates a control takes from a rule; false when the rule has none, and
// for given rates that are not all finite. Text gives rates even when the
// parse stops at a bad keyword: the terms before it have their effect,
// every other rate is 0.0.
bool RatesFor(const CRateLayout& layout, const Rule& rule, HWND hCtrl, RateSet* pRates)
{
    if (rule.bRates) {
        if (!rule.pRates || !AreFinite(*rule.pRates))
            return false;
        *pRates = *rule.pRates;
        return true;
    }
    RateSet rates = { 0.0, 0.0, 0.0, 0.0 };
    if (rule.pszWide)
        layout.ParseExpression(rule.pszWide, hCtrl, &rates);
    else
        layout.ParseExpression(rule.pszExpr, hCtrl, &rates);
    *pRates = rates;
    return true;
}

// Each of the operations below returns the number of controls anchored.

// By handle, any child of the parent takes a rule, one without an id (a
// page, a control made at run time) included; the grip keeps its own.
int RuleToWindow(CRateLayout& layout, HWND hCtrl, const Rule& rule)
{
    HWND hParent = layout.GetParentWindow();
    if (!hCtrl || !hParent || hCtrl == layout.GetSizeGrip() || !IsWindow(hCtrl)
        || GetAncestor(hCtrl, GA_PARENT) != hParent)
        return 0;
    RateSet rates;
    if (!RatesFor(layout, rule, hCtrl, &rates))
        return 0;
    return layout.SetAnchor(hCtrl, &rates) ? 1 : 0;
}

int RuleToControl(CRateLayout& layout, int nID, const Rule& rule)
{
    HWND hParent = layout.GetParentWindow();
    if (nID == 0) {
        int n = 0;
        for (HWND h = FirstRuleChild(hParent); h; h = NextRuleChild(h))
            if (h != layout.GetSizeGrip())
                n += RuleToControl(layout, GetDlgCtrlID(h), rule);
        return n;
    }

    return RuleToWindow(layout, hParent ? GetDlgItem(hParent, nID) : NULL, rule);
}

int RuleToRange(CRateLayout& layout, int nFirstID, int nLastID, const Rule& rule)
{
    NormalizeRange(layout, nFirstID, nLastID);
    RangeWalk walk(layout.GetParentWindow(), nFirstID, nLastID);
    int n = 0;
    while (HWND hChild = walk.Next())
        n += RuleToControl(layout, GetDlgCtrlID(hChild), rule);
    return n;
}

int DistributeRule(CRateLayout& layout, int nFirstID, int nLastID, double span, double gap,
                   int horizontal, const Rule& rule)
{
    NormalizeRange(layout, nFirstID, nLastID);
    const int nCount = CountRange(layout, nFirstID, nLastID);
    if (nCount == 0)
        return 0;
    const Distribution distribution = MakeDistribution(nCount, span, gap);

    RangeWalk walk(layout.GetParentWindow(), nFirstID, nLastID);
    int i = 0, n = 0;
    while (HWND hChild = walk.Next()) {
        RateSet rates;
        if (RatesFor(layout, rule, hChild, &rates)) {
            const double nearRate = NearRate(distribution, i);
            const double farRate = FarRate(distribution, i, span);
            if (horizontal) {
                rates.rateLeft = nearRate;
                rates.rateRight = farRate;
            } else {
                rates.rateTop = nearRate;
                rates.rateBottom = farRate;
            }
            if (layout.SetAnchor(hChild, &rates))
                ++n;
        }
        ++i;
    }
    return n;
}

}  // namespace

void CRateLayout::SetControlRule(int nID, const void* pRule, int nFlag)
{
    RuleToControl(*this, nID, UntypedRule(pRule, nFlag));
}

BOOL CRateLayout::SetControlRule(int nID, const char* pszRule)
{
    return RuleToControl(*this, nID, TextRule(pszRule)) > 0;
}

BOOL CRateLayout::SetControlRule(int nID, const RateSet& rates)
{
    return RuleToControl(*this, nID, RatesRule(&rates)) > 0;
}

BOOL CRateLayout::SetControlRule(HWND hCtrl, const char* pszRule)
{
    return RuleToWindow(*this, hCtrl, TextRule(pszRule));
}

BOOL CRateLayout::SetControlRule(HWND hCtrl, const RateSet& rates)
{
    return RuleToWindow(*this, hCtrl, RatesRule(&rates));
}

BOOL CRateLayout::SetWideWindowRule(HWND hCtrl, const wchar_t* pszRule)
{
    return RuleToWindow(*this, hCtrl, WideTextRule(pszRule));
}

void CRateLayout::SetRangeRule(int nFirstID, int nLastID, const void* pRule, int nFlag)
{
    RuleToRange(*this, nFirstID, nLastID, UntypedRule(pRule, nFlag));
}

BOOL CRateLayout::SetRangeRule(int nFirstID, int nLastID, const char* pszRule)
{
    return RuleToRange(*this, nFirstID, nLastID, TextRule(pszRule)) > 0;
}

BOOL CRateLayout::SetRangeRule(int nFirstID, int nLastID, const RateSet& rates)
{
    return RuleToRange(*this, nFirstID, nLastID, RatesRule(&rates)) > 0;
}

BOOL CRateLayout::DistributeRange(int nFirstID, int nLastID, double span, double gap,
                                  int horizontal, const char* pszExpr)
{
    return DistributeRule(*this, nFirstID, nLastID, span, gap, horizontal,
                          TextRule(pszExpr)) > 0;
}

BOOL CRateLayout::DistributeRange(int nFirstID, int nLastID, double span, double gap,
                                  int horizontal, const RateSet& rates)
{
    return DistributeRule(*this, nFirstID, nLastID, span, gap, horizontal,
                          RatesRule(&rates)) > 0;
}

BOOL CRateLayout::SetWideControlRule(int nID, const wchar_t* pszRule)
{
    return RuleToControl(*this, nID, WideTextRule(pszRule)) > 0;
}

BOOL CRateLayout::SetWideRangeRule(int nFirstID, int nLastID, const wchar_t* pszRule)
{
    return RuleToRange(*this, nFirstID, nLastID, WideTextRule(pszRule)) > 0;
}

BOOL CRateLayout::DistributeWideRange(int nFirstID, int nLastID, double span, double gap,
                                      int horizontal, const wchar_t* pszRule)
{
    return DistributeRule(*this, nFirstID, nLastID, span, gap, horizontal,
                          WideTextRule(pszRule)) > 0;
}

// Puts the ends in z-order; 0 stands for the first or the last child.
void NormalizeRange(const CRateLayout& layout, int& nFirstID, int& nLastID)
{
    const HWND hParent = layout.GetParentWindow();
    if (nFirstID == 0)
        nFirstID = IdOf(FirstRuleChild(hParent));

    bool bFirstMet = false;
    for (HWND h = FirstRuleChild(hParent); h && !bFirstMet; h = NextRuleChild(h)) {
        const int nID = GetDlgCtrlID(h);
        if (nID == nFirstID)
            bFirstMet = true;
        if (nID == nLastID) {
            std::swap(nFirstID, nLastID);
            return;
        }
    }
    if (nLastID == 0)
        nLastID = IdOf(LastRuleChild(hParent));
}

int CountRange(const CRateLayout& layout, int nFirstID, int nLastID)
{
    NormalizeRange(layout, nFirstID, nLastID);
    RangeWalk walk(layout.GetParentWindow(), nFirstID, nLastID);
    int n = 0;
    while (walk.Next())
        ++n;
    return n;
}
