// A resize leaves no stale pixels: after a scripted drag with real painting
// between the steps, the dialog looks exactly as it does once everything has
// been repainted from scratch. Before the frame refresh only the borders of
// frames and group boxes may still be stale. A failure writes both images
// and their difference as PNG files and names the folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <iostream>
#include <string>

#include "demo/resource.h"
#include "dialog/plain_dialog_layout.h"
#include "dialog/rate_layout_dlg.h"
#include "engine/rate_layout_internals.h"
#include "demo/layout_rules.h"
#include "kit/engine_fixture.h"
#include "kit/memory_dialog_template.h"
#include "kit/message_pump.h"
#include "kit/real_dialogs.h"
#include "kit/repaint_comparison.h"
#include "kit/template_copy.h"
#include "kit/window_pixels.h"

namespace {

const COLORREF kDarkRed = RGB(128, 0, 0);
const char kFailureFolder[] = "stale_pixels_failures";

// Rules given as text to a run of controls in z-order, by the ids of its
// first and last.
struct TextRule {
    int nFirstID;
    int nLastID;
    const char* pszRule;
};

struct TextRules {
    const TextRule* pRules;
    int nRules;
};

enum RuleSource {
    RULES_TABLE,        // the dialog's own rule table
    RULES_PROPORTIONAL, // every control scales with the client area
    RULES_TEXT          // the case's text rules
};

// Where the laid-out dialog lives.
enum Host {
    HOST_FRAME,             // a CRateLayoutDlg
    HOST_FRAME_MIRRORED,    // the same, laid out right to left
    HOST_PAGE_IN_LAID_OUT,  // a page with its own engine in a dialog with one
    HOST_PLAIN_PAGE,        // a page without engine in a dialog with one
    HOST_PAGE_FITTED        // a page with an engine that its dialog sizes itself
};

struct DragCase {
    const char* pszName;
    Host host;
    const RealDialog* pDialog;  // null: the demo's main dialog
    RuleSource rules;
    const TextRules* pText;     // for RULES_TEXT
    COLORREF crBack;
    int nGripMode;      // SW_SHOW, SW_HIDE or automatic (SW_SHOWDEFAULT)
    // How far the drag goes below the template size: no further than the
    // rules keep controls from overlapping, where what shows depends on
    // the order in which they happen to be painted.
    SIZE shrink;
};

// The cases name the grip's mode by the show command it stands for.
GripMode GripModeOf(int nShowCommand)
{
    return nShowCommand == SW_SHOW   ? GripMode::Shown
         : nShowCommand == SW_HIDE   ? GripMode::Hidden
                                     : GripMode::Automatic;
}

void ApplyTextRules(CRateLayout& layout, const TextRules& text)
{
    for (int i = 0; i < text.nRules; ++i) {
        const TextRule& rule = text.pRules[i];
        if (rule.nFirstID == rule.nLastID)
            EXPECT_TRUE(layout.SetControlRule(rule.nFirstID, rule.pszRule)) << rule.nFirstID;
        else
            EXPECT_TRUE(layout.SetRangeRule(rule.nFirstID, rule.nLastID, rule.pszRule))
                << rule.nFirstID;
    }
}

// A push button takes the focus: a blinking caret would differ between two
// pictures of the same dialog.
void FocusCancel(HWND hDlg)
{
    ::SetFocus(::GetDlgItem(hDlg, IDCANCEL));
}

// The demo's main dialog (no real dialog given) or one of the real
// dialogs, with one of its rule sets, without a stored placement.
class DragDialog : public CRateLayoutDlg {
public:
    explicit DragDialog(const DragCase& dragCase) : CRateLayoutDlg(NULL, NULL), m_case(dragCase)
    {
    }

    UINT Template() const
        { return m_case.pDialog ? m_case.pDialog->nTemplate : IDD_DEMO_DIALOG; }
    CRateLayout& Layout() { return m_layout; }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_case.pDialog)
            FillRealDialog(m_hWnd);
        if (m_case.rules == RULES_PROPORTIONAL)
            ApplyProportionalRule(*this);
        else if (m_case.rules == RULES_TEXT)
            ApplyTextRules(m_layout, *m_case.pText);
        else if (m_case.pDialog)
            ApplyRuleTable(m_layout, *m_case.pDialog);
        else
            ApplyDemoRuleTable(*this);
        if (!m_case.pDialog)
            return TRUE;
        FocusCancel(m_hWnd);
        return FALSE;
    }

private:
    const DragCase& m_case;
};

// ---- A page dialog inside a resizable dialog ------------------------------

const int kPageId = 500;
// Wider than the size grip, which would otherwise lie over the page's
// corner, where what shows depends on which of the two paints last.
const int kPageMargin = 24;

