// The engine's background colour reaches the controls that paint their own
// background in the colour their dialog answers WM_CTLCOLORSTATIC and
// WM_CTLCOLORBTN with (check boxes, radio buttons, group-box captions,
// statics), on the frame and on a plain dialog alike; edits and lists keep
// their own, and a dialog that answers itself keeps its answer. Read back
// from the pixels of a real dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "dialog/plain_dialog_layout.h"
#include "dialog/rate_layout_dlg.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"
#include "kit/real_dialogs.h"
#include "kit/window_pixels.h"

namespace {

const COLORREF kDarkRed = RGB(128, 0, 0);
const COLORREF kOwnAnswer = RGB(0, 160, 0);

enum Host { FRAME, PLAIN_DIALOG };
enum Answer { ENGINE_ANSWERS, DIALOG_ANSWERS };

struct ColourCase {
    const char* pszName;
    Host host;
    Answer answer;
};

void PrintTo(const ColourCase& colourCase, std::ostream* os)
{
    *os << colourCase.pszName;
}

// The dialog's own answer, for the check box only: everything else is left
// to the default processing.
HBRUSH OwnAnswerFor(HWND hDlg, LPARAM lParam)
{
    static HBRUSH s_hBrush = CreateSolidBrush(kOwnAnswer);
    return reinterpret_cast<HWND>(lParam) == GetDlgItem(hDlg, IDC_AC_CHECK) ? s_hBrush : NULL;
}

class ColouredFrame : public CRateLayoutDlg {
public:
    explicit ColouredFrame(bool bAnswer) : CRateLayoutDlg(NULL, NULL), m_bAnswer(bAnswer) {}

protected:
    BOOL OnInitDialog() override
    {
        CRateLayoutDlg::OnInitDialog();
        FillRealDialog(m_hWnd);
        m_layout.SetBkColor(kDarkRed);
        ::SetFocus(::GetDlgItem(m_hWnd, IDCANCEL));
        return FALSE;
    }

    LRESULT OnCtlColor(WPARAM, LPARAM lParam)
    {
        if (HBRUSH hBrush = m_bAnswer ? OwnAnswerFor(m_hWnd, lParam) : NULL)
            return reinterpret_cast<LRESULT>(hBrush);
        return Default();
    }

    DECLARE_MESSAGE_MAP()

private:
    bool m_bAnswer;
};

BEGIN_MESSAGE_MAP(ColouredFrame, CRateLayoutDlg)
    ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColor)
    ON_MESSAGE(WM_CTLCOLORBTN, OnCtlColor)
END_MESSAGE_MAP()

INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        FillRealDialog(hDlg);
        if (CRateLayout* pLayout = AttachRateLayout(hDlg))
            pLayout->SetBkColor(kDarkRed);
        SetFocus(GetDlgItem(hDlg, IDCANCEL));
        return FALSE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (GetWindowLongPtrA(hDlg, DWLP_USER) == DIALOG_ANSWERS)
            return reinterpret_cast<INT_PTR>(OwnAnswerFor(hDlg, lParam));
        return FALSE;
    default:
        return FALSE;
    }
}

// Shares of a rectangle's pixels in a colour.
struct Shares {
    double of(COLORREF color) const;
    const PixelImage* pImage;
    RECT rc;
};

double Shares::of(COLORREF color) const
{
    int n = 0, nAll = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            ++nAll;
            if (pImage->PixelAt(x, y) == color)
                ++n;
        }
    }
    return nAll ? static_cast<double>(n) / nAll : 0.0;
}

