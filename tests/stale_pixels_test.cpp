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
#include "dialog/rate_layout_dlg.h"
#include "engine/control_traits.h"
#include "demo/layout_rules.h"
#include "kit/engine_fixture.h"
#include "kit/message_pump.h"
#include "kit/real_dialogs.h"
#include "kit/repaint_comparison.h"
#include "kit/window_pixels.h"

namespace {

const COLORREF kDarkRed = RGB(128, 0, 0);
const char kFailureFolder[] = "stale_pixels_failures";

// The demo's main dialog (no real dialog given) or one of the real
// dialogs, with one of its rule sets, a background colour and a grip mode,
// without a stored placement.
class DragDialog : public CRateLayoutDlg {
public:
    DragDialog(const RealDialog* pDialog, bool bRuleTable, COLORREF crBack, int nGripMode)
        : CRateLayoutDlg(NULL, NULL), m_pDialog(pDialog),
          m_bRuleTable(bRuleTable), m_crBack(crBack), m_nGripMode(nGripMode)
    {
    }

    UINT Template() const { return m_pDialog ? m_pDialog->nTemplate : IDD_DEMO_DIALOG; }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_pDialog)
            FillRealDialog(m_hWnd);
        if (!m_bRuleTable)
            ApplyProportionalRule(*this);
        else if (m_pDialog)
            ApplyRuleTable(m_layout, *m_pDialog);
        else
            ApplyDemoRuleTable(*this);
        m_layout.SetBkColor(m_crBack);
        m_layout.SetGripMode(m_nGripMode);
        if (!m_pDialog)
            return TRUE;
        // A push button takes the focus: a blinking caret would differ
        // between two pictures of the same dialog.
        ::SetFocus(::GetDlgItem(m_hWnd, IDCANCEL));
        return FALSE;
    }

private:
    const RealDialog* m_pDialog;
    bool m_bRuleTable;
    COLORREF m_crBack;
    int m_nGripMode;
};

struct DragCase {
    const char* pszName;
    const RealDialog* pDialog;  // null: the demo's main dialog
    bool bRuleTable;
    COLORREF crBack;
    int nGripMode;      // SW_SHOW, SW_HIDE or automatic (SW_SHOWDEFAULT)
    // How far the drag goes below the template size: no further than the
    // rules keep controls from overlapping, where what shows depends on
    // the order in which they happen to be painted.
    SIZE shrink;
};

void PrintTo(const DragCase& dragCase, std::ostream* os)
{
    *os << dragCase.pszName;
}

class StalePixelsTest : public testing::TestWithParam<DragCase> {
protected:
    void SetUp() override
    {
        const DragCase& dragCase = GetParam();
        INITCOMMONCONTROLSEX classes = { sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES };
        InitCommonControlsEx(&classes);
        m_pDlg = new DragDialog(dragCase.pDialog, dragCase.bRuleTable, dragCase.crBack,
                                dragCase.nGripMode);
        ASSERT_TRUE(m_pDlg->Create(m_pDlg->Template(), NULL));
        m_hDlg = m_pDlg->m_hWnd;
        SetWindowPos(m_hDlg, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        RedrawWindow(m_hDlg, NULL, NULL,
                     RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PauseDragging();
        RECT rc;
        GetWindowRect(m_hDlg, &rc);
        m_initial.cx = rc.right - rc.left;
        m_initial.cy = rc.bottom - rc.top;
    }

    void TearDown() override
    {
        if (m_pDlg)
            m_pDlg->DestroyWindow();
        delete m_pDlg;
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
            const int nKind = CRateLayout::ClassifyControl(h);
            RECT rc;
            if (IsOpaqueKind(nKind) || !IsWindowVisible(h)
                || !CRateLayout::GetChildRect(m_hDlg, h, &rc))
                continue;
            PartRects parts;
            CRateLayout::GetPartRects(h, &rc, parts, nKind);
            for (int i = 1; i < PartCount(nKind); ++i) {
                if (nKind == CK_GROUPBOX && !IsRectEmpty(&parts[i]))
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

    DragDialog* m_pDlg = NULL;
    HWND m_hDlg = NULL;
    SIZE m_initial = {};
    int m_nSteps = 0;
    int m_nBorderPixels = 0;
    int m_nMostBorderPixels = 0;
};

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

const DragCase kDragCases[] = {
    { "RuleTable_DefaultColour_GripShown", NULL, true, kButtonFace, SW_SHOW, kUsualShrink },
    { "RuleTable_DefaultColour_GripHidden", NULL, true, kButtonFace, SW_HIDE, kUsualShrink },
    { "RuleTable_DarkRed_GripShown", NULL, true, kDarkRed, SW_SHOW, kUsualShrink },
    { "RuleTable_DarkRed_GripHidden", NULL, true, kDarkRed, SW_HIDE, kUsualShrink },
    { "Proportional_DefaultColour_GripShown", NULL, false, kButtonFace, SW_SHOW, kUsualShrink },
    { "Proportional_DefaultColour_GripHidden", NULL, false, kButtonFace, SW_HIDE, kUsualShrink },
    { "Proportional_DarkRed_GripShown", NULL, false, kDarkRed, SW_SHOW, kUsualShrink },
    { "Proportional_DarkRed_GripHidden", NULL, false, kDarkRed, SW_HIDE, kUsualShrink },
    { "AllControls_RuleTable_DefaultColour", &kAllControlsDialog, true,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "AllControls_RuleTable_DarkRed", &kAllControlsDialog, true,
      kDarkRed, kAutoGrip, kUsualShrink },
    { "AllControls_Proportional_DefaultColour", &kAllControlsDialog, false,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "AllControls_Proportional_DarkRed", &kAllControlsDialog, false,
      kDarkRed, kAutoGrip, kUsualShrink },
    { "FindReplace_RuleTable_DefaultColour", &kFindReplaceDialog, true,
      kButtonFace, kAutoGrip, kNarrowShrink },
    { "FindReplace_RuleTable_DarkRed", &kFindReplaceDialog, true,
      kDarkRed, kAutoGrip, kNarrowShrink },
    { "FindReplace_Proportional_DefaultColour", &kFindReplaceDialog, false,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "FindReplace_Proportional_DarkRed", &kFindReplaceDialog, false,
      kDarkRed, kAutoGrip, kUsualShrink },
    { "PageSetup_RuleTable_DefaultColour", &kPageSetupDialog, true,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "PageSetup_RuleTable_DarkRed", &kPageSetupDialog, true, kDarkRed, kAutoGrip, kUsualShrink },
    { "PageSetup_Proportional_DefaultColour", &kPageSetupDialog, false,
      kButtonFace, kAutoGrip, kUsualShrink },
    { "PageSetup_Proportional_DarkRed", &kPageSetupDialog, false,
      kDarkRed, kAutoGrip, kUsualShrink },
};

INSTANTIATE_TEST_SUITE_P(Drags, StalePixelsTest, testing::ValuesIn(kDragCases),
                         [](const testing::TestParamInfo<DragCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