CRateLayout* LayoutOf(HWND hDlg, bool bAttach)
{
    return bAttach ? AttachRateLayout(hDlg) : NULL;
}

bool PageHasEngine(Host host)
{
    return host == HOST_PAGE_IN_LAID_OUT || host == HOST_PAGE_FITTED;
}

bool OuterHasEngine(Host host)
{
    return host == HOST_PAGE_IN_LAID_OUT || host == HOST_PLAIN_PAGE;
}

void ApplyCaseRules(CRateLayout& layout, const DragCase& dragCase)
{
    if (dragCase.rules == RULES_PROPORTIONAL)
        layout.SetControlRule(0, static_cast<const char*>(NULL));
    else if (dragCase.rules == RULES_TEXT)
        ApplyTextRules(layout, *dragCase.pText);
    else
        ApplyRuleTable(layout, *dragCase.pDialog);
}

INT_PTR CALLBACK PageProc(HWND hPage, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    const DragCase& dragCase = *reinterpret_cast<const DragCase*>(lParam);
    FillRealDialog(hPage);
    if (CRateLayout* pLayout = LayoutOf(hPage, PageHasEngine(dragCase.host)))
        ApplyCaseRules(*pLayout, dragCase);
    FocusCancel(hPage);
    return FALSE;
}

// A dialog that sizes its page itself keeps it filling the client area
// within the margins.
INT_PTR CALLBACK OuterProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        return TRUE;
    }
    if (message != WM_SIZE)
        return FALSE;
    const DragCase* pCase = reinterpret_cast<const DragCase*>(GetWindowLongPtrA(hDlg, DWLP_USER));
    HWND hPage = GetDlgItem(hDlg, kPageId);
    if (!pCase || pCase->host != HOST_PAGE_FITTED || !hPage)
        return FALSE;
    RECT rc;
    GetClientRect(hDlg, &rc);
    MoveWindow(hPage, kPageMargin, kPageMargin, rc.right - 2 * kPageMargin,
               rc.bottom - 2 * kPageMargin, TRUE);
    return FALSE;
}

