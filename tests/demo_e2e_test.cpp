// Tensilo.exe end to end: each test starts the real program under the
// tests' wine prefix with a clean profile and works it from this process
// with the messages a user's actions produce.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "demo/remote/tensilo_remote.h"
#include "demo/resource.h"
#include "kit/engine_fixture.h"
#include "kit/placement.h"
#include "kit/stored_value.h"

namespace remote = tensilo_remote;

namespace {

// Selects the profile key that the fixture deletes around a test and that PlacementKey builds on.
// If it differed from the name the program stores under, old state would survive the deletion and
// the stored-value checks would look in the wrong place.
const wchar_t kAppName[] = L"Tensilo";      // named after the executable
// ShowsColor and GripVisibleBecomes return as soon as their condition holds, so a long limit costs
// time only when a check fails.
const DWORD kWaitMs = 20000;
// A COLORREF keeps red in its lowest byte, so this is the number 128, and it can be compared
// directly with the DWORD read from the BGColor entry.
const COLORREF kDarkRed = RGB(128, 0, 0);
// A client point that no control of the main dialog covers.
const POINT kFreePoint = { 3, 3 };

// The order is part of the contract: ControlRects returns rectangles in this order, and
// ExpectTableMoves pairs them by index with kTableMovesFor100x80. A control added here needs its
// row at the same position there.
const int kAllControls[] = {
    IDC_RATE, IDC_BKCOLOR, IDC_ETCHED_LINE, IDC_DEMO_LIST, IDC_GROUP_CHECKS,
    IDC_CHECK1, IDC_CHECK2, IDC_CHECK3, IDC_GROUP_RADIOS, IDC_RADIO1, IDC_RADIO2,
    IDC_RADIO3, IDC_ETCHED_FRAME, IDC_BUTTON1, IDC_BUTTON2, IDC_BUTTON3,
    IDC_BUTTON4, IDC_BUTTON5, IDC_BUTTON6, IDOK, IDCANCEL,
};

std::wstring PlacementKey()
{
    return remote::ProfileKeyPath(kAppName) + L"\\Placement";
}

bool ReadStored(const wchar_t* pszEntry, StoredValue* pValue)
{
    return ReadStoredValue(PlacementKey(), pszEntry, pValue);
}

// A missing entry, another type or another size gives 0xDEADBEEF, which differs from the 0, 1 and
// colour values the tests expect, so an absent entry cannot pass for a stored 0.
DWORD StoredInt(const wchar_t* pszEntry)
{
    StoredValue value = {};
    if (!ReadStored(pszEntry, &value) || value.type != REG_DWORD || value.data.size() != 4)
        return 0xDEADBEEF;
    return *reinterpret_cast<const DWORD*>(value.data.data());
}

// Type and size go to the registry as given, with no check that they suit the entry, so a test can
// plant values of the wrong type or length. The key is created when absent, as it is right after
// DeleteProfile.
void Store(const wchar_t* pszEntry, DWORD type, const void* pData, DWORD bytes)
{
    HKEY hKey;
    ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyExW(HKEY_CURRENT_USER, PlacementKey().c_str(), 0,
                                               NULL, 0, KEY_WRITE, NULL, &hKey, NULL));
    ::RegSetValueExW(hKey, pszEntry, 0, type, static_cast<const BYTE*>(pData), bytes);
    ::RegCloseKey(hKey);
}

RECT WindowRect(HWND hWnd)
{
    RECT rc = {};
    ::GetWindowRect(hWnd, &rc);
    return rc;
}

// The placement record's normal rectangle, or an empty one.
RECT StoredPlacementRect(const wchar_t* pszEntry)
{
    StoredValue value = {};
    WINDOWPLACEMENT wp = {};
    if (ReadStored(pszEntry, &value))
        PlacementFromBytes(value.data, &wp);
    return wp.rcNormalPosition;
}

