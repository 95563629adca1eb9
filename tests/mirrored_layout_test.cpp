// A dialog laid out right to left (WS_EX_LAYOUTRTL) is the mirror image of
// the same dialog laid out left to right: its client coordinates run from
// the right edge, and the same rules give every control the same rectangle
// in them at every size.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "dialog/rate_layout_dlg.h"
#include "kit/engine_fixture.h"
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