// The dialog with its page: the page's client plus the margins, then the
// engines and the page's rule.
HWND CreatePageHost(const DragCase& dragCase, const MemoryDialogTemplate& outer,
                    const TemplateCopy& page)
{
    HINSTANCE hInst = GetModuleHandleA(NULL);
    HWND hOuter = CreateDialogIndirectParamA(hInst, outer.Get(), NULL, OuterProc,
                                             reinterpret_cast<LPARAM>(&dragCase));
    if (!hOuter)
        return NULL;
    HWND hPage = CreateDialogIndirectParamA(hInst, page.Get(), hOuter, PageProc,
                                            reinterpret_cast<LPARAM>(&dragCase));
    if (!hPage) {
        DestroyWindow(hOuter);
        return NULL;
    }
    SetWindowLongPtrA(hPage, GWLP_ID, kPageId);
    RECT rcPage;
    GetWindowRect(hPage, &rcPage);
    RECT rcOuter = { 0, 0, rcPage.right - rcPage.left + 2 * kPageMargin,
                     rcPage.bottom - rcPage.top + 2 * kPageMargin };
    AdjustWindowRectEx(&rcOuter, static_cast<DWORD>(GetWindowLongA(hOuter, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(hOuter, GWL_EXSTYLE)));
    SetWindowPos(hOuter, NULL, 0, 0, rcOuter.right - rcOuter.left, rcOuter.bottom - rcOuter.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(hPage, NULL, kPageMargin, kPageMargin, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CRateLayout* pLayout = LayoutOf(hOuter, OuterHasEngine(dragCase.host))) {
        EXPECT_TRUE(pLayout->SetControlRule(kPageId, "SXY"));
    }
    FocusCancel(hPage);
    return hOuter;
}

// The case's background colour and grip mode, on the engines its host has.
void ApplyLook(HWND hDlg, const DragCase& dragCase)
{
    const bool bFrame = dragCase.host == HOST_FRAME || dragCase.host == HOST_FRAME_MIRRORED;
    if (CRateLayout* pLayout = LayoutOf(hDlg, bFrame || OuterHasEngine(dragCase.host))) {
        pLayout->SetBkColor(dragCase.crBack);
        SetGripMode(*pLayout, GripModeOf(dragCase.nGripMode));
    }
    if (CRateLayout* pLayout = LayoutOf(GetDlgItem(hDlg, kPageId), PageHasEngine(dragCase.host)))
        pLayout->SetBkColor(dragCase.crBack);
}

// Cases of one dialog with one rule set differ only in what ApplyLook sets.
bool SharesWindow(const DragCase& a, const DragCase& b)
{
    return a.host == b.host && a.pDialog == b.pDialog && a.rules == b.rules && a.pText == b.pText;
}

void PrintTo(const DragCase& dragCase, std::ostream* os)
{
    *os << dragCase.pszName;
}

// The cases of a suite that share a window (SharesWindow) run one after
// another in it: each starts from the window's first size, with its own
// colour and grip mode and a complete repaint. A case that failed leaves
// the next one a fresh window.
class StalePixelsTest : public testing::TestWithParam<DragCase> {
protected:
    static void TearDownTestSuite() { DestroyShared(); }

    void SetUp() override
    {
        const DragCase& dragCase = GetParam();
        if (s_hDlg && !SharesWindow(*s_pMadeFor, dragCase))
            DestroyShared();
        if (!s_hDlg) {
            INITCOMMONCONTROLSEX classes = { sizeof(classes),
                                             ICC_WIN95_CLASSES | ICC_DATE_CLASSES };
            InitCommonControlsEx(&classes);
            ASSERT_NO_FATAL_FAILURE(CreateDialogOfCase(dragCase));
            s_pMadeFor = &dragCase;
            SetWindowPos(s_hDlg, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
            RECT rc;
            GetWindowRect(s_hDlg, &rc);
            s_initial.cx = rc.right - rc.left;
            s_initial.cy = rc.bottom - rc.top;
        }
        m_hDlg = s_hDlg;
        m_initial = s_initial;
        SetWindowPos(m_hDlg, NULL, 0, 0, m_initial.cx, m_initial.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        ApplyLook(m_hDlg, dragCase);
        RedrawWindow(m_hDlg, NULL, NULL,
                     RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PauseDragging();
    }

    void TearDown() override
    {
        if (HasFailure())
            DestroyShared();
    }

    static void DestroyShared()
    {
        if (s_pDlg)
            s_pDlg->DestroyWindow();
        else if (s_hDlg)
            DestroyWindow(s_hDlg);
        delete s_pDlg;
        s_pDlg = NULL;
        s_hDlg = NULL;
        s_pMadeFor = NULL;
    }

    static void CreateDialogOfCase(const DragCase& dragCase)
    {
        if (dragCase.host == HOST_FRAME || dragCase.host == HOST_FRAME_MIRRORED) {
            s_pDlg = new DragDialog(dragCase);
            if (dragCase.host == HOST_FRAME) {
                ASSERT_TRUE(s_pDlg->Create(s_pDlg->Template(), NULL));
            } else {
                const TemplateCopy mirrored(s_pDlg->Template(), kMirrored);
                ASSERT_TRUE(mirrored.Get());
                ASSERT_TRUE(s_pDlg->CreateIndirect(mirrored.Get(), NULL));
                ASSERT_TRUE(GetWindowLongA(s_pDlg->m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
            }
            s_hDlg = s_pDlg->m_hWnd;
            return;
        }
        const MemoryDialogTemplate outer(100, 80, "Pages");
        const TemplateCopy page(dragCase.pDialog->nTemplate, kAsChildPage);
        ASSERT_TRUE(page.Get());
        s_hDlg = CreatePageHost(dragCase, outer, page);
        ASSERT_TRUE(s_hDlg);
    }

    // Drags the frame from its current size to initial + to, one small step
    // per mouse move, painting as it goes.
    void DragTo(SIZE to, int nSteps)
    {
        RECT rc;
        GetWindowRect(m_hDlg, &rc);
        const SIZE from = { rc.right - rc.left, rc.bottom - rc.top };
        for (int i = 1; i <= nSteps; ++i) {
            const int cx = from.cx + (m_initial.cx + to.cx - from.cx) * i / nSteps;
            const int cy = from.cy + (m_initial.cy + to.cy - from.cy) * i / nSteps;
            SetWindowPos(m_hDlg, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            PumpMessages();
        }
    }

    // The client area as the drag left it, against the same area after a
    // complete repaint.
    void ExpectNothingStale(const char* pszWhere)
    {
        CreateDirectoryA(kFailureFolder, NULL);
        const StaleComparison c = CompareWithFullRepaint(m_hDlg, Stem(pszWhere));
        ASSERT_TRUE(c.bCaptured);
        if (c.nStale != 0)
            ADD_FAILURE() << DescribeStale(c, pszWhere) << "; images in "
                          << FullPath(kFailureFolder);
    }

    // Drags like DragTo, but holds the frame refresh back and compares each
    // step with a complete repaint: what differs must lie on the borders of
    // frames and group boxes, which the refresh repaints.
    void DragToCountingBorders(SIZE to, int nSteps, const char* pszLeg)
    {
        RECT rc;
        GetWindowRect(m_hDlg, &rc);
        const SIZE from = { rc.right - rc.left, rc.bottom - rc.top };
        for (int i = 1; i <= nSteps; ++i) {
            const int cx = from.cx + (m_initial.cx + to.cx - from.cx) * i / nSteps;
            const int cy = from.cy + (m_initial.cy + to.cy - from.cy) * i / nSteps;
            SetWindowPos(m_hDlg, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            KillTimer(m_hDlg, 1);     // the frame's refresh timer
            PumpMessages();
            const std::string where = std::string(pszLeg) + "_step" + std::to_string(i);
            CountStepBeforeRefresh(where.c_str());
        }
    }

    void CountStepBeforeRefresh(const char* pszWhere)
    {
        const SIZE size = ClientSize(m_hDlg);
        PixelImage painted(size.cx, size.cy);
        ASSERT_TRUE(painted.CaptureFrom(m_hDlg));
        HRGN hBorders = FrameBorders();
        RedrawWindow(m_hDlg, NULL, NULL,
                     RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpMessages();
        PixelImage repainted(size.cx, size.cy);
        ASSERT_TRUE(repainted.CaptureFrom(m_hDlg));

        int nOnBorders = 0;
        int nElsewhere = 0;
        POINT first = { 0, 0 };
        for (int y = 0; y < size.cy; ++y) {
            for (int x = 0; x < size.cx; ++x) {
                if (painted.PixelAt(x, y) == repainted.PixelAt(x, y))
                    continue;
                if (PtInRegion(hBorders, x, y)) {
                    ++nOnBorders;
                } else if (nElsewhere++ == 0) {
                    first.x = x;
                    first.y = y;
                }
            }
        }
        DeleteObject(hBorders);
        ++m_nSteps;
        m_nBorderPixels += nOnBorders;
        if (nOnBorders > m_nMostBorderPixels)
            m_nMostBorderPixels = nOnBorders;
        if (nElsewhere == 0)
            return;
        const std::string stem = WriteImages(painted, repainted, pszWhere);
        ADD_FAILURE() << nElsewhere << " stale pixels off the frame borders " << pszWhere
                      << " (client " << size.cx << " x " << size.cy << "), first at ("
                      << first.x << ", " << first.y << "): "
                      << DescribeColor(painted.PixelAt(first.x, first.y)) << " instead of "
                      << DescribeColor(repainted.PixelAt(first.x, first.y)) << "; images in "
                      << FullPath(kFailureFolder);
    }

    // The border parts of every frame and group box where they are now,
    // group boxes widened by the pixel that the pass widens them by.
    HRGN FrameBorders() const
    {
        HRGN hBorders = CreateRectRgn(0, 0, 0, 0);
        HRGN hPart = CreateRectRgn(0, 0, 0, 0);
        for (HWND h = GetWindow(m_hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            const ControlKind nKind = ClassifyControl(h);
            RECT rc;
            if (IsOpaqueKind(nKind) || !IsWindowVisible(h)
                || !CRateLayout::GetChildRect(m_hDlg, h, &rc))
                continue;
            PartRects parts;
            GetPartRects(h, &rc, parts, nKind);
            for (int i = 1; i < PartCount(nKind); ++i) {
                if (nKind == ControlKind::GroupBox && !IsRectEmpty(&parts[i]))
                    InflateRect(&parts[i], 1, 1);
                SetRectRgn(hPart, parts[i].left, parts[i].top, parts[i].right, parts[i].bottom);
                CombineRgn(hBorders, hBorders, hPart, RGN_OR);
            }
        }
        DeleteObject(hPart);
        return hBorders;
    }

    std::string Stem(const char* pszWhere) const
    {
        return std::string(kFailureFolder) + "\\" + GetParam().pszName + "_" + pszWhere;
    }

    std::string WriteImages(const PixelImage& painted, const PixelImage& repainted,
                            const char* pszWhere) const
    {
        CreateDirectoryA(kFailureFolder, NULL);
        const std::string stem = Stem(pszWhere);
        painted.WritePng(stem + "_painted.png");
        repainted.WritePng(stem + "_repainted.png");
        WriteDifference(painted, repainted, stem + "_difference.png");
        return stem;
    }

    static DragDialog* s_pDlg;
    static HWND s_hDlg;
    static const DragCase* s_pMadeFor;
    static SIZE s_initial;

    HWND m_hDlg = NULL;
    SIZE m_initial = {};
    int m_nSteps = 0;
    int m_nBorderPixels = 0;
    int m_nMostBorderPixels = 0;
};

DragDialog* StalePixelsTest::s_pDlg = NULL;
HWND StalePixelsTest::s_hDlg = NULL;
const DragCase* StalePixelsTest::s_pMadeFor = NULL;
SIZE StalePixelsTest::s_initial = {};

struct Leg {
    SIZE to;
    const char* pszName;
};
enum { LEG_COUNT = 5 };

// Growing, shrinking one axis, then the other below the template size,
// growing back, and home.
void GetLegs(const DragCase& dragCase, Leg legs[LEG_COUNT])
{
    const SIZE shrink = dragCase.shrink;
    const Leg all[LEG_COUNT] = {
        { { 160, 110 }, "after_growing" },
        { { shrink.cx, 110 }, "after_narrowing" },
        { { shrink.cx, shrink.cy }, "after_shortening" },
        { { 160, shrink.cy }, "after_widening" },
        { { 0, 0 }, "back_home" },
    };
    for (int i = 0; i < LEG_COUNT; ++i)
        legs[i] = all[i];
}

// Each leg ends with a pause and a comparison.
TEST_P(StalePixelsTest, DragLeavesWhatAFullRepaintPaints)
{
    Leg legs[LEG_COUNT];
    GetLegs(GetParam(), legs);
    for (const Leg& leg : legs) {
        DragTo(leg.to, 12);
        ExpectNothingStale(leg.pszName);
    }
}

// The same drag, looked at after every step before the frame refresh; how
// much is left to the refresh is reported, not bounded.
TEST_P(StalePixelsTest, EveryStepLeavesOnlyFrameBordersToTheRefresh)
{
    Leg legs[LEG_COUNT];
    GetLegs(GetParam(), legs);
    for (const Leg& leg : legs)
        DragToCountingBorders(leg.to, 6, leg.pszName);
    ExpectNothingStale("at_rest");
    RecordProperty("steps", m_nSteps);
    RecordProperty("border_pixels_total", m_nBorderPixels);
    RecordProperty("border_pixels_most_in_a_step", m_nMostBorderPixels);
    std::cout << GetParam().pszName << ": " << m_nSteps << " steps, stale border pixels before "
              << "the refresh: " << m_nBorderPixels << " in all, at most "
              << m_nMostBorderPixels << " in a step\n";
}

const COLORREF kButtonFace = GetSysColor(COLOR_BTNFACE);

const SIZE kUsualShrink = { -60, -40 };
// The find/replace table moves the direction box and the status line
// towards the check boxes.
const SIZE kNarrowShrink = { -10, -10 };
const int kAutoGrip = SW_SHOWDEFAULT;


// Pure moves: every control keeps its size, so each kind is moved without
// a resize, list-like controls included.
// Controls that follow one axis only are left where the grip, which follows
// the corner, comes over them, and what shows there depends on which of the
// two paints last: their cases hide the grip.
const TextRule kMoveXY[] = { { 0, 0, "XY" } };
const TextRule kMoveX[] = { { 0, 0, "X" } };
const TextRule kMoveY[] = { { 0, 0, "Y" } };
const TextRules kMovesXY = { kMoveXY, 1 };
const TextRules kMovesX = { kMoveX, 1 };
const TextRules kMovesY = { kMoveY, 1 };

// Rows that move down by growing shares of the height change, and within a
// row pure moves beside stretches: every kind of control moves without
// changing size next to controls that do.
const TextRule kAllControlsMixed[] = {
    { IDC_AC_NAME_LABEL, IDC_AC_NAME_LABEL, "0.0" },
    { IDC_AC_NAME, IDC_AC_NAME, "0.5SX" },
    { IDC_AC_COUNT, IDC_AC_COUNT_SPIN, "0.5X" },
    { IDC_AC_DATE, IDC_AC_DATE, "X" },
    { IDC_AC_SIMPLE, IDC_AC_SIMPLE, "0.25Y" },
    { IDC_AC_DROPDOWN, IDC_AC_DROPDOWN, "0.25X+0.25Y" },
    { IDC_AC_DROPLIST, IDC_AC_DROPLIST, "0.5X+0.25Y" },
    { IDC_AC_LIST, IDC_AC_LIST, "X+0.25Y" },
    { IDC_AC_COMBO_GROUP, IDC_AC_INNER_DROPLIST, "0.5Y" },
    { IDC_AC_OUTER_GROUP, IDC_AC_BITMAP, "0.5X+0.5Y" },
    { IDC_AC_TREE, IDC_AC_TREE, "0.75Y" },
    { IDC_AC_TABS, IDC_AC_TABS, "0.3X+0.75Y" },
    { IDC_AC_PROGRESS, IDC_AC_MULTILINE, "0.6X+0.75Y" },
    { IDOK, IDCANCEL, "XY" },
};
const TextRules kAllControlsMixedRules = { kAllControlsMixed, 14 };

const TextRule kSearchMixed[] = {
    { IDC_SD_QUERY, IDC_SD_QUERY, "SX" },
    { IDC_SD_FIND, IDC_SD_FIND, "X" },
    { IDC_SD_RESULTS, IDC_SD_RESULTS, "0.5X+0.5Y" },
    { IDC_SD_MATCH_CASE, IDC_SD_WRAP_AROUND, "0.5X+Y" },
    { IDOK, IDCANCEL, "XY" },
};
const TextRules kSearchMixedRules = { kSearchMixed, 5 };

std::string CaseName(const testing::TestParamInfo<DragCase>& info)
{
    return info.param.pszName;
}

// A table and a suite per window: the cases of one dialog with one rule set.
// A case of another dialog or rule set is a table of its own.
const DragCase kDemoDialog_RuleTable[] = {
    { "RuleTable_DefaultColour_GripShown", HOST_FRAME, NULL, RULES_TABLE, NULL,
      kButtonFace, SW_SHOW, kUsualShrink },
    { "RuleTable_DefaultColour_GripHidden", HOST_FRAME, NULL, RULES_TABLE, NULL,
      kButtonFace, SW_HIDE, kUsualShrink },
    { "RuleTable_DarkRed_GripShown", HOST_FRAME, NULL, RULES_TABLE, NULL,
      kDarkRed, SW_SHOW, kUsualShrink },
    { "RuleTable_DarkRed_GripHidden", HOST_FRAME, NULL, RULES_TABLE, NULL,
      kDarkRed, SW_HIDE, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(DemoDialog_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kDemoDialog_RuleTable), CaseName);

const DragCase kDemoDialog_Proportional[] = {
    { "Proportional_DefaultColour_GripShown", HOST_FRAME, NULL, RULES_PROPORTIONAL, NULL,
      kButtonFace, SW_SHOW, kUsualShrink },
    { "Proportional_DefaultColour_GripHidden", HOST_FRAME, NULL, RULES_PROPORTIONAL, NULL,
      kButtonFace, SW_HIDE, kUsualShrink },
    { "Proportional_DarkRed_GripShown", HOST_FRAME, NULL, RULES_PROPORTIONAL, NULL,
      kDarkRed, SW_SHOW, kUsualShrink },
    { "Proportional_DarkRed_GripHidden", HOST_FRAME, NULL, RULES_PROPORTIONAL, NULL,
      kDarkRed, SW_HIDE, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(DemoDialog_Proportional, StalePixelsTest,
                         testing::ValuesIn(kDemoDialog_Proportional), CaseName);

const DragCase kAllControls_RuleTable[] = {
    { "AllControls_RuleTable_DefaultColour", HOST_FRAME, &kAllControlsDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "AllControls_RuleTable_DarkRed", HOST_FRAME, &kAllControlsDialog, RULES_TABLE, NULL,
      kDarkRed, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(AllControls_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kAllControls_RuleTable), CaseName);

const DragCase kAllControls_Proportional[] = {
    { "AllControls_Proportional_DefaultColour", HOST_FRAME, &kAllControlsDialog, RULES_PROPORTIONAL, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "AllControls_Proportional_DarkRed", HOST_FRAME, &kAllControlsDialog, RULES_PROPORTIONAL, NULL,
      kDarkRed, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(AllControls_Proportional, StalePixelsTest,
                         testing::ValuesIn(kAllControls_Proportional), CaseName);

const DragCase kFindReplace_RuleTable[] = {
    { "FindReplace_RuleTable_DefaultColour", HOST_FRAME, &kFindReplaceDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kNarrowShrink },
    { "FindReplace_RuleTable_DarkRed", HOST_FRAME, &kFindReplaceDialog, RULES_TABLE, NULL,
      kDarkRed, kAutoGrip, kNarrowShrink },
};
INSTANTIATE_TEST_SUITE_P(FindReplace_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kFindReplace_RuleTable), CaseName);

const DragCase kFindReplace_Proportional[] = {
    { "FindReplace_Proportional_DefaultColour", HOST_FRAME, &kFindReplaceDialog, RULES_PROPORTIONAL, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "FindReplace_Proportional_DarkRed", HOST_FRAME, &kFindReplaceDialog, RULES_PROPORTIONAL, NULL,
      kDarkRed, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(FindReplace_Proportional, StalePixelsTest,
                         testing::ValuesIn(kFindReplace_Proportional), CaseName);

const DragCase kPageSetup_RuleTable[] = {
    { "PageSetup_RuleTable_DefaultColour", HOST_FRAME, &kPageSetupDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "PageSetup_RuleTable_DarkRed", HOST_FRAME, &kPageSetupDialog, RULES_TABLE, NULL,
      kDarkRed, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(PageSetup_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kPageSetup_RuleTable), CaseName);

const DragCase kPageSetup_Proportional[] = {
    { "PageSetup_Proportional_DefaultColour", HOST_FRAME, &kPageSetupDialog, RULES_PROPORTIONAL, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "PageSetup_Proportional_DarkRed", HOST_FRAME, &kPageSetupDialog, RULES_PROPORTIONAL, NULL,
      kDarkRed, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(PageSetup_Proportional, StalePixelsTest,
                         testing::ValuesIn(kPageSetup_Proportional), CaseName);

const DragCase kAllControls_MovesXY[] = {
    { "AllControls_MovesXY", HOST_FRAME, &kAllControlsDialog, RULES_TEXT, &kMovesXY,
      kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(AllControls_MovesXY, StalePixelsTest,
                         testing::ValuesIn(kAllControls_MovesXY), CaseName);

const DragCase kAllControls_MovesX[] = {
    { "AllControls_MovesX", HOST_FRAME, &kAllControlsDialog, RULES_TEXT, &kMovesX,
      kButtonFace, SW_HIDE, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(AllControls_MovesX, StalePixelsTest,
                         testing::ValuesIn(kAllControls_MovesX), CaseName);

const DragCase kAllControls_MovesY[] = {
    { "AllControls_MovesY_DarkRed", HOST_FRAME, &kAllControlsDialog, RULES_TEXT, &kMovesY,
      kDarkRed, SW_HIDE, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(AllControls_MovesY, StalePixelsTest,
                         testing::ValuesIn(kAllControls_MovesY), CaseName);

const DragCase kAllControls_Mixed[] = {
    { "AllControls_Mixed", HOST_FRAME, &kAllControlsDialog, RULES_TEXT, &kAllControlsMixedRules,
      kButtonFace, kAutoGrip, kNarrowShrink },
};
INSTANTIATE_TEST_SUITE_P(AllControls_Mixed, StalePixelsTest,
                         testing::ValuesIn(kAllControls_Mixed), CaseName);

const DragCase kSearch_RuleTable[] = {
    { "Search_RuleTable", HOST_FRAME, &kSearchDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Search_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kSearch_RuleTable), CaseName);

const DragCase kSearch_MovesXY[] = {
    { "Search_MovesXY", HOST_FRAME, &kSearchDialog, RULES_TEXT, &kMovesXY,
      kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Search_MovesXY, StalePixelsTest,
                         testing::ValuesIn(kSearch_MovesXY), CaseName);

const DragCase kSearch_MovesX[] = {
    { "Search_MovesX", HOST_FRAME, &kSearchDialog, RULES_TEXT, &kMovesX,
      kButtonFace, SW_HIDE, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Search_MovesX, StalePixelsTest,
                         testing::ValuesIn(kSearch_MovesX), CaseName);

const DragCase kSearch_MovesY[] = {
    { "Search_MovesY", HOST_FRAME, &kSearchDialog, RULES_TEXT, &kMovesY,
      kButtonFace, SW_HIDE, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Search_MovesY, StalePixelsTest,
                         testing::ValuesIn(kSearch_MovesY), CaseName);

const DragCase kSearch_Mixed[] = {
    { "Search_Mixed_DarkRed", HOST_FRAME, &kSearchDialog, RULES_TEXT, &kSearchMixedRules,
      kDarkRed, kAutoGrip, kNarrowShrink },
};
INSTANTIATE_TEST_SUITE_P(Search_Mixed, StalePixelsTest,
                         testing::ValuesIn(kSearch_Mixed), CaseName);

const DragCase kReport_RuleTable[] = {
    { "Report_RuleTable", HOST_FRAME, &kReportDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "Report_RuleTable_DarkRed", HOST_FRAME, &kReportDialog, RULES_TABLE, NULL,
      kDarkRed, kAutoGrip, kNarrowShrink },
};
INSTANTIATE_TEST_SUITE_P(Report_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kReport_RuleTable), CaseName);

const DragCase kReportAtTop_RuleTable[] = {
    { "ReportAtTop_RuleTable", HOST_FRAME, &kReportAtTopDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "ReportAtTop_RuleTable_DarkRed", HOST_FRAME, &kReportAtTopDialog, RULES_TABLE, NULL,
      kDarkRed, kAutoGrip, kNarrowShrink },
};
INSTANTIATE_TEST_SUITE_P(ReportAtTop_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kReportAtTop_RuleTable), CaseName);

const DragCase kMirrored_AllControls_RuleTable[] = {
    { "Mirrored_AllControls_RuleTable", HOST_FRAME_MIRRORED, &kAllControlsDialog, RULES_TABLE,
      NULL, kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Mirrored_AllControls_RuleTable, StalePixelsTest,
                         testing::ValuesIn(kMirrored_AllControls_RuleTable), CaseName);

const DragCase kMirrored_AllControls_MovesXY[] = {
    { "Mirrored_AllControls_MovesXY", HOST_FRAME_MIRRORED, &kAllControlsDialog, RULES_TEXT,
      &kMovesXY, kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Mirrored_AllControls_MovesXY, StalePixelsTest,
                         testing::ValuesIn(kMirrored_AllControls_MovesXY), CaseName);

const DragCase kMirrored_AllControls_Proportional[] = {
    { "Mirrored_AllControls_Proportional_DarkRed", HOST_FRAME_MIRRORED, &kAllControlsDialog,
      RULES_PROPORTIONAL, NULL, kDarkRed, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Mirrored_AllControls_Proportional, StalePixelsTest,
                         testing::ValuesIn(kMirrored_AllControls_Proportional), CaseName);

// Changes of height and narrower widths get the targeted repaint in a
// mirrored dialog too: pure vertical moves, and moves beside stretches.
const DragCase kMirrored_AllControls_MovesY[] = {
    { "Mirrored_AllControls_MovesY_DarkRed", HOST_FRAME_MIRRORED, &kAllControlsDialog,
      RULES_TEXT, &kMovesY, kDarkRed, SW_HIDE, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Mirrored_AllControls_MovesY, StalePixelsTest,
                         testing::ValuesIn(kMirrored_AllControls_MovesY), CaseName);

const DragCase kMirrored_AllControls_Mixed[] = {
    { "Mirrored_AllControls_Mixed", HOST_FRAME_MIRRORED, &kAllControlsDialog, RULES_TEXT,
      &kAllControlsMixedRules, kButtonFace, kAutoGrip, kNarrowShrink },
};
INSTANTIATE_TEST_SUITE_P(Mirrored_AllControls_Mixed, StalePixelsTest,
                         testing::ValuesIn(kMirrored_AllControls_Mixed), CaseName);

const DragCase kMirrored_Search_Mixed[] = {
    { "Mirrored_Search_Mixed_DarkRed", HOST_FRAME_MIRRORED, &kSearchDialog, RULES_TEXT,
      &kSearchMixedRules, kDarkRed, kAutoGrip, kNarrowShrink },
};
INSTANTIATE_TEST_SUITE_P(Mirrored_Search_Mixed, StalePixelsTest,
                         testing::ValuesIn(kMirrored_Search_Mixed), CaseName);

const DragCase kPage_InLaidOutDialog[] = {
    { "Page_InLaidOutDialog", HOST_PAGE_IN_LAID_OUT, &kSearchDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "Page_InLaidOutDialog_DarkRed", HOST_PAGE_IN_LAID_OUT, &kSearchDialog, RULES_TABLE, NULL,
      kDarkRed, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Page_InLaidOutDialog, StalePixelsTest,
                         testing::ValuesIn(kPage_InLaidOutDialog), CaseName);

const DragCase kPage_MovesXY_InLaidOutDialog[] = {
    { "Page_MovesXY_InLaidOutDialog", HOST_PAGE_IN_LAID_OUT, &kSearchDialog, RULES_TEXT,
      &kMovesXY, kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Page_MovesXY_InLaidOutDialog, StalePixelsTest,
                         testing::ValuesIn(kPage_MovesXY_InLaidOutDialog), CaseName);

const DragCase kPage_WithoutEngine_InLaidOutDialog[] = {
    { "Page_WithoutEngine_InLaidOutDialog", HOST_PLAIN_PAGE, &kSearchDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Page_WithoutEngine_InLaidOutDialog, StalePixelsTest,
                         testing::ValuesIn(kPage_WithoutEngine_InLaidOutDialog), CaseName);

const DragCase kPage_Alone_FittedByItsDialog[] = {
    { "Page_Alone_FittedByItsDialog", HOST_PAGE_FITTED, &kSearchDialog, RULES_TABLE, NULL,
      kButtonFace, kAutoGrip, kUsualShrink },
};
INSTANTIATE_TEST_SUITE_P(Page_Alone_FittedByItsDialog, StalePixelsTest,
                         testing::ValuesIn(kPage_Alone_FittedByItsDialog), CaseName);

}  // namespace
