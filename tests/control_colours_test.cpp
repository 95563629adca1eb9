// The engine's background colour reaches the controls that paint their own
// background in the colour their dialog answers WM_CTLCOLORSTATIC and
// WM_CTLCOLORBTN with (check boxes, radio buttons, group-box captions,
// statics), on the frame and on a plain dialog alike; edits and lists keep
// their own, and a dialog that answers itself keeps its answer. Captions are
// drawn in a colour that reads on the background, dark or light. Read back
// from the pixels of a real dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "dialog/plain_dialog_layout.h"
#include "dialog/rate_layout_dlg.h"
#include "engine/rate_layout_internals.h"
#include "engine/text_contrast.h"
#include "kit/engine_fixture.h"
#include "kit/real_dialogs.h"
#include "kit/window_pixels.h"

namespace {

const COLORREF kDarkRed = RGB(128, 0, 0);
const COLORREF kOwnAnswer = RGB(0, 160, 0);
// Too dark to read on the dialog's own answer: it is kept all the same.
const COLORREF kOwnText = RGB(0, 96, 0);

enum Host { FRAME, PLAIN_DIALOG };
enum Answer { ENGINE_ANSWERS, DIALOG_ANSWERS };

struct ColourCase {
    const char* pszName;
    Host host;
    Answer answer;
    COLORREF crBack;
};

void PrintTo(const ColourCase& colourCase, std::ostream* os)
{
    *os << colourCase.pszName;
}

// The dialog's own answer, for the check box only: everything else is left
// to the default processing.
HBRUSH OwnAnswerFor(HWND hDlg, WPARAM wParam, LPARAM lParam)
{
    static HBRUSH s_hBrush = CreateSolidBrush(kOwnAnswer);
    if (reinterpret_cast<HWND>(lParam) != GetDlgItem(hDlg, IDC_AC_CHECK))
        return NULL;
    SetTextColor(reinterpret_cast<HDC>(wParam), kOwnText);
    return s_hBrush;
}

class ColouredFrame : public CRateLayoutDlg {
public:
    ColouredFrame(bool bAnswer, COLORREF crBack)
        : CRateLayoutDlg(NULL, NULL), m_bAnswer(bAnswer), m_crBack(crBack) {}

protected:
    BOOL OnInitDialog() override
    {
        CRateLayoutDlg::OnInitDialog();
        FillRealDialog(m_hWnd);
        m_layout.SetBkColor(m_crBack);
        ::SetFocus(::GetDlgItem(m_hWnd, IDCANCEL));
        return FALSE;
    }

    LRESULT OnCtlColor(WPARAM wParam, LPARAM lParam)
    {
        if (HBRUSH hBrush = m_bAnswer ? OwnAnswerFor(m_hWnd, wParam, lParam) : NULL)
            return reinterpret_cast<LRESULT>(hBrush);
        return Default();
    }

    DECLARE_MESSAGE_MAP()

private:
    bool m_bAnswer;
    COLORREF m_crBack;
};

BEGIN_MESSAGE_MAP(ColouredFrame, CRateLayoutDlg)
    ON_MESSAGE(WM_CTLCOLORSTATIC, OnCtlColor)
    ON_MESSAGE(WM_CTLCOLORBTN, OnCtlColor)
END_MESSAGE_MAP()

// lParam: the case.
INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const ColourCase* pCase = reinterpret_cast<const ColourCase*>(lParam);
        SetWindowLongPtrA(hDlg, DWLP_USER, pCase->answer);
        FillRealDialog(hDlg);
        if (CRateLayout* pLayout = AttachRateLayout(hDlg))
            pLayout->SetBkColor(pCase->crBack);
        SetFocus(GetDlgItem(hDlg, IDCANCEL));
        return FALSE;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        if (GetWindowLongPtrA(hDlg, DWLP_USER) == DIALOG_ANSWERS)
            return reinterpret_cast<INT_PTR>(OwnAnswerFor(hDlg, wParam, lParam));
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

// The pixels of a caption: those that are not the background, and how many
// of them contrast with it enough to read.
struct Ink {
    int nPixels = 0;
    int nReadable = 0;
    int nOf = 0;                // of one colour, when asked for
    double maxContrast = 1.0;
};

Ink InkIn(const PixelImage& image, const RECT& rc, COLORREF crBack, COLORREF crOf = CLR_INVALID)
{
    Ink ink;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const COLORREF cr = image.PixelAt(x, y);
            if (cr == crBack || cr == CLR_INVALID)
                continue;
            ++ink.nPixels;
            const double contrast = ContrastRatio(cr, crBack);
            if (contrast >= kReadableContrast)
                ++ink.nReadable;
            if (cr == crOf)
                ++ink.nOf;
            if (contrast > ink.maxContrast)
                ink.maxContrast = contrast;
        }
    }
    return ink;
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
            m_pFrame = new ColouredFrame(bAnswer, colourCase.crBack);
            ASSERT_TRUE(m_pFrame->Create(IDD_ALL_CONTROLS, NULL));
            m_hDlg = m_pFrame->m_hWnd;
        } else {
            m_hDlg = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_ALL_CONTROLS),
                                        NULL, PlainProc,
                                        reinterpret_cast<LPARAM>(&colourCase));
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
    COLORREF Back() const { return GetParam().crBack; }

    // Where a check box or radio button writes its caption: right of its box.
    RECT CaptionOfButton(int nID) const
    {
        RECT rc = ClientRectOf(nID);
        HDC hScreen = GetDC(NULL);
        rc.left += MulDiv(16, GetDeviceCaps(hScreen, LOGPIXELSX), 96);
        ReleaseDC(NULL, hScreen);
        return rc;
    }
    RECT CaptionOfGroupBox(int nID) const
    {
        HWND hGroup = GetDlgItem(m_hDlg, nID);
        RECT rc = {};
        CRateLayout::GetChildRect(m_hDlg, hGroup, &rc);
        PartRects parts;
        GetPartRects(hGroup, &rc, parts, ControlKind::GroupBox);
        return parts[5];
    }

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
        EXPECT_GT(shares.of(Back()), 0.4) << "control " << nID;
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
        EXPECT_GT(shares.of(Back()), 0.4) << "group box " << nID;
        EXPECT_LT(shares.of(crFace), 0.05) << "group box " << nID;
    }
}

