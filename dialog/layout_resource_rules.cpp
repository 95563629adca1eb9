/*
 * Applies the layout resource that goes with a dialog template to a CRateLayout. The
 * TENSILO_LAYOUT type is looked for first, and the dialog editor's type only when that one is
 * absent. Records of the first type become rules by control id, with their warnings routed through
 * a temporary handler that adds the record number, and may yield a minimum size for the caller.
 * Items of the second become anchors, matched to the parent's children by position, so the parent
 * and its controls must exist beforehand.
 */
#include "dialog/layout_resource_rules.h"

#include <string>

#include "engine/expression_terms.h"
#include "engine/layout_resource.h"

namespace {

// "TENSILO_LAYOUT record N: LINE", the rule text of a record's warnings.
std::string RecordRule(int nRecord, const std::string& text)
{
    return std::string(TENSILO_LAYOUT_TYPE) + " record " + std::to_string(nRecord) + ": " + text;
}

// While a record is applied, the engine's warnings about its rule pass
// through here to gain the record's number, and go on to the program's
// handler or the warning box.
class RecordWarnings {
public:
    // Saves the present handler and its context before putting Forward in their place; the layout
    // holds a pointer to this object until the destructor restores them, which also covers the
    // early return in ApplyRecord.
    RecordWarnings(CRateLayout& layout, const LayoutRecord& record)
        : m_layout(layout), m_rule(RecordRule(record.nRecord, record.text))
    {
        m_pfnHandler = layout.GetRuleWarningHandler(&m_pContext);
        layout.SetRuleWarningHandler(&RecordWarnings::Forward, this);
    }
    ~RecordWarnings() { m_layout.SetRuleWarningHandler(m_pfnHandler, m_pContext); }
    RecordWarnings(const RecordWarnings&) = delete;
    RecordWarnings& operator=(const RecordWarnings&) = delete;

    // A fault of the record itself.
    void Warn(int nControlID, const std::string& what) { Deliver(nControlID, what.c_str()); }

private:
    // The engine's own rule text is dropped in favour of m_rule, which carries the record number.
    // A program's handler gets the bare keyword, while without one the keyword is first made into
    // a whole message.
    static void Forward(void* pContext, int nControlID, const char*, const char* pszKeyword)
    {
        RecordWarnings* pThis = static_cast<RecordWarnings*>(pContext);
        if (pThis->m_pfnHandler)
            pThis->Deliver(nControlID, pszKeyword);
        else
            pThis->Deliver(nControlID, UnknownKeywordText(pszKeyword).c_str());
    }

    // The box's words for an unknown keyword (in the code page, as the
    // engine hands a char rule's keyword on), in UTF-8 as a record's text.
    static std::string UnknownKeywordText(const char* pszKeyword)
    {
        // Both buffers start zeroed and the conversions are told one element less than there is,
        // so the text stays terminated even when it does not fit.
        wchar_t szKeyword[256] = {};
        MultiByteToWideChar(CP_ACP, 0, pszKeyword, -1, szKeyword, 255);
        const std::wstring message = UnknownKeywordMessage(szKeyword);
        char szText[1024] = {};
        WideCharToMultiByte(CP_UTF8, 0, message.c_str(), -1, szText, 1023, NULL, NULL);
        return szText;
    }

    // The engine's own way to the program's handler or the box.
    void Deliver(int nControlID, const char* pszWhat)
    {
        // The saved handler is put back for the length of the call, so that WarnRule reaches the
        // program or the box instead of coming round to Forward again.
        m_layout.SetRuleWarningHandler(m_pfnHandler, m_pContext);
        m_layout.WarnRule(nControlID, m_rule.c_str(), pszWhat);
        m_layout.SetRuleWarningHandler(&RecordWarnings::Forward, this);
    }

    CRateLayout& m_layout;
    std::string m_rule;
    RuleWarningHandler m_pfnHandler;
    void* m_pContext;
};

void WarnFault(CRateLayout& layout, const LayoutFault& fault)
{
    layout.WarnRule(fault.nFirstID, RecordRule(fault.nRecord, fault.text).c_str(), fault.why.c_str());
}

// An id of 0 passes without a lookup.
bool NamesControl(const CRateLayout& layout, int nID)
{
    return nID == 0 || GetDlgItem(layout.GetParentWindow(), nID) != NULL;
}

void ApplyRecord(CRateLayout& layout, const LayoutRecord& record, LayoutMinimum& minimum)
{
    const LayoutLine& line = record.line;
    // Needs no control and sets no rule, so it is done before the handler is exchanged. A later
    // minimum line replaces an earlier one.
    if (line.kind == LINE_MINIMUM) {
        minimum.bSet = true;
        minimum.bTemplate = line.bMinTemplate;
        minimum.size.cx = line.cx;
        minimum.size.cy = line.cy;
        return;
    }
    RecordWarnings warnings(layout, record);
    // Both ends are checked before anything is set, so a record is applied whole or not at all:
    // for 1001 to 1005 with 1005 missing, it warns about 1005 and leaves 1001 as it was. Ids
    // between the ends are not checked here.
    for (int nID : { record.nFirstID, record.nLastID })
        if (!NamesControl(layout, nID)) {
            warnings.Warn(nID, std::to_string(nID) + " names no control");
            return;
        }
    const int nFirst = record.nFirstID, nLast = record.nLastID;
    const char* pszText = line.rule.text.c_str();
    if (line.kind == LINE_EVEN)
        layout.DistributeRange(nFirst, nLast, line.span, line.gap, line.bHorizontal ? 1 : 0, pszText);
    else if (nFirst == nLast && line.rule.bRates)
        layout.SetControlRule(nFirst, line.rule.rates);
    else if (nFirst == nLast)
        layout.SetControlRule(nFirst, pszText);
    else if (line.rule.bRates)
        layout.SetRangeRule(nFirst, nLast, line.rule.rates);
    else
        layout.SetRangeRule(nFirst, nLast, pszText);
}

// The resource types named in the template name's character set.
HRSRC FindLayoutResource(HINSTANCE hInstance, LPCSTR pszName, LPCSTR pszType)
{
    return FindResourceA(hInstance, pszName, pszType);
}

// FindResourceW wants the type wide as well, so it is copied character by character, at most 31 of
// them plus the terminator.
HRSRC FindLayoutResource(HINSTANCE hInstance, LPCWSTR pszName, LPCSTR pszType)
{
    wchar_t szType[32];
    int n = 0;
    for (; pszType[n] && n < 31; ++n)
        szType[n] = static_cast<wchar_t>(pszType[n]);     // the type names are ASCII
    szType[n] = L'\0';
    return FindResourceW(hInstance, pszName, szType);
}

// The type of the name picks the FindLayoutResource overload. nBytes is 0 whenever the result is
// null.
template <class Char>
const BYTE* FindResourceBytes(HINSTANCE hInstance, const Char* pszName, LPCSTR pszType,
                              size_t& nBytes)
{
    HRSRC hRes = FindLayoutResource(hInstance, pszName, pszType);
    HGLOBAL hData = hRes ? LoadResource(hInstance, hRes) : NULL;
    const BYTE* pData = hData ? static_cast<const BYTE*>(LockResource(hData)) : NULL;
    nBytes = pData ? SizeofResource(hInstance, hRes) : 0;
    return pData;
}

}  // namespace