// Waits for the screen to show the colour at the point: painting happens
// when the program gets to it.
bool ShowsColor(HWND hWnd, POINT pt, COLORREF color)
{
    DWORD start = ::GetTickCount();
    while (remote::ScreenColor(hWnd, pt) != color) {
        // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10
        // it gives 0x20, that is 32 ms.
        if (::GetTickCount() - start > kWaitMs)
            return false;
        ::Sleep(20);
    }
    return true;
}

// Polls for either state, hidden or shown. Comparing with FALSE first turns the BOOL into a real
// bool, so a nonzero result other than 1 still matches bVisible.
bool GripVisibleBecomes(HWND hGrip, bool bVisible)
{
    DWORD start = ::GetTickCount();
    while ((::IsWindowVisible(hGrip) != FALSE) != bVisible) {
        if (::GetTickCount() - start > kWaitMs)
            return false;
        ::Sleep(20);
    }
    return true;
}

// Deleting the profile before a test keeps out leftovers of a run that was cut short; deleting it
// afterwards leaves nothing for the next one. The process objects are locals of the test bodies,
// so they are gone before TearDown runs.
class DemoE2ETest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(remote::DeleteProfile(kAppName)); }
    void TearDown() override { remote::DeleteProfile(kAppName); }

    // Starts Tensilo and waits for its main dialog.
    HWND Start(std::unique_ptr<remote::Process>& process)
    {
        process.reset(new remote::Process(TENSILO_EXE));
        // The ASSERT macros return without a value and so cannot be used in a function that
        // returns a handle. Failures are only recorded here, and the caller must stop on a NULL
        // result with its own ASSERT_NE.
        EXPECT_TRUE(process->Started());
        HWND hMain = process->WaitForMainDialog(kWaitMs);
        EXPECT_NE(nullptr, hMain);
        if (hMain)
            remote::Sync(hMain);
        return hMain;
    }

    // Ends the main dialog with OK and waits for the program to end.
    void CloseWithOk(remote::Process& process, HWND hMain)
    {
        ::PostMessageW(hMain, WM_COMMAND, IDOK, 0);
        // Starts at 1 so that a code that was never filled in cannot pass for the clean exit code
        // 0.
        DWORD code = 1;
        ASSERT_TRUE(process.WaitForExit(kWaitMs, &code));
        EXPECT_EQ(0u, code);
    }

    // Element i belongs to kAllControls[i]. Tests take this snapshot at the initial size, before
    // any resize, because both layout checks compute their expectations from it.
    std::vector<RECT> ControlRects(HWND hMain)
    {
        std::vector<RECT> rects;
        for (int nID : kAllControls)
            rects.push_back(remote::ControlRect(hMain, nID));
        return rects;
    }

    // The second dialog: the Tensilo dialog that the main one owns.
    HWND SecondDialog(const remote::Process& process, HWND hMain)
    {
        // Both dialogs are searched for under the same caption, so the owner tells them apart: the
        // main dialog has none, and the second is owned by the main one.
        for (HWND hWnd : remote::FindDialogs(process.Id(), remote::kMainCaption))
            if (::GetWindow(hWnd, GW_OWNER) == hMain)
                return hWnd;
        return NULL;
    }
};

TEST_F(DemoE2ETest, FreshProfileShowsTheTableDefaults)
{
    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);

    EXPECT_FALSE(remote::IsChecked(hMain, IDC_RATE));
    EXPECT_EQ(L"Change BG Color", remote::ControlText(hMain, IDC_BKCOLOR));
    EXPECT_TRUE(ShowsColor(hMain, kFreePoint, ::GetSysColor(COLOR_BTNFACE)));
    HWND hGrip = remote::SizeGrip(hMain);
    ASSERT_NE(nullptr, hGrip);
    EXPECT_TRUE(::IsWindowVisible(hGrip));
    // The mask leaves a single bit to compare, so other extended styles do not affect the result.
    EXPECT_EQ(WS_EX_APPWINDOW, ::GetWindowLongW(hMain, GWL_EXSTYLE) & WS_EX_APPWINDOW);
    EXPECT_FALSE(::GetWindow(hMain, GW_OWNER));
    CloseWithOk(*process, hMain);
}

