// The preview's pictures are the dialog as a live program shows it: the
// preview program renders the demo's main dialog and the every-control
// dialog from their compiled scripts, and each picture equals, pixel for
// pixel, the same template made into a dialog of this program, given the
// same rules by code and resized to the same sizes in the same order.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "demo/remote/tensilo_remote.h"
#include "demo/resource.h"
#include "demo/layout_rules.h"
#include "dialog/plain_dialog_layout.h"
#include "kit/message_pump.h"
#include "kit/real_dialogs.h"
#include "kit/window_pixels.h"

namespace {

// Long enough for the frame refresh, 10 ms after the last size change.
void Settle()
{
    // Each round sleeps first and then pumps, so that messages which fall due during the sleep are
    // handled before the next one. About 60 ms pass in all, well beyond the refresh delay.
    for (int i = 0; i < 6; ++i) {
        Sleep(10);
        PumpMessages();
    }
}

// Runs the preview program; its exit code, or -1 when it did not start.
int RunPreview(const std::string& arguments, std::string* pOutput = NULL)
{
    // TRUE makes both pipe ends inheritable; the child needs the write end as its output.
    SECURITY_ATTRIBUTES inherit = { sizeof(inherit), NULL, TRUE };
    HANDLE hRead = NULL, hWrite = NULL;
    if (!CreatePipe(&hRead, &hWrite, &inherit, 0))
        return -1;
    // The read end stays with this process, so the child is not given a handle to it.
    SetHandleInformation(hRead, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    // Both streams share the pipe, so error messages land in the output that a failed assertion
    // prints.
    startup.hStdOutput = hWrite;
    startup.hStdError = hWrite;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    PROCESS_INFORMATION process = {};
    std::string command = "\"" + tensilo_remote::WindowsPath(PREVIEW_EXE) + "\" " + arguments;
    const BOOL bStarted = CreateProcessA(NULL, &command[0], NULL, NULL, TRUE, 0, NULL, NULL,
                                         &startup, &process);
    // This process must give up its own write end before reading. ReadFile reports the end only
    // when no write handle is left, and the loop below would otherwise never finish. If the child
    // did not start, this was the last one and the loop ends at once.
    CloseHandle(hWrite);
    std::string output;
    char buffer[512];
    DWORD nRead;
    // The pipe is emptied before the wait, because a child that fills it blocks until someone
    // reads.
    while (ReadFile(hRead, buffer, sizeof(buffer), &nRead, NULL) && nRead > 0)
        output.append(buffer, nRead);
    CloseHandle(hRead);
    if (!bStarted)
        return -1;
    // If the wait runs out, the exit code read below is STILL_ACTIVE, 259, which the caller's
    // upper bound of 1 turns into a failure.
    WaitForSingleObject(process.hProcess, 60000);
    DWORD code = static_cast<DWORD>(-1);
    GetExitCodeProcess(process.hProcess, &code);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (pOutput)
        *pOutput = output;
    return static_cast<int>(code);
}

std::string TempFolder(const char* pszName)
{
    char sz[MAX_PATH];
    GetTempPathA(sizeof(sz), sz);
    // GetTempPathA's result ends with a backslash, so the name can follow directly.
    const std::string folder = std::string(sz) + pszName;
    // The result is not looked at: a folder left by an earlier run is used again.
    CreateDirectoryA(folder.c_str(), NULL);
    return folder;
}

void WriteText(const std::string& path, const std::string& text)
{
    // Binary mode keeps each LF as written instead of turning it into CR LF.
    std::ofstream out(path.c_str(), std::ios::binary);
    out << text;
}

// The picture names the preview listed, in the order it rendered them.
std::vector<std::string> PictureNames(const std::string& folder)
{
    std::ifstream list((folder + "\\pictures.txt").c_str());
    std::vector<std::string> names;
    std::string line;
    // The name runs up to the first tab; without one, find returns npos and the whole line is
    // taken. A missing list gives no names, which the caller's count check reports.
    while (std::getline(list, line))
        names.push_back(line.substr(0, line.find('\t')));
    return names;
}

// On success the caller owns the new image and must delete it. On failure *ppImage is left
// untouched.
bool LoadBitmapFile(const std::string& path, PixelImage** ppImage)
{
    HBITMAP hBitmap = static_cast<HBITMAP>(
        LoadImageA(NULL, path.c_str(), IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
    if (!hBitmap)
        return false;
    BITMAP info;
    GetObjectA(hBitmap, sizeof(info), &info);
    *ppImage = new PixelImage(info.bmWidth, info.bmHeight);
    HDC hDC = CreateCompatibleDC(NULL);
    HGDIOBJ hOld = SelectObject(hDC, hBitmap);
    (*ppImage)->CopyFrom(hDC, 0, 0);
    // The bitmap has to leave the DC before it is deleted, since GDI does not delete a bitmap that
    // is still selected.
    SelectObject(hDC, hOld);
    DeleteDC(hDC);
    DeleteObject(hBitmap);
    return true;
}

// ---- the live dialog: a plain dialog of this program ----------------------

INT_PTR CALLBACK LiveDialogProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    switch (message) {
    // lParam is the address of the pointer that the test passed at creation, so the layout is
    // known there as soon as creation returns. FALSE keeps the system from setting the focus to a
    // first control.
    case WM_INITDIALOG:
        *reinterpret_cast<CRateLayout**>(lParam) = AttachRateLayout(hDlg);
        return FALSE;
    case WM_GETMINMAXINFO: {
        MINMAXINFO* pInfo = reinterpret_cast<MINMAXINFO*>(lParam);
        // With limits this wide, the tracking sizes do not hold the window back from any size a
        // picture asks for.
        pInfo->ptMinTrackSize.x = pInfo->ptMinTrackSize.y = 1;
        pInfo->ptMaxTrackSize.x = pInfo->ptMaxTrackSize.y = 16384;
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// One signature for both rule sets, so that a case can carry its rules as a plain function
// pointer.
typedef void (*ApplyRules)(CRateLayout& layout);

void ApplyDemoRules(CRateLayout& layout)
{
    ApplyDemoRuleTable(layout);
}

// The same rules as a rules file, by the script's names.
const char kDemoRulesFile[] =
    "# the demo's rule table\n"
    "IDC_RATE         0.0\n"
    "IDC_BKCOLOR      X\n"
    "IDC_ETCHED_LINE  SX\n"
    "IDC_DEMO_LIST    SXY\n"
    "IDC_GROUP_CHECKS X+SY\n"
    "even IDC_CHECK1..IDC_CHECK3 0 1 down X\n"
    "IDC_GROUP_RADIOS X + SY\n"
    "even IDC_RADIO1..IDC_RADIO3 0 0 down X\n"
    "IDC_ETCHED_FRAME SX+Y\n"
    "even IDC_BUTTON1..IDC_BUTTON3 0 1 across Y\n"
    "even IDC_BUTTON4..IDC_BUTTON6 0.333 0 across Y\n"
    "IDOK..IDCANCEL   XY\n";

void ApplyAllControlsRules(CRateLayout& layout)
{
    ApplyRuleTable(layout, kAllControlsDialog);
}

// The every-control dialog's rule table as a rules file of four rates a line.
std::string AllControlsRulesFile()
{
    std::ostringstream text;
    // Seventeen significant digits bring a double back exactly. With the default six, 1/3 would be
    // read as 0.333333, and an edge computed from it could land on another pixel.
    text.precision(17);
    for (int i = 0; i < kAllControlsDialog.nRules; ++i) {
        const RealDialogRule& r = kAllControlsDialog.pRules[i];
        // A rule is written as a range even when both ends are the same control, with the rates in
        // the order left, right, top, bottom that the rules file expects.
        text << r.nFirstID << ".." << r.nLastID << ' ' << r.rateLeft << ' ' << r.rateRight << ' '
             << r.rateTop << ' ' << r.rateBottom << '\n';
    }
    return text.str();
}

// A case names its dialog twice: pszDialog is the text for the preview's command line, and
// nTemplate finds the same template among this program's own resources.
struct RenderCase {
    const char* pszName;
    const char* pszRes;
    const char* pszNames;
    const char* pszDialog;      // as the preview is given it
    UINT nTemplate;
    ApplyRules pfnApply;
};

// GoogleTest calls this to show the parameter; without it the structure would be printed as raw
// bytes.
void PrintTo(const RenderCase& renderCase, std::ostream* os)
{
    *os << renderCase.pszName;
}

class PreviewRenderTest : public testing::TestWithParam<RenderCase> {};

TEST_P(PreviewRenderTest, EachPictureIsTheLiveDialogAtThatSize)
{
    const RenderCase& c = GetParam();
    // Each case has its own folder, so the rules and pictures of one do not overwrite those of the
    // other.
    const std::string folder = TempFolder((std::string("tensilo_preview_") + c.pszName).c_str());
    const std::string rules = folder + "\\rules.txt";
    WriteText(rules, c.nTemplate == IDD_DEMO_DIALOG ? std::string(kDemoRulesFile) : AllControlsRulesFile());
    std::string output;
    const int code = RunPreview("\"" + tensilo_remote::WindowsPath(c.pszRes) + "\" \"" + tensilo_remote::WindowsPath(c.pszNames)
                                + "\" " + c.pszDialog + " \"" + rules + "\" \"" + folder + "\"",
                                &output);
    // -1 means that the program never started. Exit codes 0 and 1 both go on to the pictures, and
    // a higher one stops here with the output shown.
    ASSERT_LE(0, code) << "the preview did not run";
    ASSERT_GE(1, code) << output;
    const std::vector<std::string> names = PictureNames(folder);
    ASSERT_EQ(4u, names.size()) << "template, 150%, 200%, min";

    // The control classes must be registered before the dialog is created, as creation fails when
    // a template uses an unknown class.
    INITCOMMONCONTROLSEX classes = { sizeof(classes), 0xFFFF };
    InitCommonControlsEx(&classes);
    HINSTANCE hInstance = GetModuleHandleA(NULL);
    HRSRC hResource = FindResourceA(hInstance, MAKEINTRESOURCEA(c.nTemplate), MAKEINTRESOURCEA(5));
    ASSERT_TRUE(hResource != NULL);
    const void* pTemplate = LockResource(LoadResource(hInstance, hResource));
    CRateLayout* pLayout = NULL;
    HWND hDlg = CreateDialogIndirectParamA(hInstance, static_cast<LPCDLGTEMPLATEA>(pTemplate), NULL,
                                           LiveDialogProc, reinterpret_cast<LPARAM>(&pLayout));
    ASSERT_TRUE(hDlg && pLayout);
    // Only the position changes; the dialog keeps its template size until the rules are in place.
    SetWindowPos(hDlg, NULL, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    c.pfnApply(*pLayout);
    ShowWindow(hDlg, SW_SHOW);
    SetForegroundWindow(hDlg);
    // With no control focused, no caret or focus rectangle gets into the captured picture.
    SetFocus(NULL);
    PumpMessages();
    Settle();

    // Read before the first resize, because the first picture must show the dialog at exactly its
    // template size.
    RECT rcTemplate;
    GetWindowRect(hDlg, &rcTemplate);
    for (size_t i = 0; i < names.size(); ++i) {
        PixelImage* pPicture = NULL;
        ASSERT_TRUE(LoadBitmapFile(folder + "\\" + names[i] + ".bmp", &pPicture)) << names[i];
        const int cx = pPicture->Width();
        const int cy = pPicture->Height();
        if (i == 0) {
            EXPECT_EQ(rcTemplate.right - rcTemplate.left, cx);
            EXPECT_EQ(rcTemplate.bottom - rcTemplate.top, cy);
        }
        // The picture's size is that of the whole window, frame included. The one dialog goes
        // through all sizes in the listed order and is not created anew for each.
        SetWindowPos(hDlg, NULL, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpMessages();
        Settle();
        // Repaints frame, background and children at once, so that nothing drawn at the previous
        // size is compared.
        RedrawWindow(hDlg, NULL, NULL, RDW_ERASE | RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
        Settle();
        PixelImage live(cx, cy);
        ASSERT_TRUE(live.CaptureFrom(hDlg, true));
        POINT first = { 0, 0 };
        const int nDiffer = live.CountDifferences(*pPicture, &first);
        EXPECT_EQ(0, nDiffer) << names[i] << " (" << cx << "x" << cy << "): first at (" << first.x
                              << ", " << first.y << ") " << DescribeColor(pPicture->PixelAt(first.x, first.y))
                              << " instead of " << DescribeColor(live.PixelAt(first.x, first.y));
        // Both images are kept beside the preview's bitmap, so that a mismatch can be looked at
        // afterwards.
        if (nDiffer) {
            live.WritePng(folder + "\\" + names[i] + "-live.png");
            pPicture->WritePng(folder + "\\" + names[i] + "-preview.png");
        }
        delete pPicture;
    }
    DestroyWindow(hDlg);
}

// One case gives its dialog by the script's name and the other by number, so both ways of asking
// the preview are run. The lambda supplies the ends of the test names, which must be unique and
// free of blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, PreviewRenderTest,
    testing::Values(
        RenderCase{ "DemoMainDialog", PREVIEW_DEMO_RES, PREVIEW_DEMO_NAMES, "IDD_DEMO_DIALOG",
                    IDD_DEMO_DIALOG, ApplyDemoRules },
        RenderCase{ "EveryControl", PREVIEW_REAL_RES, PREVIEW_REAL_NAMES, "300",
                    IDD_ALL_CONTROLS, ApplyAllControlsRules }),
    [](const testing::TestParamInfo<RenderCase>& info) { return std::string(info.param.pszName); });

}  // namespace