LayoutMinimum ApplyTensiloLayout(CRateLayout& layout, const BYTE* pData, size_t nBytes)
{
    TensiloLayout records;
    ReadTensiloLayout(pData, nBytes, records);
    LayoutMinimum minimum = { false, false, { 0, 0 } };
    // Faults and records in the order of the resource, so that the warnings
    // come in the order of the lines.
    size_t nFault = 0;
    // Merges two lists that must both ascend by record number. With records 1, 3, 4 and faults at
    // 2 and 5, record 1 is applied, fault 2 is reported before record 3, and fault 5 is left to
    // the loop after this one.
    for (const LayoutRecord& record : records.records) {
        for (; nFault < records.faults.size() && records.faults[nFault].nRecord < record.nRecord; ++nFault)
            WarnFault(layout, records.faults[nFault]);
        ApplyRecord(layout, record, minimum);
    }
    for (; nFault < records.faults.size(); ++nFault)
        WarnFault(layout, records.faults[nFault]);
    return minimum;
}

// Children in z-order take the items in turn; the engine's size grip is
// none of the template's.
void ApplyDialogLayout(CRateLayout& layout, const BYTE* pData, size_t nBytes)
{
    DialogLayout items;
    ReadDialogLayout(pData, nBytes, items);
    // A refused resource sets no anchor at all, unlike a cut one, whose readable items are applied
    // before the warning at the end.
    if (items.bRefused) {
        layout.WarnRule(0, DIALOG_LAYOUT_TYPE, items.why.c_str());
        return;
    }
    HWND hParent = layout.GetParentWindow();
    HWND hChild = hParent ? GetWindow(hParent, GW_CHILD) : NULL;
    for (const DialogLayoutItem& item : items.items) {
        if (hChild && hChild == layout.GetSizeGrip())
            hChild = GetWindow(hChild, GW_HWNDNEXT);
        // Items beyond the last child are dropped without a warning.
        if (!hChild)
            break;
        // An item that does not move still uses up its child; otherwise every later item would
        // land on the wrong control.
        if (item.bMoves)
            layout.SetAnchor(hChild, &item.rates);
        hChild = GetWindow(hChild, GW_HWNDNEXT);
    }
    if (items.bCut)
        layout.WarnRule(0, DIALOG_LAYOUT_TYPE, items.why.c_str());
}

namespace {

template <class Char>
LayoutResourceResult ApplyLayoutResourceOf(CRateLayout& layout, HINSTANCE hInstance,
                                           const Char* pszTemplate)
{
    LayoutResourceResult result = { LAYOUT_RESOURCE_NONE, { false, false, { 0, 0 } } };
    if (!pszTemplate || !layout.GetParentWindow())
        return result;
    size_t nBytes = 0;
    // pData stays in scope in the else branch, which reuses it for the second lookup. Once the
    // first type is found it settles the kind, even if every line in it is faulty.
    if (const BYTE* pData = FindResourceBytes(hInstance, pszTemplate, TENSILO_LAYOUT_TYPE, nBytes)) {
        result.kind = LAYOUT_RESOURCE_TENSILO;
        result.minimum = ApplyTensiloLayout(layout, pData, nBytes);
    } else if ((pData = FindResourceBytes(hInstance, pszTemplate, DIALOG_LAYOUT_TYPE, nBytes))) {
        result.kind = LAYOUT_RESOURCE_DIALOG_EDITOR;
        ApplyDialogLayout(layout, pData, nBytes);
    }
    return result;
}

}  // namespace

LayoutResourceResult ApplyLayoutResource(CRateLayout& layout, HINSTANCE hInstance,
                                         LPCSTR pszTemplate)
{
    return ApplyLayoutResourceOf(layout, hInstance, pszTemplate);
}

LayoutResourceResult ApplyLayoutResource(CRateLayout& layout, HINSTANCE hInstance,
                                         LPCWSTR pszTemplate)
{
    return ApplyLayoutResourceOf(layout, hInstance, pszTemplate);
}