TEST_F(DemoE2ETest, ListShowsTwentyRowsInTwoColumnsWithGridAndFullRowSelection)
{
    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);
    HWND hList = ::GetDlgItem(hMain, IDC_DEMO_LIST);
    ASSERT_NE(nullptr, hList);

    // The comparison is for equality, so an extra extended style fails as well as a missing one.
    EXPECT_EQ(LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES,
              ::SendMessageW(hList, LVM_GETEXTENDEDLISTVIEWSTYLE, 0, 0));
    // These messages carry only numbers and handles, so they can be sent straight to a window of
    // another process. Texts need a buffer that is valid in the list's own process, which is why
    // headings and items are read through the remote helpers.
    HWND hHeader = reinterpret_cast<HWND>(::SendMessageW(hList, LVM_GETHEADER, 0, 0));
    EXPECT_EQ(2, ::SendMessageW(hHeader, HDM_GETITEMCOUNT, 0, 0));
    EXPECT_EQ("ID", remote::ListColumnHeading(hList, 0));
    EXPECT_EQ("Name", remote::ListColumnHeading(hList, 1));
    EXPECT_EQ(110, ::SendMessageW(hList, LVM_GETCOLUMNWIDTH, 0, 0));
    EXPECT_EQ(110, ::SendMessageW(hList, LVM_GETCOLUMNWIDTH, 1, 0));

    ASSERT_EQ(20, ::SendMessageW(hList, LVM_GETITEMCOUNT, 0, 0));
    struct Row { int item; const char* id; const char* name; };
    // The samples are the first and last rows and the step from one digit to two. The prefix
    // "0000" is fixed and not padding to a width: 9 gives "00009", but 10 gives the longer
    // "000010".
    const Row rows[] = {
        { 0, "00000", "Name0" }, { 9, "00009", "Name9" },
        { 10, "000010", "Name10" }, { 19, "000019", "Name19" },
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.id, remote::ListItemText(hList, row.item, 0)) << "row " << row.item;
        EXPECT_EQ(row.name, remote::ListItemText(hList, row.item, 1)) << "row " << row.item;
    }
    CloseWithOk(*process, hMain);
}

// Each edge's move when the client area grows by 100 x 80 under the table.
struct EdgeMoves {
    // The order is left, right, top, bottom, not that of a RECT, and matches the arguments of
    // Offset. Equal moves of two opposite edges shift the control; different ones stretch it.
    int nID;
    int left, right, top, bottom;
};

// Rows follow the order of kAllControls. Buttons 1 to 3 shift by a quarter, half and three
// quarters of the 100 pixels. Buttons 4 to 6 divide the growth among themselves: the right edge of
// one moves as far as the left edge of the next (33, then 66), so the gaps between them stay as
// they were.
const EdgeMoves kTableMovesFor100x80[] = {
    { IDC_RATE, 0, 0, 0, 0 },
    { IDC_BKCOLOR, 100, 100, 0, 0 },
    { IDC_ETCHED_LINE, 0, 100, 0, 0 },
    { IDC_DEMO_LIST, 0, 100, 0, 80 },
    { IDC_GROUP_CHECKS, 100, 100, 0, 80 },
    { IDC_CHECK1, 100, 100, 20, 20 },
    { IDC_CHECK2, 100, 100, 40, 40 },
    { IDC_CHECK3, 100, 100, 60, 60 },
    { IDC_GROUP_RADIOS, 100, 100, 0, 80 },
    { IDC_RADIO1, 100, 100, 0, 0 },
    { IDC_RADIO2, 100, 100, 40, 40 },
    { IDC_RADIO3, 100, 100, 80, 80 },
    { IDC_ETCHED_FRAME, 0, 100, 80, 80 },
    { IDC_BUTTON1, 25, 25, 80, 80 },
    { IDC_BUTTON2, 50, 50, 80, 80 },
    { IDC_BUTTON3, 75, 75, 80, 80 },
    { IDC_BUTTON4, 0, 33, 80, 80 },
    { IDC_BUTTON5, 33, 66, 80, 80 },
    { IDC_BUTTON6, 66, 100, 80, 80 },
    { IDOK, 100, 100, 80, 80 },
    { IDCANCEL, 100, 100, 80, 80 },
};

