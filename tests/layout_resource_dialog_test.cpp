// Dialogs that take their layout from the resource file, on real windows:
// Unicode plain dialogs attached with their template and the frame, each
// with no rule in code, move every control edge by its rate times the
// growth; rules in code override the resource; bad records are reported
// with their numbers and the rest is applied.
#include <gtest/gtest.h>

#include <windows.h>

#include <cmath>
#include <string>
#include <vector>

#include "dialog/plain_dialog_layout.h"
#include "dialog/rate_layout_dlg.h"
#include "kit/message_box_watcher.h"
#include "kit/message_pump.h"

namespace {

enum {
    IDD_TENSILO = 300, IDD_EDITOR = 301, IDD_BOTH = 302, IDD_BAD = 303, IDD_BAD_VERSION = 304,
    IDD_NONE = 305, IDD_VERSION_ALONE = 306, IDD_FEWER_RECORDS = 307, IDD_MORE_RECORDS = 308
};

// The growth divides evenly by the sixteenths in the tables: a rate of 1/16 of 160 is 10 pixels
// and 5/16 is 50. Heights can still give fractions, since 0.25 of 90 is 22.5, which is why the
// edge checks allow a pixel.
const int kGrowX = 160;
const int kGrowY = 90;

// The share of the dialog's growth that each edge moves by: 0 stays put, 1 follows the far side.
// The order is left, right, top, bottom, not that of a RECT, so { 0, 1, 0, 0 } stretches a control
// across.
struct Rates {
    double left, right, top, bottom;
};

const Rates kStill = { 0, 0, 0, 0 };

// A control by its place in z-order among the template's controls, with the
// rates the resource gives it.
struct ExpectedControl {
    // Used only as the label in failure messages. A row is matched to its control by position, so
    // the tables must keep the template's order.
    const char* pszName;
    Rates rates;
};

// The TENSILO_LAYOUT dialog's records, as rates. Each of the three
// distributed buttons grows by a quarter; the two steps between them and
// the two end margins (gap 1: a step each) share the last quarter.
const ExpectedControl kTensiloControls[] = {
    { "1001 SX", { 0, 1, 0, 0 } },
    { "1002 SXY", { 0, 1, 0, 1 } },
    { "1003 X", { 1, 1, 0, 0 } },
    { "1004 X", { 1, 1, 0, 0 } },
    { "1005 0.25 0.75 0 1", { 0.25, 0.75, 0, 1 } },
    { "1006 even", { 1.0 / 16, 5.0 / 16, 1, 1 } },
    { "1007 even", { 6.0 / 16, 10.0 / 16, 1, 1 } },
    { "1008 even", { 11.0 / 16, 15.0 / 16, 1, 1 } },
    { "1009 no record", kStill },
    { "IDOK XY", { 1, 1, 1, 1 } },
    { "IDCANCEL XY", { 1, 1, 1, 1 } },
};

// The AFX_DIALOG_LAYOUT dialog's percentages, as rates.
const ExpectedControl kEditorControls[] = {
    { "1001 size X 100", { 0, 1, 0, 0 } },
    { "1002 size 100 100", { 0, 1, 0, 1 } },
    { "1003 move X 100", { 1, 1, 0, 0 } },
    { "half: move 50 25, size 50 75", { 0.5, 1, 0.25, 1 } },
    { "zeros: still", kStill },
    { "clamped: move X 250, size Y 300", { 1, 1, 0, 1 } },
    { "IDOK move 100 100", { 1, 1, 1, 1 } },
    { "IDCANCEL move 100 100", { 1, 1, 1, 1 } },
};

// The template's controls in z-order: the engine's size grip is none of them.
std::vector<HWND> TemplateControls(HWND hDlg)
{
    // A dialog with no layout gives null here, and then every child is kept. With a layout, its
    // grip must be left out, or the count and the pairing by index with the expected tables would
    // be off.
    CRateLayout* pLayout = CRateLayout::FromWindow(hDlg);
    std::vector<HWND> controls;
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        if (!pLayout || h != pLayout->GetSizeGrip())
            controls.push_back(h);
    return controls;
}

// Gives the child's rectangle in the dialog's client coordinates, so that rectangles taken before
// and after a resize can be compared wherever the dialog stands on the screen.
RECT ChildRect(HWND hDlg, HWND hChild)
{
    RECT rc;
    GetWindowRect(hChild, &rc);
    // GetWindowRect answers in screen coordinates. The count of 2 maps the RECT as two points, its
    // top left and bottom right corners.
    MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Grows the dialog and checks each edge against its rate times the growth
// of the client area, within a pixel.
void ExpectEdgesFollowRates(HWND hDlg, const ExpectedControl* pExpected, size_t nExpected)
{
    const std::vector<HWND> controls = TemplateControls(hDlg);
    // The loop below indexes pExpected by control, so a differing count must stop here. A fatal
    // assertion in this helper returns from the helper only; the calling test goes on and still
    // destroys its dialog.
    ASSERT_EQ(nExpected, controls.size());
    std::vector<RECT> before;
    for (HWND h : controls)
        before.push_back(ChildRect(hDlg, h));
    // The old rectangles and client size have to be taken before the resize, as every expected
    // edge is computed from them.
    RECT rcClient, rcWindow;
    GetClientRect(hDlg, &rcClient);
    GetWindowRect(hDlg, &rcWindow);
    // SetWindowPos takes the outer size, so the growth is added to the window rectangle. The zero
    // position is ignored because of SWP_NOMOVE.
    SetWindowPos(hDlg, NULL, 0, 0, rcWindow.right - rcWindow.left + kGrowX,
                 rcWindow.bottom - rcWindow.top + kGrowY, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    RECT rcGrown;
    GetClientRect(hDlg, &rcGrown);
    const double dx = rcGrown.right - rcClient.right;
    const double dy = rcGrown.bottom - rcClient.bottom;
    // The client area must have grown by exactly the amount asked for. If a size limit had held
    // the window back, the edge checks would be measuring another growth than the tables were made
    // for.
    ASSERT_EQ(kGrowX, dx);
    ASSERT_EQ(kGrowY, dy);
    for (size_t i = 0; i < controls.size(); ++i) {
        const RECT now = ChildRect(hDlg, controls[i]);
        const Rates& r = pExpected[i].rates;
        const char* pszName = pExpected[i].pszName;
        // For "1006 even" the left edge is due 160 / 16 = 10 pixels further right and the right
        // edge 160 * 5 / 16 = 50, so the button widens by 40, a quarter of the growth.
        EXPECT_NEAR(before[i].left + r.left * dx, now.left, 1.0) << pszName;
        EXPECT_NEAR(before[i].right + r.right * dx, now.right, 1.0) << pszName;
        EXPECT_NEAR(before[i].top + r.top * dy, now.top, 1.0) << pszName;
        EXPECT_NEAR(before[i].bottom + r.bottom * dy, now.bottom, 1.0) << pszName;
    }
}

// ---- plain Unicode dialogs ---------------------------------------------------

struct PlainRun {
    // Names both the dialog template to create and the resource name handed to the attach.
    UINT nTemplate;
    bool bAttach;
    const char* pszCodeRule;    // set on 1001 after the attach, or null
};

// Takes its PlainRun from the creation parameter and reads it during WM_INITDIALOG only, so the
// struct need not outlive the CreatePlain call. Returning FALSE for other messages leaves them to
// the default dialog handling.
INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message != WM_INITDIALOG)
        return FALSE;
    const PlainRun* pRun = reinterpret_cast<const PlainRun*>(lParam);
    if (!pRun->bAttach)
        return TRUE;
    // At WM_INITDIALOG the template's controls already exist, so rules can find them by id.
    // MAKEINTRESOURCEA is fine in a Unicode dialog, since the name is an integer id and not text.
    CRateLayout* pLayout = AttachRateLayout(hDlg, GetModuleHandleW(NULL),
                                            MAKEINTRESOURCEA(pRun->nTemplate));
    // The rule from code comes after the attach has applied the resource, so it is the later word
    // on control 1001. The attach may return null, and then there is nothing to set it on.
    if (pLayout && pRun->pszCodeRule)
        pLayout->SetControlRule(1001, pRun->pszCodeRule);
    return TRUE;
}

// Creates a modeless dialog, shows it and returns it, or null when creation fails. The caller must
// destroy it. WM_INITDIALOG is handled before CreateDialogParamW returns, so passing the address
// of the caller's run is sound.
HWND CreatePlain(const PlainRun& run)
{
    HWND hDlg = CreateDialogParamW(GetModuleHandleW(NULL), MAKEINTRESOURCEW(run.nTemplate), NULL,
                                   PlainProc, reinterpret_cast<LPARAM>(&run));
    if (hDlg) {
        ShowWindow(hDlg, SW_SHOW);
        PumpMessages();
    }
    return hDlg;
}

struct PlainCase {
    // Becomes the suffix of the test's name, where GoogleTest accepts only letters, digits and
    // underscores, and needs each one to be unique.
    const char* pszName;
    UINT nTemplate;
    const ExpectedControl* pExpected;
    size_t nExpected;
};

class ResourceLayoutPlain : public testing::TestWithParam<PlainCase> {};

TEST_P(ResourceLayoutPlain, EveryEdgeMovesByItsRateTimesTheGrowth)
{
    const PlainCase& c = GetParam();
    // Declared before the dialog is created because a warning box would come up during the attach,
    // inside CreatePlain.
    MessageBoxWatcher boxes;
    const PlainRun run = { c.nTemplate, true, NULL };
    HWND hDlg = CreatePlain(run);
    ASSERT_TRUE(hDlg);
    EXPECT_TRUE(IsWindowUnicode(hDlg));
    ExpectEdgesFollowRates(hDlg, c.pExpected, c.nExpected);
    EXPECT_EQ(0, boxes.Count());
    DestroyWindow(hDlg);
}

// The row counts are worked out here, where the tables are still arrays; in PlainCase they are
// plain pointers and their size is lost.
INSTANTIATE_TEST_SUITE_P(Resources, ResourceLayoutPlain, testing::Values(
    PlainCase{ "TensiloLayout", IDD_TENSILO, kTensiloControls, sizeof kTensiloControls / sizeof kTensiloControls[0] },
    PlainCase{ "DialogEditorLayout", IDD_EDITOR, kEditorControls, sizeof kEditorControls / sizeof kEditorControls[0] }),
    [](const testing::TestParamInfo<PlainCase>& info) { return std::string(info.param.pszName); });

// The "min 320x260" record is the plain dialog's minimum too.
TEST(ResourceLayout, PlainDialogTakesTheMinimumRecord)
{
    const PlainRun run = { IDD_TENSILO, true, NULL };
    HWND hDlg = CreatePlain(run);
    ASSERT_TRUE(hDlg);
    // Asks for an outer size far below the minimum. The record's 320 by 260 is then compared with
    // the window rectangle, so it counts the frame and caption, not just the client area.
    SetWindowPos(hDlg, NULL, 0, 0, 100, 100, SWP_NOMOVE | SWP_NOZORDER);
    PumpMessages();
    RECT rc;
    GetWindowRect(hDlg, &rc);
    EXPECT_EQ(320, rc.right - rc.left);
    EXPECT_EQ(260, rc.bottom - rc.top);
    DestroyWindow(hDlg);
}

// Which resource wins, and what is no layout: the edit's right edge tells.
TEST(ResourceLayout, TensiloFirstThenTheEditorsAndNoneOrAVersionAloneLeaveAllStill)
{
    struct Case {
        const char* pszName;
        UINT nTemplate;
        const char* pszCodeRule;
        // The rates expected of control 1001 alone. The rule "XY" moves it whole with the corner,
        // { 1, 1, 1, 1 }, and "0.0" holds it still although the resource would stretch it.
        Rates edit;
    } const cases[] = {
        { "Tensilo's over the editor's", IDD_BOTH, NULL, { 0, 1, 0, 0 } },
        { "code over the resource", IDD_TENSILO, "XY", { 1, 1, 1, 1 } },
        { "code over the editor's", IDD_EDITOR, "0.0", kStill },
        { "no resource", IDD_NONE, NULL, kStill },
        { "a version alone", IDD_VERSION_ALONE, NULL, kStill },
    };
    for (const Case& c : cases) {
        MessageBoxWatcher boxes;
        const PlainRun run = { c.nTemplate, true, c.pszCodeRule };
        HWND hDlg = CreatePlain(run);
        ASSERT_TRUE(hDlg) << c.pszName;
        const ExpectedControl edit = { c.pszName, c.edit };
        // Every control starts out as expected to stay still. That stands for the templates with
        // no table here; for the other two, the rows are filled in below.
        std::vector<ExpectedControl> expected(TemplateControls(hDlg).size(),
                                              ExpectedControl{ c.pszName, kStill });
        std::vector<HWND> controls = TemplateControls(hDlg);
        // Only the edit (1001) is checked against the case; the others as the
        // resource has them are the test above's.
        for (size_t i = 0; i < controls.size(); ++i) {
            // The id is tested first so that the case's own rates win over the table's row for
            // 1001. The remaining rows can be taken by index, because the tables and the controls
            // are both in z-order.
            if (GetDlgCtrlID(controls[i]) == 1001)
                expected[i] = edit;
            else if (c.nTemplate == IDD_TENSILO)
                expected[i] = kTensiloControls[i];
            else if (c.nTemplate == IDD_EDITOR)
                expected[i] = kEditorControls[i];
        }
        ExpectEdgesFollowRates(hDlg, expected.data(), expected.size());
        EXPECT_EQ(0, boxes.Count()) << c.pszName;
        DestroyWindow(hDlg);
    }
}

// The editor's records pair with the children in z-order: children past the
// records stay, records past the children are ignored.
TEST(ResourceLayout, EditorRecordsAndChildrenOfOtherCounts)
{
    // Three children against a single record: only the first child gets a rate, and the two after
    // it are expected to stay where they are.
    const ExpectedControl fewer[] = {
        { "1001 size X 100", { 0, 1, 0, 0 } }, { "1003 no record", kStill },
        { "1004 no record", kStill },
    };
    // One child only, so the list has one row. The surplus records must neither move it further
    // nor raise a warning, which the box count checks.
    const ExpectedControl more[] = { { "1001 move 100 100", { 1, 1, 1, 1 } } };
    struct Case {
        UINT nTemplate;
        const ExpectedControl* pExpected;
        size_t nExpected;
    } const cases[] = {
        { IDD_FEWER_RECORDS, fewer, 3 },
        { IDD_MORE_RECORDS, more, 1 },
    };
    for (const Case& c : cases) {
        MessageBoxWatcher boxes;
        const PlainRun run = { c.nTemplate, true, NULL };
        HWND hDlg = CreatePlain(run);
        ASSERT_TRUE(hDlg) << c.nTemplate;
        ExpectEdgesFollowRates(hDlg, c.pExpected, c.nExpected);
        EXPECT_EQ(0, boxes.Count()) << c.nTemplate;
        DestroyWindow(hDlg);
    }
}

// With no handler, each bad record is a warning box that names it; the
// sound records still apply.
TEST(ResourceLayout, PlainDialogShowsABoxForEachBadRecord)
{
    MessageBoxWatcher boxes;
    const PlainRun run = { IDD_BAD, true, NULL };
    HWND hDlg = CreatePlain(run);
    ASSERT_TRUE(hDlg);
    // A box's text is the record's name, its rule and the reason, joined by colons. Numbers count
    // sound records too, so 3 is followed by 5. Comparing whole vectors also fixes the order of
    // the boxes and rules out extra ones.
    const std::vector<std::string> expected = {
        "TENSILO_LAYOUT record 1: SX+QQ: " + UnknownKeywordWarning("QQ"),
        "TENSILO_LAYOUT record 2: even 1: even needs SPAN GAP",
        "TENSILO_LAYOUT record 3: X: 1999 names no control",
        "TENSILO_LAYOUT record 5: min 300x200: min is for ids 0, 0",
    };
    EXPECT_EQ(expected, boxes.Texts());
    // A bad keyword spoils only itself: in "SX+QQ" the SX still holds, so the right edge of 1001
    // follows all 160 pixels. The bad even record leaves 1002 unmoved.
    const ExpectedControl controls[] = {
        { "1001 SX before the bad keyword", { 0, 1, 0, 0 } },
        { "1002 bad even", kStill },
        { "IDOK XY", { 1, 1, 1, 1 } },
    };
    ExpectEdgesFollowRates(hDlg, controls, 3);
    DestroyWindow(hDlg);
}

// ---- the frame -----------------------------------------------------------------

struct HeardWarning {
    // One call of the warning handler. The texts are held as strings, so the list does not depend
    // on how long the handler's pointers stay valid.
    int nControlID;
    std::string rule;
    std::string keyword;
};

// The context must be the vector of HeardWarning registered with the handler; CResourceFrame
// passes its own member.
void RecordWarning(void* pContext, int nControlID, const char* pszRule, const char* pszKeyword)
{
    static_cast<std::vector<HeardWarning>*>(pContext)->push_back({ nControlID, pszRule, pszKeyword });
}

class CResourceFrame : public CRateLayoutDlg {
public:
    CResourceFrame(UINT nIDTemplate, const char* pszCodeRule = NULL)
        : CRateLayoutDlg(nIDTemplate, NULL, NULL, NULL), m_pszCodeRule(pszCodeRule)
    {
        // Registered in the constructor, before Create, so that warnings raised while the dialog
        // is being created are heard. The handler keeps the address of a member, so the object
        // must stay where it is while warnings can come.
        SetRuleWarningHandler(&RecordWarning, &heard);
    }

