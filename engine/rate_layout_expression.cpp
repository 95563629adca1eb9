// Rate expressions: the text form of a control's rule. The grammar and the
// keyword table are stated in expression_terms.h.
#include "engine/rate_layout.h"

#include "engine/expression_terms.h"
#include "engine/wide_rule_text.h"
#include "platform/app.h"

namespace {

// Scaling is measured from where the control was first anchored; a control
// that is not anchored yet is measured where it is now. A handle whose
// rectangle can't be read, or an engine without a parent, has none, and
// scaling terms then leave the rates alone.
const RECT* ScaleReference(const CRateLayout& layout, HWND hCtrl, RECT* pRect)
{
    if (!hCtrl || !layout.GetParentWindow())
        return NULL;
    if (const ControlAnchor* pAnchor = layout.FindAnchor(hCtrl)) {
        *pRect = pAnchor->rcInitial;
        return pRect;
    }
    return CRateLayout::GetChildRect(layout.GetParentWindow(), hCtrl, pRect) ? pRect : NULL;
}

void WarnUnknownKeyword(const char* pszKeyword)
{
    AfxMessageBox(UnknownKeywordMessage(pszKeyword), MB_ICONWARNING, 0);
}

// As the framework's box, in UTF-16 so that the keyword shows as written.
void WarnUnknownKeyword(const std::wstring& keyword)
{
    AfxMessageBoxW(UnknownKeywordMessageW(keyword.c_str()).c_str(), MB_ICONWARNING, 0);
}

}  // namespace

// Terms are applied left to right, each as soon as it is read; the first
// unrecognised one ends the parse, and what the terms before it wrote stays.
BOOL CRateLayout::ParseExpression(const char* pszExpr, HWND hCtrl, RateSet* pRates) const
{
    RECT rcReference;
    const RECT* pReference = ScaleReference(*this, hCtrl, &rcReference);
    CString unknown;
    if (ParseRule(pszExpr, pReference, m_rcInitial, pRates, &unknown))
        return TRUE;
    WarnUnknownKeyword(unknown);
    return FALSE;
}

BOOL CRateLayout::ParseWideExpression(const wchar_t* pszExpr, HWND hCtrl, RateSet* pRates) const
{
    RECT rcReference;
    const RECT* pReference = ScaleReference(*this, hCtrl, &rcReference);
    std::wstring unknown;
    if (ParseRule(pszExpr, pReference, m_rcInitial, pRates, &unknown))
        return TRUE;
    WarnUnknownKeyword(unknown);
    return FALSE;
}

BOOL CRateLayout::ApplyTerm(const char* pszTerm, HWND hCtrl, RateSet* pRates) const
{
    CString keyword;
    double k;
    SplitTerm(pszTerm, keyword, k);

    const KeywordMeaning meaning = LookupKeyword(keyword);
    if (meaning.action == TERM_UNKNOWN) {
        WarnUnknownKeyword(keyword);
        return FALSE;
    }
    RECT rcReference;
    const RECT* pReference =
        meaning.action == TERM_SCALE ? ScaleReference(*this, hCtrl, &rcReference) : NULL;
    WriteTermRates(meaning, k, pReference, m_rcInitial, pRates);
    return TRUE;
}

void CRateLayout::SplitTerm(const char* pszTerm, std::string& keyword, double& factor)
{
    CString text;
    SplitKeywordAndFactor(pszTerm, text, factor);
    keyword.assign(text.GetString(), static_cast<size_t>(text.GetLength()));
}
