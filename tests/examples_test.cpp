// The example program as each kind of project builds it: in this tree, from
// the installed package (find_package) and from Tensilo's sources
// (add_subdirectory). Each one must start on a bare system (no DLL beside
// it), lay its controls out by its rules, stop shrinking at its template
// size, and keep its placement in its profile when it closes.
#include <gtest/gtest.h>

#include <string>

#include "demo/remote/tensilo_remote.h"
#include "kit/engine_fixture.h"

namespace remote = tensilo_remote;

namespace {

// From examples/framework_dialog/resource.h.
const int IDC_FIND = 1002, IDC_RESULTS = 1003, IDC_MATCH_CASE = 1004, IDC_WRAP_AROUND = 1006;
const wchar_t kCaption[] = L"Search";
const char kProfileRoot[] = "Software\\Tensilo Examples";

struct ExampleBuild {
    const char* pszName;
    const char* pszExe;
};

void PrintTo(const ExampleBuild& b, std::ostream* os) { *os << b.pszName; }

// The profile key of the program: the registry key its InitInstance sets,
// then the executable's name.
std::string ProfileKey(const std::string& exe)
{
    std::string name = exe.substr(exe.find_last_of("/\\") + 1);
    return std::string(kProfileRoot) + "\\" + name.substr(0, name.rfind('.'));
}

void DeleteKeyTree(HKEY hRoot, const std::string& path)
{
    HKEY hKey;
    if (RegOpenKeyExA(hRoot, path.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return;
    char szSub[256];
    DWORD nSub = sizeof szSub;
    while (RegEnumKeyExA(hKey, 0, szSub, &nSub, NULL, NULL, NULL, NULL) == ERROR_SUCCESS) {
        DeleteKeyTree(hKey, szSub);
        nSub = sizeof szSub;
    }
    RegCloseKey(hKey);
    RegDeleteKeyA(hRoot, path.c_str());
}

DWORD StoredPlacementBytes(const std::string& exe)
{
    const std::string key = ProfileKey(exe) + "\\Placement";
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return 0;
    DWORD type = 0, nBytes = 0;
    if (RegQueryValueExA(hKey, "SearchDialog", NULL, &type, NULL, &nBytes) != ERROR_SUCCESS ||
        type != REG_BINARY)
        nBytes = 0;
    RegCloseKey(hKey);
    return nBytes;
}

SIZE WindowSize(HWND hWnd)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    return { rc.right - rc.left, rc.bottom - rc.top };
}

// The program's dialog, once it shows; else why there is none.
testing::AssertionResult WaitForProgramDialog(remote::Process& process, const std::string& exe,
                                              const wchar_t* pszCaption, HWND* phDlg)
{
    *phDlg = remote::WaitForDialog(process.Id(), pszCaption, 20000);
    if (*phDlg)
        return testing::AssertionSuccess();
    DWORD code = 0;
    // 0xC0000135: a DLL the program needs is not on the system.
    if (process.WaitForExit(0, &code))
        return testing::AssertionFailure() << exe << " ended at once with exit code " << code;
    return testing::AssertionFailure() << "no dialog from " << exe;
}

class ExampleProgram : public testing::TestWithParam<ExampleBuild> {};

TEST_P(ExampleProgram, RunsLaysOutByItsRulesAndStopsAtTemplateSize)
{
    const std::string exe = GetParam().pszExe;
    DeleteKeyTree(HKEY_CURRENT_USER, ProfileKey(exe));
    remote::Process process(exe);
    ASSERT_TRUE(process.Started()) << exe;
    HWND hDlg;
    ASSERT_TRUE(WaitForProgramDialog(process, exe, kCaption, &hDlg));
    remote::Sync(hDlg);
    const SIZE sizeTemplate = WindowSize(hDlg);
    const RECT rcList = remote::ControlRect(hDlg, IDC_RESULTS);
    const RECT rcFind = remote::ControlRect(hDlg, IDC_FIND);
    const RECT rcOk = remote::ControlRect(hDlg, IDOK);
    const RECT rcFirstOption = remote::ControlRect(hDlg, IDC_MATCH_CASE);
    const RECT rcLastOption = remote::ControlRect(hDlg, IDC_WRAP_AROUND);

    remote::ResizeClientBy(hDlg, 80, 40);
    EXPECT_EQ(Offset(rcList, 0, 80, 0, 40), remote::ControlRect(hDlg, IDC_RESULTS));
    EXPECT_EQ(Offset(rcFind, 80, 80, 0, 0), remote::ControlRect(hDlg, IDC_FIND));
    EXPECT_EQ(Offset(rcOk, 80, 80, 40, 40), remote::ControlRect(hDlg, IDOK));
    // Three options spread with one spacing at each end: a quarter, three
    // quarters of the width change.
    EXPECT_EQ(Offset(rcFirstOption, 20, 20, 40, 40), remote::ControlRect(hDlg, IDC_MATCH_CASE));
    EXPECT_EQ(Offset(rcLastOption, 60, 60, 40, 40), remote::ControlRect(hDlg, IDC_WRAP_AROUND));

    SetWindowPos(hDlg, NULL, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    remote::Sync(hDlg);
    const SIZE sizeShrunk = WindowSize(hDlg);
    EXPECT_EQ(sizeTemplate.cx, sizeShrunk.cx);
    EXPECT_EQ(sizeTemplate.cy, sizeShrunk.cy);
    EXPECT_EQ(rcList, remote::ControlRect(hDlg, IDC_RESULTS));

    PostMessageW(hDlg, WM_COMMAND, IDOK, 0);
    DWORD code = 99;
    ASSERT_TRUE(process.WaitForExit(20000, &code));
    EXPECT_EQ(0u, code);
    EXPECT_EQ(44u, StoredPlacementBytes(exe));
}

INSTANTIATE_TEST_SUITE_P(Builds, ExampleProgram, testing::Values(
    ExampleBuild{ "InTree", IN_TREE_EXE },
    ExampleBuild{ "FindPackage", FIND_PACKAGE_EXE },
    ExampleBuild{ "AddSubdirectory", ADD_SUBDIRECTORY_EXE }),
    [](const testing::TestParamInfo<ExampleBuild>& info) { return info.param.pszName; });

// The plain dialog procedure's program: AttachRateLayout alone gives it the
// layout, the grip and the drag by its client area, and one more call its
// template's size as the minimum. Built in this tree and as a copy of its
// folder with Tensilo's sources beside it.
class PlainDialogExample : public testing::TestWithParam<ExampleBuild> {};

TEST_P(PlainDialogExample, LaysOutByItsRulesAndDragsByItsClientArea)
{
    const int IDC_NAME = 1002, IDC_FILES = 1003, IDC_KEEP_CASE = 1004, IDC_PREVIEW = 1005;
    const char* const pszExe = GetParam().pszExe;
    remote::Process process(pszExe);
    ASSERT_TRUE(process.Started()) << pszExe;
    HWND hDlg;
    ASSERT_TRUE(WaitForProgramDialog(process, pszExe, L"Rename", &hDlg));
    remote::Sync(hDlg);
    const SIZE sizeTemplate = WindowSize(hDlg);
    const RECT rcName = remote::ControlRect(hDlg, IDC_NAME);
    const RECT rcFiles = remote::ControlRect(hDlg, IDC_FILES);
    const RECT rcKeepCase = remote::ControlRect(hDlg, IDC_KEEP_CASE);
    const RECT rcPreview = remote::ControlRect(hDlg, IDC_PREVIEW);
    const RECT rcCancel = remote::ControlRect(hDlg, IDCANCEL);

    remote::ResizeClientBy(hDlg, 70, 50);
    EXPECT_EQ(Offset(rcName, 0, 70, 0, 0), remote::ControlRect(hDlg, IDC_NAME));
    EXPECT_EQ(Offset(rcFiles, 0, 70, 0, 50), remote::ControlRect(hDlg, IDC_FILES));
    EXPECT_EQ(Offset(rcKeepCase, 0, 0, 50, 50), remote::ControlRect(hDlg, IDC_KEEP_CASE));
    EXPECT_EQ(Offset(rcPreview, 0, 0, 50, 50), remote::ControlRect(hDlg, IDC_PREVIEW));
    EXPECT_EQ(Offset(rcCancel, 70, 70, 50, 50), remote::ControlRect(hDlg, IDCANCEL));

    HWND hGrip = remote::SizeGrip(hDlg);
    ASSERT_TRUE(hGrip != NULL);
    const RECT rcClient = remote::ClientRect(hDlg);
    RECT rcGrip;
    GetWindowRect(hGrip, &rcGrip);
    POINT ptCorner = { rcClient.right, rcClient.bottom };
    ClientToScreen(hDlg, &ptCorner);
    EXPECT_EQ(ptCorner.x, rcGrip.right);
    EXPECT_EQ(ptCorner.y, rcGrip.bottom);

    // Between the edit and the group box no control lies: the dialog is
    // dragged from there as by its caption.
    POINT ptEmpty = { (rcFiles.left + rcFiles.right) / 2, (rcName.bottom + rcFiles.top) / 2 };
    ClientToScreen(hDlg, &ptEmpty);
    EXPECT_EQ(HTCAPTION, SendMessageW(hDlg, WM_NCHITTEST, 0, MAKELPARAM(ptEmpty.x, ptEmpty.y)));

    // Shrunk far below its template, it stops there: OK stays clear of Preview.
    SetWindowPos(hDlg, NULL, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    remote::Sync(hDlg);
    const SIZE sizeShrunk = WindowSize(hDlg);
    EXPECT_EQ(sizeTemplate.cx, sizeShrunk.cx);
    EXPECT_EQ(sizeTemplate.cy, sizeShrunk.cy);
    EXPECT_EQ(rcPreview, remote::ControlRect(hDlg, IDC_PREVIEW));
    EXPECT_EQ(rcCancel, remote::ControlRect(hDlg, IDCANCEL));

    PostMessageW(hDlg, WM_COMMAND, IDOK, 0);
    DWORD code = 99;
    ASSERT_TRUE(process.WaitForExit(20000, &code));
    EXPECT_EQ(0u, code);
}

INSTANTIATE_TEST_SUITE_P(Builds, PlainDialogExample, testing::Values(
    ExampleBuild{ "InTree", PLAIN_DIALOG_EXE },
    ExampleBuild{ "Copied", PLAIN_DIALOG_COPIED_EXE }),
    [](const testing::TestParamInfo<ExampleBuild>& info) { return info.param.pszName; });

// The program whose layout is its TENSILO_LAYOUT resource, with no rule in
// code: every control follows its record, a control without one stays, and
// the "min" record keeps the dialog from being made smaller than its template.
TEST(ResourceDialogExample, LaysOutByItsResourceAndStopsAtTemplateSize)
{
    const int IDC_NAME_LABEL = 1001, IDC_NAME = 1002, IDC_FILES = 1003;
    remote::Process process(RESOURCE_DIALOG_EXE);
    ASSERT_TRUE(process.Started()) << RESOURCE_DIALOG_EXE;
    HWND hDlg;
    ASSERT_TRUE(WaitForProgramDialog(process, RESOURCE_DIALOG_EXE, L"Rename", &hDlg));
    remote::Sync(hDlg);
    EXPECT_TRUE(IsWindowUnicode(hDlg));
    const SIZE sizeTemplate = WindowSize(hDlg);
    const RECT rcLabel = remote::ControlRect(hDlg, IDC_NAME_LABEL);
    const RECT rcName = remote::ControlRect(hDlg, IDC_NAME);
    const RECT rcFiles = remote::ControlRect(hDlg, IDC_FILES);
    const RECT rcOk = remote::ControlRect(hDlg, IDOK);
    const RECT rcCancel = remote::ControlRect(hDlg, IDCANCEL);

    remote::ResizeClientBy(hDlg, 70, 50);
    EXPECT_EQ(rcLabel, remote::ControlRect(hDlg, IDC_NAME_LABEL));
    EXPECT_EQ(Offset(rcName, 0, 70, 0, 0), remote::ControlRect(hDlg, IDC_NAME));
    EXPECT_EQ(Offset(rcFiles, 0, 70, 0, 50), remote::ControlRect(hDlg, IDC_FILES));
    EXPECT_EQ(Offset(rcOk, 70, 70, 50, 50), remote::ControlRect(hDlg, IDOK));
    EXPECT_EQ(Offset(rcCancel, 70, 70, 50, 50), remote::ControlRect(hDlg, IDCANCEL));

    SetWindowPos(hDlg, NULL, 0, 0, 60, 40, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    remote::Sync(hDlg);
    const SIZE sizeShrunk = WindowSize(hDlg);
    EXPECT_EQ(sizeTemplate.cx, sizeShrunk.cx);
    EXPECT_EQ(sizeTemplate.cy, sizeShrunk.cy);
    EXPECT_EQ(rcFiles, remote::ControlRect(hDlg, IDC_FILES));

    PostMessageW(hDlg, WM_COMMAND, IDOK, 0);
    DWORD code = 99;
    ASSERT_TRUE(process.WaitForExit(20000, &code));
    EXPECT_EQ(0u, code);
}

// The Unicode program: its dialog stays Unicode, shows the template's texts
// of no single code page, is laid out by its wide rules, and comes back
// where it was closed.
TEST(UnicodeDialogExample, StaysUnicodeLaysOutAndComesBackWhereItWasClosed)
{
    const int IDC_TITLE = 1002, IDC_NOTES = 1003, IDC_BODY = 1004;
    const wchar_t kNotesCaption[] =
        L"\uBA54\uBAA8 \u00B7 \u0417\u0430\u043C\u0435\u0442\u043A\u0438 \U0001F600";
    const wchar_t kGroupCaption[] =
        L"\uD55C\uAD6D\uC5B4 \u00B7 \u0395\u03BB\u03BB\u03B7\u03BD\u03B9\u03BA\u03AC \u00B7 "
        L"\u00DCn\u00EFc\u00F6d\u00E9 \U0001F600";
    const wchar_t kKey[] = L"Software\\Tensilo Examples\\Unicode Dialog";
    RegDeleteKeyW(HKEY_CURRENT_USER, kKey);

    RECT rcClosed = {};
    {
        remote::Process process(UNICODE_DIALOG_EXE);
        ASSERT_TRUE(process.Started()) << UNICODE_DIALOG_EXE;
        HWND hDlg;
        ASSERT_TRUE(WaitForProgramDialog(process, UNICODE_DIALOG_EXE, kNotesCaption, &hDlg));
        remote::Sync(hDlg);
        EXPECT_TRUE(IsWindowUnicode(hDlg));
        EXPECT_EQ(std::wstring(kGroupCaption), remote::ControlText(hDlg, IDC_NOTES));
        const RECT rcTitle = remote::ControlRect(hDlg, IDC_TITLE);
        const RECT rcNotes = remote::ControlRect(hDlg, IDC_NOTES);
        const RECT rcBody = remote::ControlRect(hDlg, IDC_BODY);
        const RECT rcOk = remote::ControlRect(hDlg, IDOK);

        remote::ResizeClientBy(hDlg, 70, 50);
        EXPECT_EQ(Offset(rcTitle, 0, 70, 0, 0), remote::ControlRect(hDlg, IDC_TITLE));
        EXPECT_EQ(Offset(rcNotes, 0, 70, 0, 50), remote::ControlRect(hDlg, IDC_NOTES));
        EXPECT_EQ(Offset(rcBody, 0, 70, 0, 50), remote::ControlRect(hDlg, IDC_BODY));
        EXPECT_EQ(Offset(rcOk, 70, 70, 50, 50), remote::ControlRect(hDlg, IDOK));
        EXPECT_TRUE(IsWindowUnicode(hDlg));

        SetWindowPos(hDlg, NULL, 90, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        remote::Sync(hDlg);
        GetWindowRect(hDlg, &rcClosed);
        PostMessageW(hDlg, WM_COMMAND, IDOK, 0);
        DWORD code = 99;
        ASSERT_TRUE(process.WaitForExit(20000, &code));
        EXPECT_EQ(0u, code);
    }

    remote::Process process(UNICODE_DIALOG_EXE);
    ASSERT_TRUE(process.Started()) << UNICODE_DIALOG_EXE;
    HWND hDlg;
    ASSERT_TRUE(WaitForProgramDialog(process, UNICODE_DIALOG_EXE, kNotesCaption, &hDlg));
    remote::Sync(hDlg);
    RECT rcRestored;
    GetWindowRect(hDlg, &rcRestored);
    EXPECT_EQ(rcClosed, rcRestored);
    PostMessageW(hDlg, WM_COMMAND, IDCANCEL, 0);
    DWORD code = 99;
    ASSERT_TRUE(process.WaitForExit(20000, &code));
    RegDeleteKeyW(HKEY_CURRENT_USER, kKey);
}

}  // namespace