    std::vector<HeardWarning> heard;
    bool bHadRulesAtInit = false;

protected:
    BOOL OnInitDialog() override
    {
        // Looked at before the base class's OnInitDialog runs. A list holding nothing but the size
        // grip's anchor does not count: there must be a second anchor, or a single one on some
        // other window.
        bHadRulesAtInit = m_layout.GetFirstAnchor() != NULL
            && (m_layout.GetFirstAnchor()->pNext != NULL
                || m_layout.GetFirstAnchor()->hCtrl != m_layout.GetSizeGrip());
        // The resource's rules are already in place at this point, so this call replaces the one
        // for 1001 instead of being replaced by it.
        if (m_pszCodeRule)
            SetControlRule(1001, m_pszCodeRule);
        return CRateLayoutDlg::OnInitDialog();
    }

private:
    // Only the pointer is kept, so the text must last until OnInitDialog has run.
    const char* m_pszCodeRule;
};

struct FrameCase {
    const char* pszName;
    UINT nTemplate;
    const ExpectedControl* pExpected;
    size_t nExpected;
};

class ResourceLayoutFrame : public testing::TestWithParam<FrameCase> {};

TEST_P(ResourceLayoutFrame, RulesAreInPlaceBeforeOnInitDialogAndFollowTheGrowth)
{
    const FrameCase& c = GetParam();
    CResourceFrame dlg(c.nTemplate);
    ASSERT_TRUE(dlg.Create(c.nTemplate));
    // The flag is set during Create, so it can be read as soon as Create has returned.
    EXPECT_TRUE(dlg.bHadRulesAtInit);
    ShowWindow(dlg.m_hWnd, SW_SHOW);
    PumpMessages();
    ExpectEdgesFollowRates(dlg.m_hWnd, c.pExpected, c.nExpected);
    EXPECT_TRUE(dlg.heard.empty());
    dlg.DestroyWindow();
}

INSTANTIATE_TEST_SUITE_P(Resources, ResourceLayoutFrame, testing::Values(
    FrameCase{ "TensiloLayout", IDD_TENSILO, kTensiloControls, sizeof kTensiloControls / sizeof kTensiloControls[0] },
    FrameCase{ "DialogEditorLayout", IDD_EDITOR, kEditorControls, sizeof kEditorControls / sizeof kEditorControls[0] }),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.pszName); });

