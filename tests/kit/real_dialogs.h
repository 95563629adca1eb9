// Dialog templates in the shapes that programs ship (every common control,
// a find/replace dialog, a page-setup dialog with nested group boxes and
// combo boxes, the README's search dialog), shared by real_dialogs.rc and the code, with a rule table
// for each and the contents that make their controls paint something.
#ifndef TENSILO_TESTS_KIT_REAL_DIALOGS_H
#define TENSILO_TESTS_KIT_REAL_DIALOGS_H

#define IDD_ALL_CONTROLS        300
#define IDD_FIND_REPLACE        301
#define IDD_PAGE_SETUP          302
#define IDD_SEARCH              303
#define IDD_REPORT              304
#define IDD_REPORT_AT_TOP       305
#define IDI_REAL_DIALOGS        310
#define IDB_REAL_DIALOGS        311

// Every control has an id of its own: rules name controls by id. Ids follow
// the template order, so that a range of ids is a run of controls.
#define IDC_AC_NAME_LABEL       2001
#define IDC_AC_NAME             2002
#define IDC_AC_COUNT            2003
#define IDC_AC_COUNT_SPIN       2004
#define IDC_AC_DATE             2005
#define IDC_AC_SIMPLE           2006
#define IDC_AC_DROPDOWN         2007
#define IDC_AC_DROPLIST         2008
#define IDC_AC_LIST             2009
#define IDC_AC_COMBO_GROUP      2010
#define IDC_AC_INNER_SIMPLE     2011
#define IDC_AC_INNER_DROPDOWN   2012
#define IDC_AC_INNER_DROPLIST   2013
#define IDC_AC_OUTER_GROUP      2014
#define IDC_AC_INNER_GROUP      2015
#define IDC_AC_CHECK            2016
#define IDC_AC_RADIO            2017
#define IDC_AC_ICON             2018
#define IDC_AC_BITMAP           2019
#define IDC_AC_TREE             2020
#define IDC_AC_TABS             2021
#define IDC_AC_PROGRESS         2022
#define IDC_AC_SLIDER           2023
#define IDC_AC_LINE             2024
#define IDC_AC_MULTILINE        2025

#define IDC_FR_FIND_LABEL       2101
#define IDC_FR_FIND             2102
#define IDC_FR_REPLACE_LABEL    2103
#define IDC_FR_REPLACE          2104
#define IDC_FR_WHOLE_WORD       2105
#define IDC_FR_MATCH_CASE       2106
#define IDC_FR_WRAP             2107
#define IDC_FR_DIRECTION        2108
#define IDC_FR_UP               2109
#define IDC_FR_DOWN             2110
#define IDC_FR_FIND_NEXT        2111
#define IDC_FR_REPLACE_ONE      2112
#define IDC_FR_REPLACE_ALL      2113
#define IDC_FR_STATUS           2114

#define IDC_PS_PAPER            2201
#define IDC_PS_SIZE_LABEL       2202
#define IDC_PS_SIZE             2203
#define IDC_PS_SOURCE_LABEL     2204
#define IDC_PS_SOURCE           2205
#define IDC_PS_ORIENTATION      2206
#define IDC_PS_PORTRAIT         2207
#define IDC_PS_LANDSCAPE        2208
#define IDC_PS_MARGINS          2209
#define IDC_PS_LEFT_LABEL       2210
#define IDC_PS_LEFT             2211
#define IDC_PS_RIGHT_LABEL      2212
#define IDC_PS_RIGHT            2213
#define IDC_PS_TOP_LABEL        2214
#define IDC_PS_TOP              2215
#define IDC_PS_BOTTOM_LABEL     2216
#define IDC_PS_BOTTOM           2217
#define IDC_PS_HEADER_FOOTER    2218
#define IDC_PS_HEADER_GROUP     2219
#define IDC_PS_HEADER           2220
#define IDC_PS_HEADER_FIRST     2221
#define IDC_PS_FOOTER_GROUP     2222
#define IDC_PS_FOOTER           2223
#define IDC_PS_FOOTER_FIRST     2224
#define IDC_PS_PREVIEW          2225
#define IDC_PS_PAGE_SHADOW      2226
#define IDC_PS_PAGE             2227
#define IDC_PS_SCALE_GROUP      2228
#define IDC_PS_SCALE            2229
#define IDC_PS_SCALE_TEXT       2230
#define IDC_PS_LINE             2231
#define IDC_PS_PRINTER          2232

#define IDC_SD_QUERY            2301
#define IDC_SD_FIND             2302
#define IDC_SD_RESULTS          2303
#define IDC_SD_MATCH_CASE       2304
#define IDC_SD_WHOLE_WORDS      2305
#define IDC_SD_WRAP_AROUND      2306

#define IDC_RP_LABEL            2401
#define IDC_RP_LIST             2402
#define IDC_RP_TOP_LIST         2403

#ifndef RC_INVOKED

#include <windows.h>

class CRateLayout;

// Rates given to a run of controls, by the ids of its first and last.
struct RealDialogRule {
    int nFirstID;
    int nLastID;
    double rateLeft;
    double rateRight;
    double rateTop;
    double rateBottom;
};

struct RealDialog {
    const char* pszName;
    UINT nTemplate;
    const RealDialogRule* pRules;
    int nRules;
};

extern const RealDialog kAllControlsDialog;
extern const RealDialog kFindReplaceDialog;
extern const RealDialog kPageSetupDialog;
// The README's search dialog, with the README's rules.
extern const RealDialog kSearchDialog;
// A report list view that fills the dialog, with more rows and columns than
// it shows, scrolled to its last row and to the right; and the same list
// shown from its first row and left edge.
extern const RealDialog kReportDialog;
extern const RealDialog kReportAtTopDialog;

void ApplyRuleTable(CRateLayout& layout, const RealDialog& dialog);

// Items, selections and positions, so that lists, trees, tabs, combos and
// bars show what they show in use.
void FillRealDialog(HWND hDlg);

#endif

#endif
