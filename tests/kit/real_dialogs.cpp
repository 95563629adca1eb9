/*
 * Describes a set of test dialogs as data and brings them into a used state. Each RealDialog joins
 * a template id to a table of rules, and each rule gives four rates to a run of controls named by
 * its first and last id. ApplyRuleTable hands such a table to a layout, while FillRealDialog puts
 * contents into whichever known controls a dialog has. Both work on an existing layout or window
 * and keep no state of their own, so the tables can be shared between tests.
 */
#include "kit/real_dialogs.h"

#include <commctrl.h>

#include "engine/rate_layout.h"

namespace {

// Rates: left, right, top, bottom.
const RealDialogRule kAllControlsRules[] = {
    { IDC_AC_NAME_LABEL, IDC_AC_NAME_LABEL, 0, 0, 0, 0 },
    { IDC_AC_NAME, IDC_AC_NAME, 0, 0.5, 0, 0 },
    { IDC_AC_COUNT, IDC_AC_COUNT_SPIN, 0.5, 0.5, 0, 0 },
    { IDC_AC_DATE, IDC_AC_DATE, 0.5, 1, 0, 0 },
    { IDC_AC_SIMPLE, IDC_AC_SIMPLE, 0, 0.25, 0, 0.5 },
    { IDC_AC_DROPDOWN, IDC_AC_DROPDOWN, 0.25, 0.5, 0, 0 },
    { IDC_AC_DROPLIST, IDC_AC_DROPLIST, 0.5, 0.75, 0, 0 },
    { IDC_AC_LIST, IDC_AC_LIST, 0.75, 1, 0, 0.5 },
    { IDC_AC_COMBO_GROUP, IDC_AC_COMBO_GROUP, 0, 0.5, 0.5, 0.5 },
    { IDC_AC_INNER_SIMPLE, IDC_AC_INNER_SIMPLE, 0, 0.15, 0.5, 0.5 },
    { IDC_AC_INNER_DROPDOWN, IDC_AC_INNER_DROPDOWN, 0.15, 0.35, 0.5, 0.5 },
    { IDC_AC_INNER_DROPLIST, IDC_AC_INNER_DROPLIST, 0.35, 0.5, 0.5, 0.5 },
    { IDC_AC_OUTER_GROUP, IDC_AC_OUTER_GROUP, 0.5, 1, 0.5, 0.5 },
    { IDC_AC_INNER_GROUP, IDC_AC_INNER_GROUP, 0.5, 0.75, 0.5, 0.5 },
    { IDC_AC_CHECK, IDC_AC_RADIO, 0.5, 0.5, 0.5, 0.5 },
    { IDC_AC_ICON, IDC_AC_BITMAP, 1, 1, 0.5, 0.5 },
    { IDC_AC_TREE, IDC_AC_TREE, 0, 0.3, 0.5, 1 },
    { IDC_AC_TABS, IDC_AC_TABS, 0.3, 0.65, 0.5, 1 },
    { IDC_AC_PROGRESS, IDC_AC_LINE, 0.65, 1, 0.5, 0.5 },
    { IDC_AC_MULTILINE, IDC_AC_MULTILINE, 0.65, 1, 0.5, 1 },
    { IDOK, IDCANCEL, 1, 1, 1, 1 },
};

// Some controls have no row of their own because a run covers them: the match-case box lies
// between IDC_FR_WHOLE_WORD and IDC_FR_WRAP, and the up button between IDC_FR_DIRECTION and
// IDC_FR_DOWN. A new id placed inside such a run takes its rates too.
const RealDialogRule kFindReplaceRules[] = {
    { IDC_FR_FIND_LABEL, IDC_FR_FIND_LABEL, 0, 0, 0, 0 },
    { IDC_FR_FIND, IDC_FR_FIND, 0, 1, 0, 0 },
    { IDC_FR_REPLACE_LABEL, IDC_FR_REPLACE_LABEL, 0, 0, 0, 0 },
    { IDC_FR_REPLACE, IDC_FR_REPLACE, 0, 1, 0, 0 },
    { IDC_FR_WHOLE_WORD, IDC_FR_WRAP, 0, 0, 0, 0 },
    { IDC_FR_DIRECTION, IDC_FR_DOWN, 1, 1, 0, 0 },
    { IDC_FR_FIND_NEXT, IDCANCEL, 1, 1, 0, 0 },
    { IDC_FR_STATUS, IDC_FR_STATUS, 0, 1, 1, 1 },
};

// Controls inside a group box take rates from within the group's own span. The header group runs
// from 0 to 0.5 vertically, so its row has (0 + 0.5) / 2 = 0.25; the footer group runs from 0.5 to
// 1, so its row has 0.75. Change a group's rates and those of its contents must follow.
const RealDialogRule kPageSetupRules[] = {
    { IDC_PS_PAPER, IDC_PS_PAPER, 0, 0.5, 0, 0 },
    { IDC_PS_SIZE_LABEL, IDC_PS_SIZE_LABEL, 0, 0, 0, 0 },
    { IDC_PS_SIZE, IDC_PS_SIZE, 0, 0.5, 0, 0 },
    { IDC_PS_SOURCE_LABEL, IDC_PS_SOURCE_LABEL, 0, 0, 0, 0 },
    { IDC_PS_SOURCE, IDC_PS_SOURCE, 0, 0.5, 0, 0 },
    { IDC_PS_ORIENTATION, IDC_PS_LANDSCAPE, 0, 0, 0, 0 },
    { IDC_PS_MARGINS, IDC_PS_MARGINS, 0, 0.5, 0, 0 },
    { IDC_PS_LEFT_LABEL, IDC_PS_LEFT, 0, 0, 0, 0 },
    { IDC_PS_RIGHT_LABEL, IDC_PS_RIGHT, 0.5, 0.5, 0, 0 },
    { IDC_PS_TOP_LABEL, IDC_PS_TOP, 0, 0, 0, 0 },
    { IDC_PS_BOTTOM_LABEL, IDC_PS_BOTTOM, 0.5, 0.5, 0, 0 },
    { IDC_PS_HEADER_FOOTER, IDC_PS_HEADER_FOOTER, 0, 0.5, 0, 1 },
    { IDC_PS_HEADER_GROUP, IDC_PS_HEADER_GROUP, 0, 0.5, 0, 0.5 },
    // Each row stays in the middle of its group box.
    { IDC_PS_HEADER, IDC_PS_HEADER, 0, 0.5, 0.25, 0.25 },
    { IDC_PS_HEADER_FIRST, IDC_PS_HEADER_FIRST, 0.5, 0.5, 0.25, 0.25 },
    { IDC_PS_FOOTER_GROUP, IDC_PS_FOOTER_GROUP, 0, 0.5, 0.5, 1 },
    { IDC_PS_FOOTER, IDC_PS_FOOTER, 0, 0.5, 0.75, 0.75 },
    { IDC_PS_FOOTER_FIRST, IDC_PS_FOOTER_FIRST, 0.5, 0.5, 0.75, 0.75 },
    { IDC_PS_PREVIEW, IDC_PS_PAGE, 0.5, 1, 0, 1 },
    { IDC_PS_SCALE_GROUP, IDC_PS_SCALE, 0.5, 1, 1, 1 },
    { IDC_PS_SCALE_TEXT, IDC_PS_SCALE_TEXT, 0.75, 0.75, 1, 1 },
    { IDC_PS_LINE, IDC_PS_LINE, 0, 1, 1, 1 },
    { IDC_PS_PRINTER, IDC_PS_PRINTER, 0, 0, 1, 1 },
    { IDOK, IDCANCEL, 1, 1, 1, 1 },
};

// SX, X, SXY, the check boxes spread evenly (span 0, gap 1) and following
// the bottom, XY.
const RealDialogRule kSearchRules[] = {
    { IDC_SD_QUERY, IDC_SD_QUERY, 0, 1, 0, 0 },
    { IDC_SD_FIND, IDC_SD_FIND, 1, 1, 0, 0 },
    { IDC_SD_RESULTS, IDC_SD_RESULTS, 0, 1, 0, 1 },
    { IDC_SD_MATCH_CASE, IDC_SD_MATCH_CASE, 0.25, 0.25, 1, 1 },
    { IDC_SD_WHOLE_WORDS, IDC_SD_WHOLE_WORDS, 0.5, 0.5, 1, 1 },
    { IDC_SD_WRAP_AROUND, IDC_SD_WRAP_AROUND, 0.75, 0.75, 1, 1 },
    { IDOK, IDCANCEL, 1, 1, 1, 1 },
};

const RealDialogRule kReportRules[] = {
    { IDC_RP_LIST, IDC_RP_LIST, 0, 1, 0, 1 },
    { IDOK, IDCANCEL, 1, 1, 1, 1 },
};

// Same rates as kReportRules; the list has another id so that FillRealDialog can tell which of the
// two to leave unscrolled.
const RealDialogRule kReportAtTopRules[] = {
    { IDC_RP_TOP_LIST, IDC_RP_TOP_LIST, 0, 1, 0, 1 },
    { IDOK, IDCANCEL, 1, 1, 1, 1 },
};

// Takes the array by reference, so the compiler deduces its length and a plain pointer is
// rejected.
template <int N>
int CountOf(const RealDialogRule (&)[N])
{
    return N;
}

// Combo boxes of several dialogs in one list; FillRealDialog skips the ids that the dialog at hand
// lacks.
const int kComboIds[] = {
    IDC_AC_SIMPLE, IDC_AC_DROPDOWN, IDC_AC_DROPLIST, IDC_AC_INNER_SIMPLE,
    IDC_AC_INNER_DROPDOWN, IDC_AC_INNER_DROPLIST, IDC_FR_FIND, IDC_FR_REPLACE,
    IDC_PS_SIZE, IDC_PS_SOURCE, IDC_PS_HEADER, IDC_PS_FOOTER,
};
// Serves the combo boxes, the list boxes and the last column of the report.
const char* const kItems[] = {
    "A4", "A5", "Letter", "Legal", "Executive", "Envelope DL", "Envelope C5", "B5",
};
const int kItemCount = sizeof(kItems) / sizeof(kItems[0]);

void FillCombo(HWND hCombo)
{
    for (int i = 0; i < kItemCount; ++i)
        SendMessageA(hCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kItems[i]));
    // The selection comes after the items, since index 0 must exist to be selected.
    SendMessageA(hCombo, CB_SETCURSEL, 0, 0);
}