TEST_P(ControlColoursTest, EditsAndListsKeepTheirOwnBackground)
{
    for (int nID : kOwnBackground)
        EXPECT_EQ(0.0, Of(nID).of(Back())) << "control " << nID;
}

TEST_P(ControlColoursTest, ADialogThatAnswersKeepsItsAnswer)
{
    const Shares check = Of(IDC_AC_CHECK);
    if (GetParam().answer == DIALOG_ANSWERS) {
        EXPECT_GT(check.of(kOwnAnswer), 0.4);
        EXPECT_EQ(0.0, check.of(Back()));
        // Its text colour too, though it reads poorly there.
        const Ink ink = InkIn(*m_pImage, CaptionOfButton(IDC_AC_CHECK), kOwnAnswer, kOwnText);
        EXPECT_GE(ink.nOf, 5) << ink.nPixels << " caption pixels";
    } else {
        EXPECT_EQ(0.0, check.of(kOwnAnswer));
    }
}

// Every caption on the engine's background is drawn in a colour that reads
// on it: enough of its pixels have a contrast of 4.5:1 or more.
TEST_P(ControlColoursTest, CaptionsReadOnTheBackground)
{
    struct Caption {
        const char* pszName;
        int nID;
        RECT rc;
    };
    const Caption captions[] = {
        { "static", IDC_AC_NAME_LABEL, ClientRectOf(IDC_AC_NAME_LABEL) },
        { "check box", IDC_AC_CHECK, CaptionOfButton(IDC_AC_CHECK) },
        { "radio button", IDC_AC_RADIO, CaptionOfButton(IDC_AC_RADIO) },
        { "group box", IDC_AC_COMBO_GROUP, CaptionOfGroupBox(IDC_AC_COMBO_GROUP) },
        { "inner group box", IDC_AC_INNER_GROUP, CaptionOfGroupBox(IDC_AC_INNER_GROUP) },
    };
    for (const Caption& c : captions) {
        if (c.nID == IDC_AC_CHECK && GetParam().answer == DIALOG_ANSWERS)
            continue;
        const Ink ink = InkIn(*m_pImage, c.rc, Back());
        EXPECT_GE(ink.nPixels, 10) << c.pszName << ": no caption drawn";
        EXPECT_GE(ink.nReadable, 5) << c.pszName << ": " << ink.nReadable << " of " << ink.nPixels
                                     << " pixels read, the best at " << ink.maxContrast << ":1";
    }
}

const ColourCase kColourCases[] = {
    { "Frame", FRAME, ENGINE_ANSWERS, kDarkRed },
    { "Frame_AnsweringItself", FRAME, DIALOG_ANSWERS, kDarkRed },
    { "PlainDialog", PLAIN_DIALOG, ENGINE_ANSWERS, kDarkRed },
    { "PlainDialog_AnsweringItself", PLAIN_DIALOG, DIALOG_ANSWERS, kDarkRed },
    { "Frame_Navy", FRAME, ENGINE_ANSWERS, RGB(0, 0, 96) },
    { "PlainDialog_Forest", PLAIN_DIALOG, ENGINE_ANSWERS, RGB(24, 48, 24) },
    { "PlainDialog_Slate_AnsweringItself", PLAIN_DIALOG, DIALOG_ANSWERS, RGB(70, 80, 90) },
    { "Frame_Cream", FRAME, ENGINE_ANSWERS, RGB(255, 250, 205) },
    { "PlainDialog_Sky", PLAIN_DIALOG, ENGINE_ANSWERS, RGB(170, 210, 250) },
    // Black text just reads here (4.67:1): the system's colour is kept.
    { "Frame_Steel", FRAME, ENGINE_ANSWERS, RGB(110, 120, 130) },
};

INSTANTIATE_TEST_SUITE_P(Hosts, ControlColoursTest, testing::ValuesIn(kColourCases),
                         [](const testing::TestParamInfo<ColourCase>& info) {
                             return std::string(info.param.pszName);
                         });

}  // namespace
