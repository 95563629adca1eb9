/*
 * Builds the dialog under measurement and decides, message by message, who handles its resizing.
 * CreateWindowNow starts creation, and OnInitDialog then sets the layout rules, after filling a
 * synthetic dialog with its grid of controls. From there WindowProc is the fork: the engine's
 * strategy goes through CRateLayoutDlg, while the others go to CDialog, whose message map leads to
 * OnSize and OnEraseBkgnd. The rules sit in m_layout either way, and m_strategy, set once in the
 * constructor, picks the branch.
 */
#include "bench/bench_dialog.h"

#include <commctrl.h>
#include <math.h>
#include <stdio.h>

#include "demo/resource.h"
#include "demo/layout_rules.h"

namespace {

struct SyntheticKind {
    const char* pszClass;
    DWORD style;
    const char* pszTextFormat;  // NULL: no text
};

// A repeating mix close to a real form: mostly buttons and labels, some
// group boxes, frames and etched lines, an occasional list view.
const SyntheticKind kControlMix[] = {
    { "Button", BS_PUSHBUTTON, "B%d" },
    { "Static", SS_LEFT, "Label %d" },
    { "Button", BS_AUTOCHECKBOX, "C%d" },
    { "Button", BS_PUSHBUTTON, "B%d" },
    { "Button", BS_GROUPBOX, "G%d" },
    { "Static", SS_LEFT, "Label %d" },
    { "Button", BS_PUSHBUTTON, "B%d" },
    { "Static", SS_ETCHEDFRAME, NULL },
    { "Button", BS_AUTORADIOBUTTON, "R%d" },
    { "Button", BS_PUSHBUTTON, "B%d" },
    { "Static", SS_LEFT, "Label %d" },
    { "Button", BS_GROUPBOX, "G%d" },
    { "Button", BS_PUSHBUTTON, "B%d" },
    { "Static", SS_ETCHEDHORZ, NULL },
    { "Button", BS_AUTOCHECKBOX, "C%d" },
    { "Button", BS_PUSHBUTTON, "B%d" },
    { "Static", SS_ETCHEDFRAME, NULL },
    { "Static", SS_LEFT, "Label %d" },
    { "Button", BS_PUSHBUTTON, "B%d" },
    { WC_LISTVIEWA, LVS_REPORT | WS_BORDER, NULL },
};
const int kMixLength = sizeof(kControlMix) / sizeof(kControlMix[0]);
// Control i gets the id 2000 + i, so its place in the mix can be read back from a report: 2002 is
// index 2, an auto check box.
const int kFirstSyntheticId = 2000;

}  // namespace

BEGIN_MESSAGE_MAP(BenchDialog, CRateLayoutDlg)
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BenchDialog::BenchDialog(ResizeStrategy strategy, int nSyntheticControls, SIZE clientSize)
    : CRateLayoutDlg(NULL, NULL),
      m_strategy(strategy),
      m_nSyntheticControls(nSyntheticControls),
      m_template(DialogUnitsForWidth(clientSize.cx), DialogUnitsForHeight(clientSize.cy),
                 "Tensilo bench")
{
}

BOOL BenchDialog::CreateWindowNow()
{
    if (m_nSyntheticControls == 0)
        return Create(IDD_DEMO_DIALOG, NULL);
    return CreateIndirect(m_template.Get(), NULL);
}

BOOL BenchDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (m_nSyntheticControls == 0) {
        ApplyDemoRuleTable(*this);
    } else {
        // The rule is applied to the dialog as a whole, so the controls have to be there first.
        AddSyntheticControls();
        ApplyProportionalRule(*this);
    }
    if (m_strategy == kCompositedBatch) {
        // Adds the one bit to the styles read back, so the others set at creation survive.
        SetWindowLongA(m_hWnd, GWL_EXSTYLE,
                       GetWindowLongA(m_hWnd, GWL_EXSTYLE) | WS_EX_COMPOSITED);
    }
    return TRUE;
}

// A grid about as wide as the client area is; each control fills its cell
// but for a small margin.
void BenchDialog::AddSyntheticControls()
{
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    // The column count makes cells roughly square. On a 720 by 500 client, 100 controls give
    // sqrt(144) = 12 columns, the next line rounds up to 9 rows, and a cell is 60 by 55; control
    // 13 then stands at (62, 57), 56 wide and 51 high.
    const int nColumns = static_cast<int>(
        ceil(sqrt(m_nSyntheticControls * static_cast<double>(client.right) / client.bottom)));
    const int nRows = (m_nSyntheticControls + nColumns - 1) / nColumns;
    const int cxCell = client.right / nColumns;
    const int cyCell = client.bottom / nRows;
    // Windows made with CreateWindowExA start with the system font, so each control is handed the
    // dialog's own.
    HFONT hFont = reinterpret_cast<HFONT>(SendMessageA(WM_GETFONT, 0, 0));
    for (int i = 0; i < m_nSyntheticControls; ++i) {
        const SyntheticKind& kind = kControlMix[i % kMixLength];
        char szText[32] = "";
        if (kind.pszTextFormat)
            snprintf(szText, sizeof(szText), kind.pszTextFormat, i);
        const int x = (i % nColumns) * cxCell + 2;
        const int y = (i / nColumns) * cyCell + 2;
        HWND hCtrl = CreateWindowExA(0, kind.pszClass, szText,
                                     WS_CHILD | WS_VISIBLE | kind.style, x, y, cxCell - 4,
                                     cyCell - 4, m_hWnd,
                                     reinterpret_cast<HMENU>(static_cast<INT_PTR>(kFirstSyntheticId + i)),
                                     NULL, NULL);
        ::SendMessageA(hCtrl, WM_SETFONT, reinterpret_cast<WPARAM>(hFont), FALSE);
    }
}

LRESULT BenchDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_strategy == kEngine)
        return CRateLayoutDlg::WindowProc(message, wParam, lParam);
    return CDialog::WindowProc(message, wParam, lParam);
}

void BenchDialog::OnSize(UINT, int, int)
{
    // Default processing of the size message comes first, and only then does the alternative move
    // the controls.
    Default();
    if (m_strategy != kEngine)
        ResizeWithAlternative(m_strategy, m_hWnd, m_layout, m_moves);
}

BOOL BenchDialog::OnEraseBkgnd(CDC* pDC)
{
    switch (m_strategy) {
    case kCompositedBatch:
        EraseAroundControls(m_hWnd, pDC->m_hDC, m_layout.GetBkColor());
        // TRUE tells Windows that the background is done, which keeps the default erase from
        // filling the client area again.
        return TRUE;
    default:
        return static_cast<BOOL>(Default());
    }
}
