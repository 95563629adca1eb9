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

std::string Utf8(const wchar_t* pszText)
{
    const int nBytes = WideCharToMultiByte(CP_UTF8, 0, pszText, -1, NULL, 0, NULL, NULL);
    if (nBytes <= 1)
        return std::string();
    std::string text(static_cast<size_t>(nBytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, pszText, -1, &text[0], nBytes, NULL, NULL);
    text.resize(static_cast<size_t>(nBytes - 1));
    return text;
}

// Resource records are UTF-8; the box shows them as written.
std::wstring FromUtf8(const std::string& text)
{
    const int nChars = MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, NULL, 0);
    if (nChars <= 1)
        return std::wstring();
    std::wstring wide(static_cast<size_t>(nChars), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, &wide[0], nChars);
    wide.resize(static_cast<size_t>(nChars - 1));
    return wide;
}

}  // namespace

void CRateLayout::SetRuleWarningHandler(RuleWarningHandler pfnHandler, void* pContext)
{
    m_pfnRuleWarning = pfnHandler;
    m_pRuleWarningContext = pContext;
}

RuleWarningHandler CRateLayout::GetRuleWarningHandler(void** ppContext) const
{
    if (ppContext)
        *ppContext = m_pRuleWarningContext;
    return m_pfnRuleWarning;
}

void CRateLayout::WarnRule(int nControlID, const char* pszRule, const char* pszWhat) const
{
    const std::string rule = pszRule ? pszRule : "";
    const std::string what = pszWhat ? pszWhat : "";
    if (m_pfnRuleWarning)
        m_pfnRuleWarning(m_pRuleWarningContext, nControlID, rule.c_str(), what.c_str());
    else
        AfxMessageBoxW(FromUtf8(rule + ": " + what).c_str(), MB_ICONWARNING, 0);
}

void CRateLayout::WarnUnknownKeyword(HWND hCtrl, const char* pszRule, const char* pszKeyword) const
{
    if (!m_pfnRuleWarning) {
        AfxMessageBox(UnknownKeywordMessage(pszKeyword), MB_ICONWARNING, 0);
        return;
    }
    const int nControlID = hCtrl && IsWindow(hCtrl) ? GetDlgCtrlID(hCtrl) : 0;
    m_pfnRuleWarning(m_pRuleWarningContext, nControlID, pszRule ? pszRule : "", pszKeyword);
}

// The box is the framework's, in UTF-16 so that the keyword shows as written;
// a handler gets both texts in UTF-8.
void CRateLayout::WarnUnknownWideKeyword(HWND hCtrl, const wchar_t* pszRule,
                                         const std::wstring& keyword) const
{
    if (!m_pfnRuleWarning) {
        AfxMessageBoxW(UnknownKeywordMessageW(keyword.c_str()).c_str(), MB_ICONWARNING, 0);
        return;
    }
    WarnUnknownKeyword(hCtrl, Utf8(pszRule ? pszRule : L"").c_str(), Utf8(keyword.c_str()).c_str());
}

// Terms are applied left to right, each as soon as it is read; the first
// unrecognised one ends the parse, and what the terms before it wrote stays.
BOOL CRateLayout::ParseExpression(const char* pszExpr, HWND hCtrl, RateSet* pRates) const
{
    RECT rcReference;
    const RECT* pReference = ScaleReference(*this, hCtrl, &rcReference);
    CString unknown;
    if (ParseRule(pszExpr, pReference, m_rcInitial, pRates, &unknown))
        return TRUE;
    WarnUnknownKeyword(hCtrl, pszExpr, unknown);
    return FALSE;
}

BOOL CRateLayout::ParseWideExpression(const wchar_t* pszExpr, HWND hCtrl, RateSet* pRates) const
{
    RECT rcReference;
    const RECT* pReference = ScaleReference(*this, hCtrl, &rcReference);
    std::wstring unknown;
    if (ParseRule(pszExpr, pReference, m_rcInitial, pRates, &unknown))
        return TRUE;
    WarnUnknownWideKeyword(hCtrl, pszExpr, unknown);
    return FALSE;
}

BOOL CRateLayout::ApplyTerm(const char* pszTerm, HWND hCtrl, RateSet* pRates) const
{
    CString keyword;
    double k;
    SplitTerm(pszTerm, keyword, k);

    const KeywordMeaning meaning = LookupKeyword(keyword);
    if (meaning.action == TERM_UNKNOWN) {
        // A term given on its own is the whole rule its caller has.
        WarnUnknownKeyword(hCtrl, pszTerm, keyword);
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