// Expects a client area exactly 100 x 80 larger than when the snapshot was taken. Positions are
// compared with that snapshot and not with the previous layout, so the check also serves after a
// detour through rate mode.
void ExpectTableMoves(HWND hMain, const std::vector<RECT>& before)
{
    for (size_t i = 0; i < sizeof kTableMovesFor100x80 / sizeof kTableMovesFor100x80[0]; i++) {
        const EdgeMoves& m = kTableMovesFor100x80[i];
        // Guards the pairing by index: if the two arrays got out of step, a control would be
        // measured against another one's rectangle.
        ASSERT_EQ(kAllControls[i], m.nID);
        EXPECT_EQ(Offset(before[i], m.left, m.right, m.top, m.bottom),
                  remote::ControlRect(hMain, m.nID)) << "control " << m.nID;
    }
}

void ExpectGripInCorner(HWND hMain)
{
    HWND hGrip = remote::SizeGrip(hMain);
    ASSERT_NE(nullptr, hGrip);
    // The rectangle is fetched in screen coordinates and mapped as two points to client
    // coordinates. The client area starts at 0,0 there, so its right and bottom are the corner the
    // grip must touch.
    RECT rcGrip;
    ::GetWindowRect(hGrip, &rcGrip);
    ::MapWindowPoints(NULL, hMain, reinterpret_cast<POINT*>(&rcGrip), 2);
    RECT rcClient = remote::ClientRect(hMain);
    EXPECT_EQ(rcClient.right, rcGrip.right);
    EXPECT_EQ(rcClient.bottom, rcGrip.bottom);
}

TEST_F(DemoE2ETest, EnlargingUnderTheTableMovesEachControlByItsRates)
{
    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);
    std::vector<RECT> before = ControlRects(hMain);
    RECT rcClient = remote::ClientRect(hMain);

    remote::ResizeClientBy(hMain, 100, 80);

    RECT rcGrown = remote::ClientRect(hMain);
    // The table holds for this exact growth only, so a resize that was limited on the way stops
    // the test here instead of failing control by control.
    ASSERT_EQ(rcClient.right + 100, rcGrown.right);
    ASSERT_EQ(rcClient.bottom + 80, rcGrown.bottom);
    ExpectTableMoves(hMain, before);
    ExpectGripInCorner(hMain);
    CloseWithOk(*process, hMain);
}

// An edge x pixels from the client origin ends at x plus its share of the
// change, truncated: the share is x / initial size.
int ScaledEdge(int x, int initial, int change)
{
    // The factor 1.0 forces floating-point division; integers would give a share of 0. With x 200,
    // initial 300 and change 100 the share is 66.67, cut to 66, so the edge ends at 266. Keep the
    // order of operations: for 29, 100 and 100 the double result lies just below 29 and is cut to
    // 28, while x * change / initial would give 29.
    return x + static_cast<int>(x * 1.0 / initial * change);
}

TEST_F(DemoE2ETest, RateModeScalesEveryControlAtOnceAndClearingItRestoresTheTable)
{
    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);
    std::vector<RECT> before = ControlRects(hMain);
    // Must be read before the resize, because the shares are fractions of the initial client size.
    RECT rcClient = remote::ClientRect(hMain);
    remote::ResizeClientBy(hMain, 100, 80);

    // The window already has its new size, so the click alone has to lay out the controls again.
    remote::Click(hMain, IDC_RATE);

    EXPECT_TRUE(remote::IsChecked(hMain, IDC_RATE));
    for (size_t i = 0; i < before.size(); i++) {
        const RECT& rc = before[i];
        RECT expected = MakeRect(ScaledEdge(rc.left, rcClient.right, 100),
                                 ScaledEdge(rc.top, rcClient.bottom, 80),
                                 ScaledEdge(rc.right, rcClient.right, 100),
                                 ScaledEdge(rc.bottom, rcClient.bottom, 80));
        EXPECT_EQ(expected, remote::ControlRect(hMain, kAllControls[i]))
            << "control " << kAllControls[i];
    }
    ExpectGripInCorner(hMain);

    // The expected positions again come from the first snapshot, so truncation in rate mode must
    // leave no trace in the table layout.
    remote::Click(hMain, IDC_RATE);

    EXPECT_FALSE(remote::IsChecked(hMain, IDC_RATE));
    ExpectTableMoves(hMain, before);
    ExpectGripInCorner(hMain);
    CloseWithOk(*process, hMain);
}

