// Rate expressions: the text form of a control's rule, read by
// engine/rule_parse.h through expression_terms.h.
#include "engine/rate_layout.h"

#include "engine/expression_terms.h"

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

std::wstring Widened(UINT codePage, const char* pszText)
{
    const int nUnits = MultiByteToWideChar(codePage, 0, pszText, -1, NULL, 0);
    if (nUnits <= 1)
        return std::wstring();
    std::wstring text(static_cast<size_t>(nUnits), L'\0');
    MultiByteToWideChar(codePage, 0, pszText, -1, &text[0], nUnits);
    text.resize(static_cast<size_t>(nUnits - 1));
    return text;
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

// The program's name for the box's title, as the module file names it.
std::wstring ProgramName()
{
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(NULL, path, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return std::wstring();
    std::wstring name(path, n);
    const size_t slash = name.find_last_of(L"\\/:");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    const size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos && dot > 0)
        name.erase(dot);
    return name;
}

// The warning box, in UTF-16 so that a keyword shows as written.
void ShowWarning(const std::wstring& text)
{
    const std::wstring title = ProgramName();
    MessageBoxW(GetActiveWindow(), text.c_str(), title.empty() ? NULL : title.c_str(),
                MB_OK | MB_ICONWARNING);
}

void ShowUnknownKeyword(const std::wstring& keyword)
{
    ShowWarning(UnknownKeywordMessage(keyword.c_str()));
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
        ShowWarning(Widened(CP_UTF8, (rule + ": " + what).c_str()));   // records are UTF-8
}

// A char rule's texts are in the code page, and reach a handler so.
void CRateLayout::WarnUnknownKeyword(HWND hCtrl, const char* pszRule, const char* pszKeyword) const
{
    if (!m_pfnRuleWarning) {
        ShowUnknownKeyword(Widened(CP_ACP, pszKeyword ? pszKeyword : ""));
        return;
    }
    const int nControlID = hCtrl && IsWindow(hCtrl) ? GetDlgCtrlID(hCtrl) : 0;
    m_pfnRuleWarning(m_pRuleWarningContext, nControlID, pszRule ? pszRule : "",
                     pszKeyword ? pszKeyword : "");
}

// A handler gets a wide rule's texts in UTF-8.
void CRateLayout::WarnUnknownWideKeyword(HWND hCtrl, const wchar_t* pszRule,
                                         const std::wstring& keyword) const
{
    if (!m_pfnRuleWarning) {
        ShowUnknownKeyword(keyword);
        return;
    }
    WarnUnknownKeyword(hCtrl, Utf8(pszRule ? pszRule : L"").c_str(), Utf8(keyword.c_str()).c_str());
}

namespace {

// Terms are applied left to right, each as soon as it is read; the first
// unrecognised one ends the parse, and what the terms before it wrote stays.
// read(reference, unknown) parses; warn(unknown) tells of its keyword.
template <class String, class Read, class Warn>
BOOL ReadAndWarn(const CRateLayout& layout, HWND hCtrl, Read read, Warn warn)
{
    RECT rcReference;
    const RECT* pReference = ScaleReference(layout, hCtrl, &rcReference);
    String unknown;
    if (read(pReference, &unknown))
        return TRUE;
    warn(unknown);
    return FALSE;
}

}  // namespace

BOOL CRateLayout::ParseExpression(const char* pszExpr, HWND hCtrl, RateSet* pRates) const
{
    return ReadAndWarn<std::string>(
        *this, hCtrl,
        [&](const RECT* pReference, std::string* pUnknown) {
            return ParseRule(pszExpr, pReference, m_rcInitial, pRates, pUnknown);
        },
        [&](const std::string& unknown) { WarnUnknownKeyword(hCtrl, pszExpr, unknown.c_str()); });
}

BOOL CRateLayout::ParseWideExpression(const wchar_t* pszExpr, HWND hCtrl, RateSet* pRates) const
{
    return ReadAndWarn<std::wstring>(
        *this, hCtrl,
        [&](const RECT* pReference, std::wstring* pUnknown) {
            return ParseRule(pszExpr, pReference, m_rcInitial, pRates, pUnknown);
        },
        [&](const std::wstring& unknown) { WarnUnknownWideKeyword(hCtrl, pszExpr, unknown); });
}

BOOL ApplyTerm(const CRateLayout& layout, const char* pszTerm, HWND hCtrl, RateSet* pRates)
{
    return ReadAndWarn<std::string>(
        layout, hCtrl,
        [&](const RECT* pReference, std::string* pUnknown) {
            return ParseTerm(pszTerm, pReference, layout.GetInitialClientRect(), pRates, pUnknown);
        },
        [&](const std::string& unknown) {
            layout.WarnUnknownKeyword(hCtrl, pszTerm, unknown.c_str());
        });
}
