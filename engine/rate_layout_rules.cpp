// Rule operations: a rule for one control, for every control, for a range
// of controls in z-order, or spread evenly over such a range.
//
// Controls are named by id. Children whose id is 0 (the size grip among
// them) never take a rule by id: handing 0 on would mean "every control"
// again, without end. An id, or a range start, that names no child is a
// request for nothing.
#include "engine/rate_layout.h"

#include <utility>

#include "engine/distribution.h"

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
// child with the first id down to the first child with the last id, or to
// the bottom child when no child has it.
class RangeWalk {
public:
    RangeWalk(HWND hParent, int nFirstID, int nLastID)
        : m_hNext(hParent && nFirstID ? GetDlgItem(hParent, nFirstID) : NULL),
          m_hLast(hParent && nLastID ? GetDlgItem(hParent, nLastID) : NULL)
    {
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

}  // namespace

void CRateLayout::SetControlRule(int nID, const void* pRule, int nFlag)
{
    if (nID == 0) {
        for (HWND h = FirstRuleChild(m_hWnd); h; h = NextRuleChild(h))
            if (h != m_hGrip)
                SetControlRule(GetDlgCtrlID(h), pRule, nFlag);
        return;
    }

    HWND hCtrl = m_hWnd ? GetDlgItem(m_hWnd, nID) : NULL;
    if (!hCtrl)
        return;
    if (nFlag == 1) {
        if (pRule)
            SetAnchor(hCtrl, static_cast<const RateSet*>(pRule));
        return;
    }
    // Anchored even when the parse stops at a bad keyword: the terms before
    // it have their effect, every other rate is 0.0.
    RateSet rates = { 0.0, 0.0, 0.0, 0.0 };
    ParseExpression(static_cast<const char*>(pRule), hCtrl, &rates);
    SetAnchor(hCtrl, &rates);
}

void CRateLayout::SetRangeRule(int nFirstID, int nLastID, const void* pRule, int nFlag)
{
    NormalizeRange(nFirstID, nLastID);
    RangeWalk walk(m_hWnd, nFirstID, nLastID);
    while (HWND hChild = walk.Next())
        SetControlRule(GetDlgCtrlID(hChild), pRule, nFlag);
}

void CRateLayout::DistributeRange(int nFirstID, int nLastID, double span, double gap,
                                  int horizontal, const char* pszExpr)
{
    NormalizeRange(nFirstID, nLastID);
    const int n = CountRange(nFirstID, nLastID);
    if (n == 0)
        return;
    const Distribution distribution = MakeDistribution(n, span, gap);

    RangeWalk walk(m_hWnd, nFirstID, nLastID);
    int i = 0;
    while (HWND hChild = walk.Next()) {
        RateSet rates = { 0.0, 0.0, 0.0, 0.0 };
        ParseExpression(pszExpr, hChild, &rates);
        const double nearRate = NearRate(distribution, i);
        const double farRate = FarRate(distribution, i, span);
        if (horizontal) {
            rates.rateLeft = nearRate;
            rates.rateRight = farRate;
        } else {
            rates.rateTop = nearRate;
            rates.rateBottom = farRate;
        }
        SetAnchor(hChild, &rates);
        ++i;
    }
}

// Puts the ends in z-order; 0 stands for the first or the last child.
void CRateLayout::NormalizeRange(int& nFirstID, int& nLastID) const
{
    if (nFirstID == 0)
        nFirstID = IdOf(FirstRuleChild(m_hWnd));

    bool bFirstMet = false;
    for (HWND h = FirstRuleChild(m_hWnd); h && !bFirstMet; h = NextRuleChild(h)) {
        const int nID = GetDlgCtrlID(h);
        if (nID == nFirstID)
            bFirstMet = true;
        if (nID == nLastID) {
            std::swap(nFirstID, nLastID);
            return;
        }
    }
    if (nLastID == 0)
        nLastID = IdOf(LastRuleChild(m_hWnd));
}

int CRateLayout::CountRange(int nFirstID, int nLastID) const
{
    NormalizeRange(nFirstID, nLastID);
    RangeWalk walk(m_hWnd, nFirstID, nLastID);
    int n = 0;
    while (walk.Next())
        ++n;
    return n;
}