TEST_F(DemoE2ETest, ColourButtonTogglesBackgroundTextAndGrip)
{
    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);
    // The same handle serves both toggles, so the grip must be hidden and not destroyed: a
    // destroyed window would count as invisible but could not become visible again.
    HWND hGrip = remote::SizeGrip(hMain);
    ASSERT_NE(nullptr, hGrip);

    remote::Click(hMain, IDC_BKCOLOR);
    EXPECT_EQ(L"Change Back", remote::ControlText(hMain, IDC_BKCOLOR));
    EXPECT_TRUE(ShowsColor(hMain, kFreePoint, kDarkRed));
    EXPECT_TRUE(GripVisibleBecomes(hGrip, false));

    remote::Click(hMain, IDC_BKCOLOR);
    EXPECT_EQ(L"Change BG Color", remote::ControlText(hMain, IDC_BKCOLOR));
    EXPECT_TRUE(ShowsColor(hMain, kFreePoint, ::GetSysColor(COLOR_BTNFACE)));
    EXPECT_TRUE(GripVisibleBecomes(hGrip, true));
    CloseWithOk(*process, hMain);
}

TEST_F(DemoE2ETest, Button1CreatesThenHidesAndShowsTheSecondDialog)
{
    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);
    // No second dialog may exist before the first click; otherwise the next check could not show
    // that Button1 creates it.
    ASSERT_EQ(nullptr, SecondDialog(*process, hMain));

    remote::Click(hMain, IDC_BUTTON1);
    HWND hSecond = SecondDialog(*process, hMain);
    ASSERT_NE(nullptr, hSecond);
    EXPECT_TRUE(::IsWindowVisible(hSecond));
    EXPECT_NE(nullptr, remote::SizeGrip(hSecond));
    EXPECT_EQ(0, ::SendDlgItemMessageW(hSecond, IDC_DEMO_LIST, LVM_GETITEMCOUNT, 0, 0));

    remote::Click(hMain, IDC_BUTTON1);
    EXPECT_FALSE(::IsWindowVisible(hSecond));
    remote::Click(hMain, IDC_BUTTON1);
    EXPECT_TRUE(::IsWindowVisible(hSecond));

    // OK in the second dialog hides it; Button1 brings the same one back.
    remote::Click(hSecond, IDOK);
    EXPECT_TRUE(remote::WaitUntilHidden(hSecond, kWaitMs));
    // IsWindowVisible is false for a hidden window and for a destroyed one, so this check is what
    // shows that the dialog survived OK.
    EXPECT_TRUE(::IsWindow(hSecond));
    remote::Click(hMain, IDC_BUTTON1);
    EXPECT_TRUE(::IsWindowVisible(hSecond));
    CloseWithOk(*process, hMain);
}