TEST(ResourceLayout, FrameTakesTheMinimumRecordAndCodeOverridesTheResource)
{
    CResourceFrame dlg(IDD_TENSILO, "XY");
    ASSERT_TRUE(dlg.Create(IDD_TENSILO));
    const SIZE minimum = dlg.GetMinTrackSize();
    EXPECT_EQ(320, minimum.cx);
    EXPECT_EQ(260, minimum.cy);
    ShowWindow(dlg.m_hWnd, SW_SHOW);
    PumpMessages();
    // 11 is the number of rows in kTensiloControls. It has to change with the table, or the count
    // check in ExpectEdgesFollowRates fails.
    std::vector<ExpectedControl> expected(kTensiloControls, kTensiloControls + 11);
    // Row 0 is control 1001, which the resource only stretches across; the rule from code moves
    // all four edges instead.
    expected[0] = ExpectedControl{ "1001 XY from code", { 1, 1, 1, 1 } };
    ExpectEdgesFollowRates(dlg.m_hWnd, expected.data(), expected.size());
    dlg.DestroyWindow();
}

TEST(ResourceLayout, FrameHandlerHearsEachBadRecordWithItsNumber)
{
    struct Case {
        UINT nTemplate;
        // The handler gets in parts what a box joins: the control id, the record with its rule,
        // and the bare keyword or the reason. A record for a range gives its first id, and a fault
        // of the whole resource gives id 0.
        std::vector<HeardWarning> expected;
    } const cases[] = {
        { IDD_BAD, {
            { 1001, "TENSILO_LAYOUT record 1: SX+QQ", "QQ" },
            { 1002, "TENSILO_LAYOUT record 2: even 1", "even needs SPAN GAP" },
            { 1999, "TENSILO_LAYOUT record 3: X", "1999 names no control" },
            { IDOK, "TENSILO_LAYOUT record 5: min 300x200", "min is for ids 0, 0" } } },
        { IDD_BAD_VERSION, { { 0, "AFX_DIALOG_LAYOUT", "version 1 is not 0: nothing applied" } } },
    };
    for (const Case& c : cases) {
        MessageBoxWatcher boxes;
        CResourceFrame dlg(c.nTemplate);
        ASSERT_TRUE(dlg.Create(c.nTemplate));
        // The counts must agree before heard is indexed by the expected rows.
        ASSERT_EQ(c.expected.size(), dlg.heard.size()) << c.nTemplate;
        for (size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(c.expected[i].nControlID, dlg.heard[i].nControlID) << i;
            EXPECT_EQ(c.expected[i].rule, dlg.heard[i].rule) << i;
            EXPECT_EQ(c.expected[i].keyword, dlg.heard[i].keyword) << i;
        }
        // With a handler set, the warnings go to it alone and no box may appear.
        EXPECT_EQ(0, boxes.Count());
        // A refused version applies nothing: the edit stays.
        if (c.nTemplate == IDD_BAD_VERSION) {
            ShowWindow(dlg.m_hWnd, SW_SHOW);
            PumpMessages();
            const ExpectedControl still[] = { { "1001 refused", kStill } };
            ExpectEdgesFollowRates(dlg.m_hWnd, still, 1);
        }
        dlg.DestroyWindow();
    }
}

}  // namespace
