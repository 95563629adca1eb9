// A dialog laid out right to left (WS_EX_LAYOUTRTL) is the mirror image of
// the same dialog laid out left to right: its client coordinates run from
// the right edge, and the same rules give every control the same rectangle
// in them at every size.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <iostream>
#include <string>
#include <vector>

#include "dialog/rate_layout_dlg.h"
#include "engine/child_snapshot.h"
#include "kit/engine_fixture.h"
#include "kit/message_pump.h"
#include "kit/real_dialogs.h"
#include "kit/template_copy.h"

namespace {

enum Rules { RULE_TABLE, EVERY_CONTROL_TEXT };

struct MirrorCase {
    const char* pszName;
    const RealDialog* pDialog;
    Rules rules;
    const char* pszRule;    // for EVERY_CONTROL_TEXT; null scales every control
};

void PrintTo(const MirrorCase& mirrorCase, std::ostream* os)
{
    *os << mirrorCase.pszName;
}

class RulesDialog : public CRateLayoutDlg {
public:
    explicit RulesDialog(const MirrorCase& mirrorCase)
        : CRateLayoutDlg(NULL, NULL), m_case(mirrorCase) {}

protected:
    BOOL OnInitDialog() override
    {
        CRateLayoutDlg::OnInitDialog();
        FillRealDialog(m_hWnd);
        if (m_case.rules == RULE_TABLE)
            ApplyRuleTable(m_layout, *m_case.pDialog);
        else
            EXPECT_TRUE(m_layout.SetControlRule(0, m_case.pszRule));
        return TRUE;
    }

private:
    const MirrorCase& m_case;
};

// A child's rectangle in the parent's client coordinates, read without the
// engine: both corners mapped at once, which in a mirrored parent swaps left
// and right back into order.
RECT MappedChildRect(HWND hParent, HWND hChild)
{
    RECT rc = {};
    GetWindowRect(hChild, &rc);
    MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

class MirroredLayoutTest : public testing::TestWithParam<MirrorCase> {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX classes = { sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES };
        InitCommonControlsEx(&classes);
        const MirrorCase& mirrorCase = GetParam();
        m_pPlain = new RulesDialog(mirrorCase);
        m_pMirrored = new RulesDialog(mirrorCase);
        ASSERT_TRUE(m_pPlain->Create(mirrorCase.pDialog->nTemplate, NULL));
        const TemplateCopy mirrored(mirrorCase.pDialog->nTemplate, kMirrored);
        ASSERT_TRUE(mirrored.Get());
        ASSERT_TRUE(m_pMirrored->CreateIndirect(mirrored.Get(), NULL));
        ASSERT_TRUE(GetWindowLongA(m_pMirrored->m_hWnd, GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
        for (HWND h : { m_pPlain->m_hWnd, m_pMirrored->m_hWnd })
            SetWindowPos(h, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        PumpMessages();
    }

    void TearDown() override
    {
        for (RulesDialog* p : { m_pPlain, m_pMirrored }) {
            if (p)
                p->DestroyWindow();
            delete p;
        }
    }

    void GrowBoth(int dx, int dy)
    {
        for (HWND h : { m_pPlain->m_hWnd, m_pMirrored->m_hWnd }) {
            RECT rc;
            GetWindowRect(h, &rc);
            SetWindowPos(h, NULL, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        PumpMessages();
    }

    // Every child of the mirrored dialog, in template order, where its
    // counterpart is in the plain one; the engine reads the same rectangles.
    void ExpectMirrorImage(const char* pszWhere)
    {
        HWND hPlain = m_pPlain->m_hWnd;
        HWND hMirrored = m_pMirrored->m_hWnd;
        RECT rcPlain, rcMirrored;
        GetClientRect(hPlain, &rcPlain);
        GetClientRect(hMirrored, &rcMirrored);
        ASSERT_EQ(rcPlain, rcMirrored) << pszWhere;
        const ChildRectReader reader(hMirrored);
        int nChildren = 0;
        HWND a = GetWindow(hPlain, GW_CHILD);
        HWND b = GetWindow(hMirrored, GW_CHILD);
        for (; a && b; a = GetWindow(a, GW_HWNDNEXT), b = GetWindow(b, GW_HWNDNEXT)) {
            ++nChildren;
            ASSERT_EQ(GetDlgCtrlID(a), GetDlgCtrlID(b)) << pszWhere;
            const RECT expected = MappedChildRect(hPlain, a);
            EXPECT_EQ(expected, MappedChildRect(hMirrored, b))
                << pszWhere << ", control " << GetDlgCtrlID(a);
            RECT rcEngine = {};
            EXPECT_TRUE(CRateLayout::GetChildRect(hMirrored, b, &rcEngine));
            EXPECT_EQ(expected, rcEngine) << pszWhere << ", control " << GetDlgCtrlID(a);
            RECT rcRead = {};
            EXPECT_TRUE(reader.Read(b, &rcRead));
            EXPECT_EQ(expected, rcRead) << pszWhere << ", control " << GetDlgCtrlID(a);
        }
        EXPECT_FALSE(a || b) << pszWhere << ": the dialogs have different children";
        EXPECT_GT(nChildren, 8) << pszWhere;     // the smaller dialog has 8 controls and the grip
    }

    RulesDialog* m_pPlain = NULL;
    RulesDialog* m_pMirrored = NULL;
};

TEST_P(MirroredLayoutTest, SameRulesGiveTheSameRectanglesFromTheMirroredEdges)
{
    ExpectMirrorImage("at the template size");
    GrowBoth(100, 60);
    ExpectMirrorImage("grown by 100 x 60");
    GrowBoth(-150, -90);
    ExpectMirrorImage("shrunk below the template size");
    GrowBoth(50, 30);
    ExpectMirrorImage("back at the template size");
}

// The area of a region, from its rectangles, which do not overlap.
long long RegionArea(HRGN hRgn)
{
    const DWORD nBytes = GetRegionData(hRgn, 0, NULL);
    std::vector<char> buffer(nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(buffer.data());
    if (nBytes == 0 || GetRegionData(hRgn, nBytes, pData) == 0)
        return 0;
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    long long area = 0;
    for (DWORD i = 0; i < pData->rdh.nCount; ++i)
        area += static_cast<long long>(pRects[i].right - pRects[i].left)
              * (pRects[i].bottom - pRects[i].top);
    return area;
}

// What one pass leaves to repaint: the dialog painted and validated, sized
// by (dx, dy), and its update region read before anything paints it.
struct PassRepaint {
    long long nUpdated;     // pixels of the update region
    long long nClient;      // pixels of the client area
    long long nHeight;      // of the client area
};

PassRepaint RepaintOfOnePass(HWND hDlg, int dx, int dy)
{
    RedrawWindow(hDlg, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    ValidateRect(hDlg, NULL);
    RECT rc;
    GetWindowRect(hDlg, &rc);
    SetWindowPos(hDlg, NULL, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    HRGN hUpdate = CreateRectRgn(0, 0, 0, 0);
    GetUpdateRgn(hDlg, hUpdate, FALSE);
    GetClientRect(hDlg, &rc);
    const PassRepaint repaint = { RegionArea(hUpdate),
                                  static_cast<long long>(rc.right) * rc.bottom, rc.bottom };
    DeleteObject(hUpdate);
    return repaint;
}

// A mirrored dialog is repainted where a pass changed it, about as much as
// the same dialog laid out left to right (measured: at most 1.23 times its
// update region, since a mirrored dialog copies no control's pixels): after
// a change of height and after one of width, either way, the update region
// is the strips and the moved controls, not the whole client area. A wider
// one repaints two strips beyond that, each a column wider than the change:
// the far side that its kept bits do not cover, and the one that the window
// system invalidates at the logical left.
TEST_P(MirroredLayoutTest, APassRepaintsOnlyWhatItChanged)
{
    struct Step { const char* pszWhat; int dx, dy; } const steps[] = {
        { "taller", 0, 30 },
        { "lower", 0, -30 },
        { "narrower", -30, 0 },
        { "narrower and taller", -20, 20 },
        { "wider", 50, 0 },
        { "wider by a pixel", 1, 0 },
        { "wider and lower", 40, -20 },
    };
    for (const Step& step : steps) {
        const PassRepaint plain = RepaintOfOnePass(m_pPlain->m_hWnd, step.dx, step.dy);
        const PassRepaint mirrored = RepaintOfOnePass(m_pMirrored->m_hWnd, step.dx, step.dy);
        ASSERT_EQ(plain.nClient, mirrored.nClient) << step.pszWhat;
        EXPECT_LT(mirrored.nUpdated, mirrored.nClient * 3 / 4) << step.pszWhat;
        const long long nStrips = step.dx > 0 ? 2 * (step.dx + 1) * mirrored.nHeight : 0;
        EXPECT_LE(mirrored.nUpdated, plain.nUpdated * 3 / 2 + nStrips) << step.pszWhat;
        std::cout << GetParam().pszName << ", " << step.pszWhat << ": updated " << mirrored.nUpdated
                  << " px mirrored, " << plain.nUpdated << " px left to right, of "
                  << mirrored.nClient << "\n";
    }
}

const MirrorCase kMirrorCases[] = {
    { "AllControls_RuleTable", &kAllControlsDialog, RULE_TABLE, NULL },
    { "AllControls_Proportional", &kAllControlsDialog, EVERY_CONTROL_TEXT, NULL },
    { "AllControls_MovesXY", &kAllControlsDialog, EVERY_CONTROL_TEXT, "XY" },
    { "Search_RuleTable", &kSearchDialog, RULE_TABLE, NULL },
    { "Search_StretchX", &kSearchDialog, EVERY_CONTROL_TEXT, "SX" },
};

INSTANTIATE_TEST_SUITE_P(Dialogs, MirroredLayoutTest, testing::ValuesIn(kMirrorCases),
                         [](const testing::TestParamInfo<MirrorCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