TEST_F(DemoE2ETest, SystemCommands16To31OpenTheAboutBox)
{
    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);

    // Windows uses the low four bits of a system command itself, so handlers mask them off with
    // 0xFFF0. Both 16 and 31 become 16 that way, and the whole range has to act as one command.
    for (UINT nCommand = 16; nCommand <= 31; nCommand++) {
        SCOPED_TRACE(nCommand);
        ::PostMessageW(hMain, WM_SYSCOMMAND, nCommand, 0);
        // The command was posted because a send would not return while the modal box is open, and
        // this process must go on to find the box and close it.
        HWND hAbout = remote::WaitForDialog(process->Id(), remote::kAboutCaption, kWaitMs);
        ASSERT_NE(nullptr, hAbout);
        EXPECT_EQ(hMain, ::GetWindow(hAbout, GW_OWNER));
        EXPECT_FALSE(::IsWindowEnabled(hMain));         // modal over the main dialog
        EXPECT_EQ(L"\u786E\u5B9A", remote::ControlText(hAbout, IDOK));   // "确定"
        remote::Click(hAbout, IDOK);
        ASSERT_TRUE(remote::WaitUntilHidden(hAbout, kWaitMs));
        remote::Sync(hMain);
        EXPECT_TRUE(::IsWindowEnabled(hMain));
    }
    CloseWithOk(*process, hMain);
}

TEST_F(DemoE2ETest, ClosingStoresTheStateAndTheNextStartRestoresIt)
{
    RECT rcMain, rcSecond;
    {
        // The block ends the first run completely before the registry is read and the second run
        // starts; only the two rectangles outlive it.
        std::unique_ptr<remote::Process> process;
        HWND hMain = Start(process);
        ASSERT_NE(nullptr, hMain);
        ::SetWindowPos(hMain, NULL, 40, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        remote::ResizeClientBy(hMain, 100, 80);
        remote::Click(hMain, IDC_RATE);
        remote::Click(hMain, IDC_BKCOLOR);
        remote::Click(hMain, IDC_BUTTON1);
        HWND hSecond = SecondDialog(*process, hMain);
        ASSERT_NE(nullptr, hSecond);
        ::SetWindowPos(hSecond, NULL, 500, 300, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        remote::Sync(hSecond);
        // Taken after the last move and resize, so these are the places that closing has to store.
        rcMain = WindowRect(hMain);
        rcSecond = WindowRect(hSecond);
        CloseWithOk(*process, hMain);
    }

    for (const wchar_t* pszEntry : { L"MainDialog", L"Dialog2" }) {
        StoredValue value = {};
        ASSERT_TRUE(ReadStored(pszEntry, &value)) << pszEntry;
        EXPECT_EQ(static_cast<DWORD>(REG_BINARY), value.type);
        ASSERT_EQ(sizeof(WINDOWPLACEMENT), value.data.size());
        // The record begins with its length member, so its first four bytes must hold the size of
        // the structure, 44.
        EXPECT_EQ(sizeof(WINDOWPLACEMENT), *reinterpret_cast<const UINT*>(value.data.data()));
    }
    // A placement holds workspace coordinates and GetWindowRect gives screen coordinates. They
    // agree as long as no taskbar or other docked bar takes space at the top or left of the
    // primary monitor.
    EXPECT_EQ(rcMain, StoredPlacementRect(L"MainDialog"));
    EXPECT_EQ(rcSecond, StoredPlacementRect(L"Dialog2"));
    EXPECT_EQ(1u, StoredInt(L"bRate"));
    EXPECT_EQ(kDarkRed, StoredInt(L"BGColor"));

    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);
    EXPECT_EQ(rcMain, WindowRect(hMain));
    EXPECT_TRUE(remote::IsChecked(hMain, IDC_RATE));
    EXPECT_EQ(L"Change Back", remote::ControlText(hMain, IDC_BKCOLOR));
    EXPECT_TRUE(ShowsColor(hMain, kFreePoint, kDarkRed));
    // The second dialog is created by this click, so its restored place can be checked only from
    // here on.
    remote::Click(hMain, IDC_BUTTON1);
    HWND hSecond = SecondDialog(*process, hMain);
    ASSERT_NE(nullptr, hSecond);
    EXPECT_EQ(rcSecond, WindowRect(hSecond));
    CloseWithOk(*process, hMain);
}

TEST_F(DemoE2ETest, EveryWayOfClosingStoresAllFourValues)
{
    struct Way { const char* name; UINT message; WPARAM wParam; };
    const Way ways[] = {
        { "OK", WM_COMMAND, IDOK },
        { "Cancel", WM_COMMAND, IDCANCEL },
        { "close box", WM_SYSCOMMAND, SC_CLOSE },
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        // SetUp runs once for the whole test, so each round clears the profile itself; otherwise
        // values stored by the previous way of closing could satisfy the checks.
        ASSERT_TRUE(remote::DeleteProfile(kAppName));
        std::unique_ptr<remote::Process> process;
        HWND hMain = Start(process);
        ASSERT_NE(nullptr, hMain);
        remote::Click(hMain, IDC_BUTTON1);
        remote::Click(hMain, IDC_BUTTON1);      // hidden: still saved

        ::PostMessageW(hMain, way.message, way.wParam, 0);
        ASSERT_TRUE(process->WaitForExit(kWaitMs));

        StoredValue value = {};
        for (const wchar_t* pszEntry : { L"MainDialog", L"Dialog2" }) {
            EXPECT_TRUE(ReadStored(pszEntry, &value) && value.type == REG_BINARY &&
                        value.data.size() == sizeof(WINDOWPLACEMENT)) << pszEntry;
        }
        EXPECT_EQ(0u, StoredInt(L"bRate"));
        EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), StoredInt(L"BGColor"));
    }
}