void FillTree(HWND hTree)
{
    TVINSERTSTRUCTA item = {};
    item.hParent = TVI_ROOT;
    item.hInsertAfter = TVI_LAST;
    item.item.mask = TVIF_TEXT;
    // The field is not const because the same structure also serves for reading text back; an
    // insertion only reads it.
    item.item.pszText = const_cast<char*>("Document");
    // The handle returned for the root is what the children need as their parent.
    HTREEITEM hRoot = reinterpret_cast<HTREEITEM>(
        SendMessageA(hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
    const char* const children[] = { "Chapter 1", "Chapter 2", "Appendix" };
    for (const char* pszChild : children) {
        // The structure is reused: just parent and text change, and TVI_LAST keeps the children in
        // array order.
        item.hParent = hRoot;
        item.item.pszText = const_cast<char*>(pszChild);
        SendMessageA(hTree, TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
    }
    // Expanded last, because an item without children has nothing to open.
    SendMessageA(hTree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(hRoot));
}

// Wider than the list and longer than it; shown from its last row and
// scrolled right (bScrolled), a change of size scrolls it back.
void FillReport(HWND hList, bool bScrolled)
{
    const char* const columns[] = { "Name", "Size", "Folder" };
    // Together 440 pixels, which is what makes the list scroll sideways when its client is
    // narrower.
    const int widths[] = { 120, 60, 260 };
    for (int i = 0; i < 3; ++i) {
        LVCOLUMNA column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = const_cast<char*>(columns[i]);
        column.cx = widths[i];
        SendMessageA(hList, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    const int nRows = 40;
    for (int i = 0; i < nRows; ++i) {
        char szName[32], szSize[16];
        // Two digits, file00.txt to file39.txt, make the order by name the same as the order by
        // number.
        wsprintfA(szName, "file%02d.txt", i);
        wsprintfA(szSize, "%d KB", 3 * i + 1);
        LVITEMA item = {};
        item.mask = LVIF_TEXT;
        item.iItem = i;
        item.pszText = szName;
        // The row has to exist before its other columns can be set, so the name is inserted first
        // and the two subitems follow.
        SendMessageA(hList, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 1;
        item.pszText = szSize;
        // Here the row comes from the message's wParam and the column from iSubItem.
        SendMessageA(hList, LVM_SETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
        item.iSubItem = 2;
        // The eight names repeat down the rows: row 9 gets item 9 % 8 = 1, "A5".
        item.pszText = const_cast<char*>(kItems[i % kItemCount]);
        SendMessageA(hList, LVM_SETITEMTEXTA, i, reinterpret_cast<LPARAM>(&item));
    }
    LVITEMA selected = {};
    // Only the state bits named in the mask are changed.
    selected.stateMask = LVIS_SELECTED;
    selected.state = LVIS_SELECTED;
    // Row 37 of 0 to 39 when scrolled, otherwise row 2, so the selection lies near the end of the
    // list that is shown.
    SendMessageA(hList, LVM_SETITEMSTATE, bScrolled ? nRows - 3 : 2,
                 reinterpret_cast<LPARAM>(&selected));
    if (bScrolled) {
        // FALSE asks for the last row to be visible in full, not just in part.
        SendMessageA(hList, LVM_ENSUREVISIBLE, nRows - 1, FALSE);
        // In report view the horizontal amount is in pixels, so this moves the view 80 pixels to
        // the right.
        SendMessageA(hList, LVM_SCROLL, 80, 0);
    }
}

void FillTabs(HWND hTabs)
{
    const char* const tabs[] = { "General", "Layout", "Advanced" };
    for (int i = 0; i < 3; ++i) {
        TCITEMA tab = {};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<char*>(tabs[i]);
        SendMessageA(hTabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&tab));
    }
}

}  // namespace

// The header's extern declarations give these constants external linkage; without them a
// namespace-scope const would be local to its source file.
const RealDialog kAllControlsDialog = {
    "AllControls", IDD_ALL_CONTROLS, kAllControlsRules, CountOf(kAllControlsRules) };
const RealDialog kFindReplaceDialog = {
    "FindReplace", IDD_FIND_REPLACE, kFindReplaceRules, CountOf(kFindReplaceRules) };
const RealDialog kPageSetupDialog = {
    "PageSetup", IDD_PAGE_SETUP, kPageSetupRules, CountOf(kPageSetupRules) };

const RealDialog kSearchDialog = {
    "Search", IDD_SEARCH, kSearchRules, CountOf(kSearchRules) };

const RealDialog kReportDialog = {
    "Report", IDD_REPORT, kReportRules, CountOf(kReportRules) };
const RealDialog kReportAtTopDialog = {
    "ReportAtTop", IDD_REPORT_AT_TOP, kReportAtTopRules, CountOf(kReportAtTopRules) };

// Passes the rows to the layout in table order, one range rule for each.
void ApplyRuleTable(CRateLayout& layout, const RealDialog& dialog)
{
    for (int i = 0; i < dialog.nRules; ++i) {
        const RealDialogRule& rule = dialog.pRules[i];
        // Filled by position, so the order must stay left, right, top, bottom, as in RateSet.
        const RateSet rates = { rule.rateLeft, rule.rateRight, rule.rateTop, rule.rateBottom };
        layout.SetRangeRule(rule.nFirstID, rule.nLastID, rates);
    }
}

// One function serves all the dialogs: GetDlgItem returns null for an id the dialog doesn't have,
// and that step is skipped. Call it once per dialog, as a second call would add the items again.
void FillRealDialog(HWND hDlg)
{
    for (int nID : kComboIds) {
        if (HWND hCombo = GetDlgItem(hDlg, nID))
            FillCombo(hCombo);
    }
    const int lists[] = { IDC_AC_LIST, IDC_SD_RESULTS };
    for (int nID : lists) {
        if (HWND hList = GetDlgItem(hDlg, nID)) {
            for (int i = 0; i < kItemCount; ++i)
                SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kItems[i]));
            SendMessageA(hList, LB_SETCURSEL, 2, 0);
        }
    }
    if (HWND hTree = GetDlgItem(hDlg, IDC_AC_TREE))
        FillTree(hTree);
    if (HWND hTabs = GetDlgItem(hDlg, IDC_AC_TABS))
        FillTabs(hTabs);
    if (HWND hReport = GetDlgItem(hDlg, IDC_RP_LIST))
        FillReport(hReport, true);
    if (HWND hReport = GetDlgItem(hDlg, IDC_RP_TOP_LIST))
        FillReport(hReport, false);
    // A progress bar's default range is 0 to 100, so this fills 60 percent of it.
    if (HWND hProgress = GetDlgItem(hDlg, IDC_AC_PROGRESS))
        SendMessageA(hProgress, PBM_SETPOS, 60, 0);
    const int sliders[] = { IDC_AC_SLIDER, IDC_PS_SCALE };
    for (int nID : sliders) {
        if (HWND hSlider = GetDlgItem(hDlg, nID)) {
            // No redraw for the range, because setting the position right after it redraws the
            // slider.
            SendMessageA(hSlider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
            SendMessageA(hSlider, TBM_SETPOS, TRUE, 4);
        }
    }
    const int checked[] = { IDC_AC_RADIO, IDC_FR_DOWN, IDC_PS_PORTRAIT, IDC_FR_WRAP,
                            IDC_SD_WHOLE_WORDS };
    // BM_SETCHECK changes just the button it is sent to and doesn't clear others in a radio group.
    for (int nID : checked) {
        if (HWND hButton = GetDlgItem(hDlg, nID))
            SendMessageA(hButton, BM_SETCHECK, BST_CHECKED, 0);
    }
}