class ControlColoursTest : public testing::TestWithParam<ColourCase> {
protected:
    void SetUp() override
    {
        INITCOMMONCONTROLSEX classes = { sizeof(classes), ICC_WIN95_CLASSES | ICC_DATE_CLASSES };
        InitCommonControlsEx(&classes);
        const ColourCase& colourCase = GetParam();
        const bool bAnswer = colourCase.answer == DIALOG_ANSWERS;
        if (colourCase.host == FRAME) {
            m_pFrame = new ColouredFrame(bAnswer);
            ASSERT_TRUE(m_pFrame->Create(IDD_ALL_CONTROLS, NULL));
            m_hDlg = m_pFrame->m_hWnd;
        } else {
            m_hDlg = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_ALL_CONTROLS),
                                        NULL, PlainProc, colourCase.answer);
            ASSERT_TRUE(m_hDlg);
        }
        SetWindowPos(m_hDlg, HWND_TOP, 20, 20, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        RedrawWindow(m_hDlg, NULL, NULL,
                     RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpMessages();
        RECT rc;
        GetClientRect(m_hDlg, &rc);
        m_pImage = new PixelImage(rc.right, rc.bottom);
        ASSERT_TRUE(m_pImage->CaptureFrom(m_hDlg));
    }

    void TearDown() override
    {
        delete m_pImage;
        if (m_pFrame) {
            m_pFrame->DestroyWindow();
            delete m_pFrame;
        } else if (m_hDlg) {
            DestroyWindow(m_hDlg);
        }
    }

    Shares Of(int nID) const { return { m_pImage, ClientRectOf(nID) }; }

    // A control's client area in the dialog's client coordinates: its own
    // edge is drawn in system colours whatever the dialog answers.
    RECT ClientRectOf(int nID) const
    {
        HWND hCtrl = GetDlgItem(m_hDlg, nID);
        RECT rc = {};
        GetClientRect(hCtrl, &rc);
        MapWindowPoints(hCtrl, m_hDlg, reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    }

    ColouredFrame* m_pFrame = NULL;
    HWND m_hDlg = NULL;
    PixelImage* m_pImage = NULL;
};

const int kTransparentBacked[] = {
    IDC_AC_NAME_LABEL, IDC_AC_CHECK, IDC_AC_RADIO, IDC_AC_SLIDER,
};
const int kOwnBackground[] = { IDC_AC_NAME, IDC_AC_LIST, IDC_AC_MULTILINE, IDC_AC_TREE };

TEST_P(ControlColoursTest, TransparentBackedControlsShowTheDialogColour)
{
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    for (int nID : kTransparentBacked) {
        if (nID == IDC_AC_CHECK && GetParam().answer == DIALOG_ANSWERS)
            continue;
        const Shares shares = Of(nID);
        EXPECT_GT(shares.of(kDarkRed), 0.4) << "control " << nID;
        EXPECT_LT(shares.of(crFace), 0.05) << "control " << nID;
    }
}

// The caption sits on the dialog's colour, not on a box of the default one.
TEST_P(ControlColoursTest, GroupBoxCaptionsShowTheDialogColour)
{
    const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
    for (int nID : { IDC_AC_COMBO_GROUP, IDC_AC_OUTER_GROUP, IDC_AC_INNER_GROUP }) {
        HWND hGroup = GetDlgItem(m_hDlg, nID);
        RECT rc;
        ASSERT_TRUE(CRateLayout::GetChildRect(m_hDlg, hGroup, &rc));
        PartRects parts;
        GetPartRects(hGroup, &rc, parts, ControlKind::GroupBox);
        const Shares shares = { m_pImage, parts[5] };
        EXPECT_GT(shares.of(kDarkRed), 0.4) << "group box " << nID;
        EXPECT_LT(shares.of(crFace), 0.05) << "group box " << nID;
    }
}

TEST_P(ControlColoursTest, EditsAndListsKeepTheirOwnBackground)
{
    for (int nID : kOwnBackground)
        EXPECT_EQ(0.0, Of(nID).of(kDarkRed)) << "control " << nID;
}

TEST_P(ControlColoursTest, ADialogThatAnswersKeepsItsAnswer)
{
    const Shares check = Of(IDC_AC_CHECK);
    if (GetParam().answer == DIALOG_ANSWERS) {
        EXPECT_GT(check.of(kOwnAnswer), 0.4);
        EXPECT_EQ(0.0, check.of(kDarkRed));
    } else {
        EXPECT_EQ(0.0, check.of(kOwnAnswer));
    }
}

const ColourCase kColourCases[] = {
    { "Frame", FRAME, ENGINE_ANSWERS },
    { "Frame_AnsweringItself", FRAME, DIALOG_ANSWERS },
    { "PlainDialog", PLAIN_DIALOG, ENGINE_ANSWERS },
    { "PlainDialog_AnsweringItself", PLAIN_DIALOG, DIALOG_ANSWERS },
};

INSTANTIATE_TEST_SUITE_P(Hosts, ControlColoursTest, testing::ValuesIn(kColourCases),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
