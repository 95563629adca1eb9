// Rate expressions: the text form of a control's rule. The grammar and the
// keyword table are stated in expression_terms.h.
#include "engine/rate_layout.h"

#include "engine/expression_terms.h"
#include "platform/app.h"

// Terms are applied left to right, each as soon as it is read; the first
// unrecognised one ends the parse, and what the terms before it wrote stays.
BOOL CRateLayout::ParseExpression(const char* pszExpr, HWND hCtrl, RateSet* pRates) const
{
    TermReader reader(pszExpr);
    CString term;
    while (reader.Next(term))
        if (!ApplyTerm(term, hCtrl, pRates))
            return FALSE;
    return TRUE;
}

BOOL CRateLayout::ApplyTerm(const char* pszTerm, HWND hCtrl, RateSet* pRates) const
{
    CString keyword;
    double k;
    SplitTerm(pszTerm, keyword, k);

    const KeywordMeaning meaning = LookupKeyword(keyword);
    if (meaning.action == TERM_UNKNOWN) {
        AfxMessageBox(UnknownKeywordMessage(keyword), MB_ICONWARNING, 0);
        return FALSE;
    }

    // Scaling is measured from where the control was first anchored; a
    // control that is not anchored yet is measured where it is now. A handle
    // whose rectangle can't be read, or an engine without a parent, leaves
    // the rates alone.
    RECT rcReference;
    const RECT* pReference = NULL;
    if (meaning.action == TERM_SCALE && hCtrl && m_hWnd) {
        if (const ControlAnchor* pAnchor = FindAnchor(hCtrl)) {
            rcReference = pAnchor->rcInitial;
            pReference = &rcReference;
        } else if (GetChildRect(m_hWnd, hCtrl, &rcReference)) {
            pReference = &rcReference;
        }
    }
    WriteTermRates(meaning, k, pReference, m_rcInitial, pRates);
    return TRUE;
}

void CRateLayout::SplitTerm(const char* pszTerm, CString& keyword, double& factor)
{
    SplitKeywordAndFactor(pszTerm, keyword, factor);
}
