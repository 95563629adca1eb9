// A resize leaves no stale pixels: after a scripted drag with real painting
// between the steps, the dialog looks exactly as it does once everything has
// been repainted from scratch. A failure writes both images and their
// difference as PNG files and names the folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "demo/resource.h"
#include "dialog/rate_layout_dlg.h"
#include "demo/layout_rules.h"
#include "support/window_pixels.h"

namespace {

const COLORREF kDarkRed = RGB(128, 0, 0);
const char kFailureFolder[] = "stale_pixels_failures";

// The demo's main dialog with one of its rule sets, a background colour and
// a fixed grip mode, without a stored placement.
class DragDialog : public CRateLayoutDlg {
public:
    DragDialog(bool bRuleTable, COLORREF crBack, int nGripMode)
        : CRateLayoutDlg(IDD_DEMO_DIALOG, NULL, NULL, NULL),
          m_bRuleTable(bRuleTable), m_crBack(crBack), m_nGripMode(nGripMode)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (m_bRuleTable)
            ApplyDemoRuleTable(*this);
        else
            ApplyProportionalRule(*this);
        m_layout.SetBkColor(m_crBack);
        m_layout.SetGripMode(m_nGripMode);
        return TRUE;
    }

private:
    bool m_bRuleTable;
    COLORREF m_crBack;
    int m_nGripMode;
};

struct DragCase {
    const char* pszName;
    bool bRuleTable;
    COLORREF crBack;
    int nGripMode;      // SW_SHOW or SW_HIDE
};

void PrintTo(const DragCase& dragCase, std::ostream* os)
{
    *os << dragCase.pszName;
}

// Everything queued, paints and timers included, as between the mouse moves
// of a real drag.
void PumpAll()
{
    MSG msg;
    while (PeekMessageA(&msg, NULL, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

// Long enough for the frame refresh timer, which waits 10 ms after the last
// size change.
void PauseDragging()
{
    for (int i = 0; i < 6; ++i) {
        Sleep(10);
        PumpAll();
    }
    PumpAll();
}

SIZE ClientSize(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    SIZE size = { rc.right, rc.bottom };
    return size;
}

std::string FullPath(const std::string& path)
{
    char sz[MAX_PATH];
    const DWORD n = GetFullPathNameA(path.c_str(), sizeof(sz), sz, NULL);
    return n > 0 && n < sizeof(sz) ? std::string(sz) : path;
}

// White where the images differ, black elsewhere.
void WriteDifference(const PixelImage& a, const PixelImage& b, const std::string& path)
{
    PixelImage diff(a.Width(), a.Height());
    diff.Fill(RGB(0, 0, 0));
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                const RECT pixel = { x, y, x + 1, y + 1 };
                diff.FillRect(pixel, RGB(255, 255, 255));
            }
        }
    }
    diff.WritePng(path);
}

class StalePixelsTest : public testing::TestWithParam<DragCase> {
protected:
    void SetUp() override
    {
        const DragCase& dragCase = GetParam();
        m_pDlg = new DragDialog(dragCase.bRuleTable, dragCase.crBack, dragCase.nGripMode);
        ASSERT_TRUE(m_pDlg->Create(IDD_DEMO_DIALOG, NULL));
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
            PumpAll();
        }
    }

    // The client area as the drag left it, against the same area after a
    // complete repaint.
    void ExpectNothingStale(const char* pszWhere)
    {
        PauseDragging();
        const SIZE size = ClientSize(m_hDlg);
        PixelImage painted(size.cx, size.cy);
        ASSERT_TRUE(painted.CaptureFrom(m_hDlg));
        RedrawWindow(m_hDlg, NULL, NULL,
                     RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PauseDragging();
        PixelImage repainted(size.cx, size.cy);
        ASSERT_TRUE(repainted.CaptureFrom(m_hDlg));

        POINT first = { 0, 0 };
        const int nStale = painted.CountDifferences(repainted, &first);
        if (nStale == 0)
            return;
        CreateDirectoryA(kFailureFolder, NULL);
        const std::string stem = std::string(kFailureFolder) + "\\" + GetParam().pszName + "_"
                               + pszWhere;
        painted.WritePng(stem + "_painted.png");
        repainted.WritePng(stem + "_repainted.png");
        WriteDifference(painted, repainted, stem + "_difference.png");
        ADD_FAILURE() << nStale << " stale pixels " << pszWhere << " (client " << size.cx
                      << " x " << size.cy << "), first at (" << first.x << ", " << first.y
                      << "): " << DescribeColor(painted.PixelAt(first.x, first.y))
                      << " instead of " << DescribeColor(repainted.PixelAt(first.x, first.y))
                      << "; images in " << FullPath(kFailureFolder);
    }

    DragDialog* m_pDlg = NULL;
    HWND m_hDlg = NULL;
    SIZE m_initial = {};
};

// Each leg ends with a pause and a comparison: growing, shrinking one axis,
// then the other below the template size, growing back, and home.
TEST_P(StalePixelsTest, DragLeavesWhatAFullRepaintPaints)
{
    const struct Leg {
        SIZE to;
        const char* pszName;
    } legs[] = {
        { { 160, 110 }, "after_growing" },
        { { -60, 110 }, "after_narrowing" },
        { { -60, -40 }, "after_shortening" },
        { { 160, -40 }, "after_widening" },
        { { 0, 0 }, "back_home" },
    };
    for (const Leg& leg : legs) {
        DragTo(leg.to, 12);
        ExpectNothingStale(leg.pszName);
    }
}

const DragCase kDragCases[] = {
    { "RuleTable_DefaultColour_GripShown", true, GetSysColor(COLOR_BTNFACE), SW_SHOW },
    { "RuleTable_DefaultColour_GripHidden", true, GetSysColor(COLOR_BTNFACE), SW_HIDE },
    { "RuleTable_DarkRed_GripShown", true, kDarkRed, SW_SHOW },
    { "RuleTable_DarkRed_GripHidden", true, kDarkRed, SW_HIDE },
    { "Proportional_DefaultColour_GripShown", false, GetSysColor(COLOR_BTNFACE), SW_SHOW },
    { "Proportional_DefaultColour_GripHidden", false, GetSysColor(COLOR_BTNFACE), SW_HIDE },
    { "Proportional_DarkRed_GripShown", false, kDarkRed, SW_SHOW },
    { "Proportional_DarkRed_GripHidden", false, kDarkRed, SW_HIDE },
};

INSTANTIATE_TEST_SUITE_P(Drags, StalePixelsTest, testing::ValuesIn(kDragCases),
                         [](const testing::TestParamInfo<DragCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