TEST_F(DemoE2ETest, BadStoredValuesGiveTheDefaults)
{
    // Reference from a run on an empty profile. The later comparison relies on the system placing
    // a fresh dialog at the same spot in both runs.
    RECT rcFresh;
    {
        std::unique_ptr<remote::Process> process;
        HWND hMain = Start(process);
        ASSERT_NE(nullptr, hMain);
        rcFresh = WindowRect(hMain);
        CloseWithOk(*process, hMain);
    }
    // The reference run stored good records on closing; they must go, so that only the bad values
    // planted below are there.
    ASSERT_TRUE(remote::DeleteProfile(kAppName));
    // Both texts would mean something if they were converted: "1" would turn rate mode on and
    // "128" is kDarkRed in decimal. The checks after the start therefore show that text is not
    // taken for a number.
    const wchar_t kOne[] = L"1";
    const wchar_t kDarkRedText[] = L"128";
    // Looks like the start of a real record: length 44, flags 0, then the first two bytes of
    // showCmd with 3, SW_SHOWMAXIMIZED. Only its size of 10 bytes gives it away.
    const BYTE kShortRecord[10] = { 44, 0, 0, 0, 0, 0, 0, 0, 3, 0 };
    // With its terminator the text takes 4 bytes, as many as a DWORD, so the size alone does not
    // reveal the wrong type.
    Store(L"bRate", REG_SZ, kOne, sizeof kOne);
    Store(L"BGColor", REG_SZ, kDarkRedText, sizeof kDarkRedText);
    Store(L"MainDialog", REG_BINARY, kShortRecord, sizeof kShortRecord);
    // Three bytes do not even fill the length member, so this covers a record whose first field
    // cannot be read whole.
    Store(L"Dialog2", REG_BINARY, kShortRecord, 3);

    std::unique_ptr<remote::Process> process;
    HWND hMain = Start(process);
    ASSERT_NE(nullptr, hMain);
    EXPECT_EQ(rcFresh, WindowRect(hMain));
    EXPECT_FALSE(remote::IsChecked(hMain, IDC_RATE));
    EXPECT_EQ(L"Change BG Color", remote::ControlText(hMain, IDC_BKCOLOR));
    remote::Click(hMain, IDC_BUTTON1);
    HWND hSecond = SecondDialog(*process, hMain);
    ASSERT_NE(nullptr, hSecond);
    EXPECT_TRUE(::IsWindowVisible(hSecond));
    CloseWithOk(*process, hMain);

    // Closing writes sound values over the bad ones.
    EXPECT_EQ(0u, StoredInt(L"bRate"));
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), StoredInt(L"BGColor"));
    EXPECT_EQ(rcFresh, StoredPlacementRect(L"MainDialog"));
}

}  // namespace
