// The resizable dialog frame on real dialogs from a template: engine
// attachment, placement restore and save through the test application's
// profile, the skipped erase after a maximized restore, the refresh timer
// of a hidden frame and the rule forwarders. The hit test and the frame
// refresh, which every host's route gives alike, are route_hosts_test's.
#include <gtest/gtest.h>

#include "dialog/min_track_size.h"
#include "dialog/placement_record.h"
#include "dialog/plain_dialog_layout.h"
#include "dialog/plain_dialog_placement.h"
#include "dialog/rate_layout_dlg.h"
#include "kit/engine_fixture.h"
#include "kit/message_box_watcher.h"
#include "kit/placement.h"
#include "kit/template_copy.h"
#include "kit/window_pixels.h"
#include "runner/test_app.h"

#include <climits>
#include <functional>
#include <memory>
#include <string.h>
#include <wchar.h>

#include <string>
#include <vector>

namespace {

// Runs live dialog windows through a cycle of seeding a registry record, creating the window
// hidden, showing it, changing it and reading the result back. ScopedSection gives a test its own
// registry section, Store fills it, and CreateHidden followed by Show marks the two moments that
// matter, since the frame restores its placement at the first show. HostedDialog puts the same
// checks on a frame or on a plain dialog procedure, and EraseObserver sits in front of the window
// procedure to watch background erases. Pure functions for rectangles, show commands and entry
// names are checked with tables of cases.
const UINT IDD_FRAME = 200;
// The IDs run without a gap from IDC_PRESS to IDC_LIST, and RatesOf depends on that when it walks
// the controls by counting. A new control belongs inside that run, or RatesOf has to change with
// it.
const int IDC_PRESS = 1001, IDC_GROUP = 1002, IDC_CHECK = 1003, IDC_FRAME = 1004;
const int IDC_HIDDEN_GROUP = 1005, IDC_LIST = 1006;
// HostedDialog::PlainProc spells this same entry as a wide literal. Both must stay equal, or a
// plain dialog would look for its record under another name than the one Store writes.
const char kEntry[] = "Frame";
// Fill colour that stands for "nobody painted here". It has to differ from the background colour
// the dialog erases with, otherwise a real erase would look like a skipped one.
const COLORREF kUntouched = RGB(255, 0, 255);

// Exposes the frame's state to the tests.
class CFrameProbe : public CRateLayoutDlg {
public:
    // For dialogs made modeless with Create or CreateIndirect, which get their template in that
    // call.
    CFrameProbe(LPCSTR pszSection, LPCSTR pszEntry) : CRateLayoutDlg(pszSection, pszEntry) {}
    // For DoModal, which needs the template ID at construction.
    CFrameProbe(UINT nIDTemplate, LPCSTR pszSection, LPCSTR pszEntry)
        : CRateLayoutDlg(nIDTemplate, NULL, pszSection, pszEntry) {}

    CRateLayout& Layout() { return m_layout; }
    HWND Item(int nID) const { return ::GetDlgItem(m_hWnd, nID); }

    // Set it before DoModal; OnInitDialog reads it once while the dialog is starting.
    bool bCancelAtInit = false;

protected:
    BOOL OnInitDialog() override
    {
        // Posted, not sent: the command waits in the queue until initialisation is over and the
        // modal loop fetches it. A sent one would cancel the dialog in the middle of its own
        // initialisation.
        if (bCancelAtInit)
            ::PostMessageA(m_hWnd, WM_COMMAND, IDCANCEL, 0);
        return CRateLayoutDlg::OnInitDialog();
    }
};

// A profile section of the test's own, deleted afterwards.
class ScopedSection {
public:
    // Builds a section name from the running test, so tests do not see each other's records. It
    // must be constructed inside a test body, because current_test_info() is null while no test
    // runs.
    ScopedSection()
    {
        const testing::TestInfo* pInfo = testing::UnitTest::GetInstance()->current_test_info();
        m_name = std::string("FrameTest.") + pInfo->test_suite_name() + "." + pInfo->name();
        // Parameterized tests have slashes in their names, and a backslash would split the
        // registry path into nested keys. "Records/FrameRestoreTest" therefore becomes
        // "Records_FrameRestoreTest".
        for (char& c : m_name) {
            if (c == '/' || c == '\\')
                c = '_';
        }
        // Clears what an aborted earlier run may have left, so the test starts without a record.
        Delete();
    }
    ~ScopedSection() { Delete(); }
    const char* Name() const { return m_name.c_str(); }
    // The full path below HKEY_CURRENT_USER of the section that the application's profile calls
    // write. Tests use it to reach the key directly, and HostedDialog hands it to the plain
    // dialog's restore.
    std::string KeyPath() const
    {
        return std::string("Software\\") + kTestRegistryKey + "\\" +
               TestApp().m_pszProfileName + "\\" + m_name;
    }

private:
    // The result is ignored on purpose: a key that does not exist just gives an error code, so
    // this can run before the first write. The call removes a key with its values but fails on one
    // with subkeys, and the tests create none.
    void Delete() const { RegDeleteKeyA(HKEY_CURRENT_USER, KeyPath().c_str()); }
    std::string m_name;
};

// Writes raw bytes, so a test can store malformed records as well as good ones. A failed ASSERT
// leaves just this helper; the calling test is marked as failed but runs on.
void Store(const ScopedSection& section, const void* pData, UINT nBytes)
{
    // WriteProfileBinary takes a non-const pointer although it only reads the data, hence the
    // const_cast.
    ASSERT_TRUE(TestApp().WriteProfileBinary(section.Name(), kEntry,
                                             static_cast<LPBYTE>(const_cast<void*>(pData)),
                                             nBytes));
}

// Stores a whole record. The address of wp converts to const void*, so the call inside picks the
// three-argument overload and does not recurse.
void Store(const ScopedSection& section, const WINDOWPLACEMENT& wp)
{
    Store(section, &wp, sizeof(wp));
}

// Creates the dialog hidden, so that a test can look before the first show.
void CreateHidden(CFrameProbe& dlg)
{
    // The second assertion guards the precondition of the restore tests: if the template made the
    // window visible at once, the first show would already be over before the test could look.
    ASSERT_TRUE(dlg.Create(IDD_FRAME));
    ASSERT_FALSE(IsWindowVisible(dlg.m_hWnd));
}

// ShowWindow delivers its show and size messages directly; the pump afterwards lets posted
// messages and pending paints run before the test reads any state.
void Show(CFrameProbe& dlg)
{
    ShowWindow(dlg.m_hWnd, SW_SHOW);
    PumpMessages();
}

RECT ItemRect(CFrameProbe& dlg, int nID)
{
    RECT rc = {};
    CRateLayout::GetChildRect(dlg.m_hWnd, dlg.Item(nID), &rc);
    return rc;
}

// ---- Creation ----------------------------------------------------------------

TEST(FrameCreate, EngineIsAttachedBeforeTheTemplateControls)
{
    CFrameProbe dlg(NULL, NULL);
    CreateHidden(dlg);
    CRateLayout& layout = dlg.Layout();
    EXPECT_EQ(dlg.m_hWnd, layout.GetParentWindow());
    // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it. The grip has to come
    // first, with the first template control right behind it, which shows that the engine was
    // there before the controls were made.
    HWND hFirst = GetWindow(dlg.m_hWnd, GW_CHILD);
    ASSERT_TRUE(hFirst);
    EXPECT_EQ(layout.GetSizeGrip(), hFirst);
    EXPECT_EQ(0, GetDlgCtrlID(hFirst));
    EXPECT_EQ(dlg.Item(IDC_PRESS), GetWindow(hFirst, GW_HWNDNEXT));
    // Attached at the template's client size, which the dialog still has.
    RECT rcClient;
    GetClientRect(dlg.m_hWnd, &rcClient);
    EXPECT_EQ(rcClient, layout.GetInitialClientRect());
}

// Measures a child without the engine's own GetChildRect, as an independent check. A NULL source
// window means screen coordinates, and the count of 2 maps the rectangle's two corners together.
RECT ChildRectIn(HWND hParent, HWND hChild)
{
    RECT rc = {};
    GetWindowRect(hChild, &rc);
    MapWindowPoints(NULL, hParent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// The frame routes its own messages: the plain-dialog helper hands back the
// frame's engine and neither subclasses the dialog nor adds a second grip,
// and the frame alone still lays the dialog out.
TEST(FrameCreate, PlainDialogHelperOnAFrameReturnsTheFramesEngine)
{
    CFrameProbe dlg(NULL, NULL);
    CreateHidden(dlg);
    // A subclass would replace the window procedure, so an unchanged pointer after two helper
    // calls shows that none was installed. The second call also checks that asking again yields
    // the same engine.
    const LONG_PTR procBefore = GetWindowLongPtrA(dlg.m_hWnd, GWLP_WNDPROC);
    EXPECT_EQ(&dlg.Layout(), AttachRateLayout(dlg.m_hWnd));
    EXPECT_EQ(&dlg.Layout(), AttachRateLayout(dlg.m_hWnd));
    EXPECT_EQ(procBefore, GetWindowLongPtrA(dlg.m_hWnd, GWLP_WNDPROC));
    int nGrips = 0;
    for (HWND h = GetWindow(dlg.m_hWnd, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        // Sixteen characters hold "ScrollBar" with its end. A longer class name is cut off and
        // still does not compare equal, so the small buffer cannot cause a false match.
        char szClass[16] = "";
        GetClassNameA(h, szClass, sizeof szClass);
        if (lstrcmpiA(szClass, "ScrollBar") == 0 && (GetWindowLongA(h, GWL_STYLE) & SBS_SIZEGRIP))
            ++nGrips;
    }
    EXPECT_EQ(1, nGrips);

    // "X" moves a control by the full change in width: 30 pixels wider means 30 pixels to the
    // right at an unchanged size. The expected rectangle is built by hand from the one measured
    // before.
    ASSERT_TRUE(AttachRateLayout(dlg.m_hWnd)->SetControlRule(IDC_PRESS, "X"));
    const RECT rcBefore = ChildRectIn(dlg.m_hWnd, dlg.Item(IDC_PRESS));
    ResizeWindowBy(dlg.m_hWnd, 30, 0);
    RECT rcExpected = rcBefore;
    OffsetRect(&rcExpected, 30, 0);
    EXPECT_EQ(rcExpected, ChildRectIn(dlg.m_hWnd, dlg.Item(IDC_PRESS))) << "moved once, by the frame";
    dlg.DestroyWindow();
}

// A dialog that the user cannot resize shows no size grip; its rules still
// hold for the size changes that the program makes.
TEST(FrameCreate, DialogWithoutSizingBorderShowsNoGrip)
{
    CFrameProbe dlg(NULL, NULL);
    const TemplateCopy fixed(IDD_FRAME, kFixedFrame);
    ASSERT_TRUE(fixed.Get());
    ASSERT_TRUE(dlg.CreateIndirect(fixed.Get()));
    ASSERT_FALSE(GetWindowLongA(dlg.m_hWnd, GWL_STYLE) & WS_THICKFRAME);
    HWND hGrip = dlg.Layout().GetSizeGrip();
    ASSERT_TRUE(hGrip);
    // Reads the grip's own style bit, because IsWindowVisible also needs visible parents and would
    // be false here whatever the grip's style, as the dialog is still hidden. After Show the
    // IsWindowVisible checks below become meaningful.
    EXPECT_FALSE(GetWindowLongA(hGrip, GWL_STYLE) & WS_VISIBLE) << "made hidden";
    Show(dlg);
    EXPECT_FALSE(IsWindowVisible(hGrip));
    EXPECT_FALSE(dlg.Layout().IsGripVisible());

    EXPECT_TRUE(dlg.SetControlRule(IDC_PRESS, "X"));
    const RECT rcBefore = ItemRect(dlg, IDC_PRESS);
    ResizeWindowBy(dlg.m_hWnd, 40, 0);
    PumpMessages();
    EXPECT_EQ(rcBefore.left + 40, ItemRect(dlg, IDC_PRESS).left);
    EXPECT_FALSE(IsWindowVisible(hGrip)) << "still hidden after a pass and its erase";
    dlg.DestroyWindow();
}

// ---- Placement restore ---------------------------------------------------------

const RECT kStoredRect = { 60, 50, 460, 350 };

// showCmd and flags go into the stored record; restoredShowCmd is the state the dialog must have
// after its first show.
struct RestoreCase {
    const char* pszName;
    UINT showCmd;
    UINT flags;
    UINT restoredShowCmd;
};

// GoogleTest finds PrintTo through the type's namespace and prints the case name in failure
// messages instead of the structure's raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.pszName; }

class FrameRestoreTest : public testing::TestWithParam<RestoreCase> {};

// The record must be stored before the dialog is shown, since that is when the frame reads it. The
// normal rectangle is compared for maximized results too, because it is where the dialog returns
// to when the user restores it.
TEST_P(FrameRestoreTest, RestoresTheNormalRectangleInASoundState)
{
    const RestoreCase& c = GetParam();
    ScopedSection section;
    Store(section, PlacementRecord(c.showCmd, c.flags, kStoredRect));
    CFrameProbe dlg(section.Name(), kEntry);
    CreateHidden(dlg);
    Show(dlg);

    const WINDOWPLACEMENT wp = PlacementOf(dlg.m_hWnd);
    EXPECT_EQ(c.restoredShowCmd, wp.showCmd);
    EXPECT_EQ(kStoredRect, wp.rcNormalPosition);
    EXPECT_TRUE(IsWindowVisible(dlg.m_hWnd));
    EXPECT_FALSE(IsIconic(dlg.m_hWnd));
    dlg.DestroyWindow();
}

// A minimized record comes back maximized just when the WPF_RESTORETOMAXIMIZED bit is set. The
// case that combines it with WPF_SETMINPOSITION fails if the flags are compared as a whole instead
// of testing that one bit. Hidden, inactive-minimized and unknown commands fall back to normal.
INSTANTIATE_TEST_SUITE_P(Records, FrameRestoreTest, testing::Values(
    RestoreCase{ "Normal", SW_SHOWNORMAL, 0, SW_SHOWNORMAL },
    RestoreCase{ "MinimizedToNormal", SW_SHOWMINIMIZED, 0, SW_SHOWNORMAL },
    RestoreCase{ "MinimizedToMaximized", SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED,
                 SW_SHOWMAXIMIZED },
    RestoreCase{ "Maximized", SW_SHOWMAXIMIZED, 0, SW_SHOWMAXIMIZED },
    RestoreCase{ "MinimizedWithMinPositionFlag", SW_SHOWMINIMIZED, WPF_SETMINPOSITION,
                 SW_SHOWNORMAL },
    RestoreCase{ "MinimizedToMaximizedWithMinPosition", SW_SHOWMINIMIZED,
                 WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED, SW_SHOWMAXIMIZED },
    RestoreCase{ "Hidden", SW_HIDE, 0, SW_SHOWNORMAL },
    RestoreCase{ "MinimizedNoActivate", SW_SHOWMINNOACTIVE, 0, SW_SHOWNORMAL },
    RestoreCase{ "UnknownCommand", 0x7777, 0, SW_SHOWNORMAL }));

// Values that are not placement records leave the dialog where the template
// puts it, exactly as when nothing is stored.
struct BadValue {
    const char* pszName;
    // The exact bytes to store, which may be shorter or longer than a record.
    std::vector<BYTE> bytes;
};

void PrintTo(const BadValue& c, std::ostream* os) { *os << c.pszName; }

// Copies as much of the record as fits and leaves the rest zero. A size of 43 cuts the last byte
// of the normal rectangle, 4 keeps just the length field, and 48 appends four zero bytes to a
// complete 44-byte record.
std::vector<BYTE> RecordBytes(const WINDOWPLACEMENT& wp, size_t nBytes)
{
    std::vector<BYTE> bytes(nBytes, 0);
    memcpy(bytes.data(), &wp, nBytes < sizeof(wp) ? nBytes : sizeof(wp));
    return bytes;
}

// The stored size stays right and only the length field inside disagrees, which separates the
// check of that field from the check of the value's size.
WINDOWPLACEMENT MaximizedRecordWithLength(UINT length)
{
    WINDOWPLACEMENT wp = PlacementRecord(SW_SHOWMAXIMIZED, 0, kStoredRect);
    wp.length = length;
    return wp;
}

class FrameIgnoredValueTest : public testing::TestWithParam<BadValue> {};

TEST_P(FrameIgnoredValueTest, RestoresNothing)
{
    ScopedSection section;
    const std::vector<BYTE>& bytes = GetParam().bytes;
    // "NoValue" and "Empty" both carry no bytes, so the name decides between them: the first
    // writes nothing at all, the second stores a value of zero length.
    if (GetParam().pszName != std::string("NoValue"))
        Store(section, bytes.data(), static_cast<UINT>(bytes.size()));
    CFrameProbe dlg(section.Name(), kEntry);
    CreateHidden(dlg);
    // Taken between creation and first show, so it holds the template's placement. Anything taken
    // from the record would appear as a difference after Show.
    const WINDOWPLACEMENT before = PlacementOf(dlg.m_hWnd);
    Show(dlg);

    const WINDOWPLACEMENT after = PlacementOf(dlg.m_hWnd);
    EXPECT_EQ(static_cast<UINT>(SW_SHOWNORMAL), after.showCmd);
    EXPECT_EQ(before.rcNormalPosition, after.rcNormalPosition);
    dlg.DestroyWindow();
}

// Maximized on purpose: if a damaged copy of it were accepted, the wrong show command would reveal
// it as well as the wrong rectangle.
const WINDOWPLACEMENT kMaximized = PlacementRecord(SW_SHOWMAXIMIZED, 0, kStoredRect);

// The cases depart from a good maximized record in one respect: the number of bytes, the length
// field, or the rectangle. The empty rectangle has left and right both at 100, so its width is
// zero although its height is 200.
INSTANTIATE_TEST_SUITE_P(Values, FrameIgnoredValueTest, testing::Values(
    BadValue{ "NoValue", {} },
    BadValue{ "Empty", {} },
    BadValue{ "OneByteShort", RecordBytes(kMaximized, 43) },
    BadValue{ "JustTheLength", RecordBytes(kMaximized, 4) },
    BadValue{ "FourBytesLonger", RecordBytes(kMaximized, 48) },
    BadValue{ "LengthFieldZero", RecordBytes(MaximizedRecordWithLength(0), 44) },
    BadValue{ "LengthFieldTooSmall", RecordBytes(MaximizedRecordWithLength(40), 44) },
    BadValue{ "LengthFieldTooLarge", RecordBytes(MaximizedRecordWithLength(48), 44) },
    BadValue{ "NormalRectInverted",
              RecordBytes(PlacementRecord(SW_SHOWMAXIMIZED, 0, MakeRect(400, 300, 100, 100)), 44) },
    BadValue{ "NormalRectEmpty",
              RecordBytes(PlacementRecord(SW_SHOWMAXIMIZED, 0, MakeRect(100, 100, 100, 300)), 44) }));

struct OffScreenCase {
    const char* pszName;
    RECT rcNormal;
};

void PrintTo(const OffScreenCase& c, std::ostream* os) { *os << c.pszName; }

class FrameOffScreenTest : public testing::TestWithParam<OffScreenCase> {};

// A record from a monitor that is gone still brings the dialog up where it
// can be reached, at its stored size.
TEST_P(FrameOffScreenTest, DialogEndsUpOnAMonitor)
{
    const RECT& rcStored = GetParam().rcNormal;
    // Precondition of the case: the stored rectangle must touch no monitor of the machine running
    // the test, or the dialog would be reachable without being moved and the test would prove
    // nothing.
    ASSERT_FALSE(MonitorFromRect(&rcStored, MONITOR_DEFAULTTONULL));
    ScopedSection section;
    Store(section, PlacementRecord(SW_SHOWNORMAL, 0, rcStored));
    CFrameProbe dlg(section.Name(), kEntry);
    CreateHidden(dlg);
    Show(dlg);

    RECT rcWindow;
    GetWindowRect(dlg.m_hWnd, &rcWindow);
    EXPECT_TRUE(MonitorFromRect(&rcWindow, MONITOR_DEFAULTTONULL)) << DescribeRect(rcWindow);
    // The dialog may be moved but not resized: the first case must stay 300 by 200 wherever it
    // lands.
    EXPECT_EQ(rcStored.right - rcStored.left, rcWindow.right - rcWindow.left);
    EXPECT_EQ(rcStored.bottom - rcStored.top, rcWindow.bottom - rcWindow.top);
    dlg.DestroyWindow();
}

// "NearTheLimits" starts 65535 below the largest 32-bit coordinate with a size of 512 by 256, so
// position arithmetic that adds much to it would overflow.
INSTANTIATE_TEST_SUITE_P(Records, FrameOffScreenTest, testing::Values(
    OffScreenCase{ "FarRightBelow", MakeRect(5000, 5000, 5300, 5200) },
    OffScreenCase{ "FarLeftAbove", MakeRect(-4000, -3000, -3700, -2800) },
    OffScreenCase{ "NearTheLimits", MakeRect(0x7FFF0000, 0x7FFF0000, 0x7FFF0200, 0x7FFF0100) }));

TEST(FrameRestore, HidingAndShowingAgainRestoresNothing)
{
    ScopedSection section;
    Store(section, PlacementRecord(SW_SHOWNORMAL, 0, kStoredRect));
    CFrameProbe dlg(section.Name(), kEntry);
    CreateHidden(dlg);
    Show(dlg);
    ASSERT_EQ(kStoredRect, PlacementOf(dlg.m_hWnd).rcNormalPosition);

    SetWindowPos(dlg.m_hWnd, NULL, 30, 40, 350, 260, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT rcMoved = PlacementOf(dlg.m_hWnd).rcNormalPosition;
    ShowWindow(dlg.m_hWnd, SW_HIDE);
    // Replaces the record while the dialog is hidden. It differs from the current placement in
    // both state and rectangle, so a second restore at the next show could not go unnoticed.
    Store(section, PlacementRecord(SW_SHOWMAXIMIZED, 0, MakeRect(100, 100, 300, 300)));
    Show(dlg);

    const WINDOWPLACEMENT wp = PlacementOf(dlg.m_hWnd);
    EXPECT_EQ(static_cast<UINT>(SW_SHOWNORMAL), wp.showCmd);
    EXPECT_EQ(rcMoved, wp.rcNormalPosition);
    dlg.DestroyWindow();
}

// ---- Null section or entry ---------------------------------------------------

std::vector<std::string> ValueNamesIn(const ScopedSection& section)
{
    // Lists the value names of the section, or nothing if the key cannot be opened. The unnamed
    // default value appears as an empty string.
    std::vector<std::string> names;
    HKEY hKey = NULL;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, section.KeyPath().c_str(), 0, KEY_READ, &hKey))
        return names;
    char szName[256];
    for (DWORD i = 0;; ++i) {
        // RegEnumValueA overwrites the size with the length of the name it found, so it must be
        // set again for the next call; otherwise a longer name after a short one would not fit.
        DWORD nName = sizeof(szName);
        if (RegEnumValueA(hKey, i, szName, &nName, NULL, NULL, NULL, NULL) != ERROR_SUCCESS)
            break;
        names.push_back(szName);
    }
    RegCloseKey(hKey);
    return names;
}

TEST(FrameProfile, NullSectionOrEntryNeverTouchesTheProfile)
{
    ScopedSection section;
    // A maximized record both under the entry and as the section's unnamed
    // value, which is what a read with no entry name would find.
    Store(section, kMaximized);
    HKEY hKey = NULL;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, section.KeyPath().c_str(), 0,
                                           KEY_WRITE, &hKey));
    // A null name writes the key's default value, the one a lookup without an entry name would
    // hit.
    RegSetValueExA(hKey, NULL, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&kMaximized),
                   sizeof(kMaximized));
    RegCloseKey(hKey);
    const std::vector<std::string> namesBefore = ValueNamesIn(section);

    // Section missing, entry missing, and both missing. In all three the dialog must open as the
    // template says and leave the stored values alone.
    const char* const variants[][2] = { { NULL, kEntry }, { section.Name(), NULL },
                                        { NULL, NULL } };
    for (const auto& variant : variants) {
        SCOPED_TRACE(std::string(variant[0] ? "section" : "no section") +
                     (variant[1] ? ", entry" : ", no entry"));
        CFrameProbe dlg(variant[0], variant[1]);
        CreateHidden(dlg);
        const WINDOWPLACEMENT before = PlacementOf(dlg.m_hWnd);
        Show(dlg);
        const WINDOWPLACEMENT after = PlacementOf(dlg.m_hWnd);
        EXPECT_EQ(static_cast<UINT>(SW_SHOWNORMAL), after.showCmd);
        EXPECT_EQ(before.rcNormalPosition, after.rcNormalPosition);
        // Moves the dialog before it is destroyed, so a save would write bytes that differ from
        // kMaximized and fail the comparison below.
        SetWindowPos(dlg.m_hWnd, NULL, 10, 10, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        dlg.DestroyWindow();
    }

    EXPECT_EQ(namesBefore, ValueNamesIn(section));
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    ASSERT_TRUE(TestApp().GetProfileBinary(section.Name(), kEntry, &pData, &nBytes));
    EXPECT_EQ(sizeof(kMaximized), nBytes);
    EXPECT_EQ(0, memcmp(pData, &kMaximized, sizeof(kMaximized)));
    // GetProfileBinary allocates the buffer with new[] and the caller owns it.
    delete[] pData;
}

// ---- Save ----------------------------------------------------------------------

void ExpectStoredPlacement(const ScopedSection& section, const WINDOWPLACEMENT& expected)
{
    // Checks the size, the length field, the show command and the normal rectangle. The flags and
    // the minimized and maximized positions are not compared, so a test makes no claim about them.
    LPBYTE pData = NULL;
    UINT nBytes = 0;
    ASSERT_TRUE(TestApp().GetProfileBinary(section.Name(), kEntry, &pData, &nBytes));
    EXPECT_EQ(44u, nBytes);
    // Guards the copy below, which reads 44 bytes and would run past a shorter buffer.
    if (nBytes == 44) {
        // Puts the first field together byte by byte, lowest byte first, so 2C 00 00 00 gives 44.
        // This checks the stored layout without relying on the structure.
        const DWORD length = pData[0] | pData[1] << 8 | pData[2] << 16 | pData[3] << 24;
        EXPECT_EQ(44u, length);
        WINDOWPLACEMENT stored;
        memcpy(&stored, pData, sizeof(stored));
        EXPECT_EQ(expected.showCmd, stored.showCmd);
        EXPECT_EQ(expected.rcNormalPosition, stored.rcNormalPosition);
    }
    delete[] pData;
}

TEST(FrameProfile, DestroyingTheWindowStoresItsPlacement)
{
    ScopedSection section;
    CFrameProbe dlg(section.Name(), kEntry);
    CreateHidden(dlg);
    Show(dlg);
    // Gives the normal rectangle a value of its own before maximizing, so the stored record must
    // hold both the maximized state and the size underneath it.
    SetWindowPos(dlg.m_hWnd, NULL, 70, 80, 390, 270, SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(dlg.m_hWnd, SW_MAXIMIZE);
    // Read before DestroyWindow, because a destroyed window has no placement left to ask for.
    const WINDOWPLACEMENT expected = PlacementOf(dlg.m_hWnd);
    ASSERT_EQ(static_cast<UINT>(SW_SHOWMAXIMIZED), expected.showCmd);
    dlg.DestroyWindow();
    ExpectStoredPlacement(section, expected);
}

// The stored value brings a new dialog back where the last one was.
TEST(FrameProfile, ModalFirstRunOpensAtTemplateSizeAndStoresOnClose)
{
    ScopedSection section;
    RECT rcTemplate;
    {
        CFrameProbe probe(section.Name(), kEntry);
        CreateHidden(probe);
        rcTemplate = PlacementOf(probe.m_hWnd).rcNormalPosition;
        ::DestroyWindow(probe.m_hWnd);
    }
    // Removes whatever the probe stored when it was destroyed. The modal dialog below must find no
    // record, or it would restore one instead of opening at the template's size.
    RegDeleteKeyA(HKEY_CURRENT_USER, section.KeyPath().c_str());

    CFrameProbe dlg(IDD_FRAME, section.Name(), kEntry);
    dlg.bCancelAtInit = true;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    WINDOWPLACEMENT expected = PlacementRecord(SW_SHOWNORMAL, 0, rcTemplate);
    ExpectStoredPlacement(section, expected);
}

// ---- The route on both hosts ----------------------------------------------

// The placement and the minimum are the route's: the frame's members and a
// plain dialog's functions reach the same ones.
enum Host { HOST_FRAME, HOST_PLAIN };

// Also supplies the parameter names of MinTrackHostTest, so the two strings must be different and
// valid as test names.
const char* HostName(Host host) { return host == HOST_FRAME ? "Frame" : "Plain"; }

// No minimum, one a little below the template's size, or the template's size itself.
enum MinMode { MIN_NONE, MIN_EXPLICIT, MIN_TEMPLATE };

// What the dialog's minimum is to be in a case, for a template of that size.
SIZE ExpectedMinimum(MinMode mode, SIZE sizeTemplate)
{
    // For a template of 300 by 200 this gives 240 by 160: smaller than the dialog as it opens, so
    // there is room to shrink, yet well above the sizes the tests shrink to.
    if (mode == MIN_EXPLICIT)
        return { sizeTemplate.cx - 60, sizeTemplate.cy - 40 };
    return mode == MIN_TEMPLATE ? sizeTemplate : SIZE{ 0, 0 };
}

// IDD_FRAME on either host, given its minimum as a program gives it: the
// frame's members before its window exists, a plain dialog's functions
// right after AttachRateLayout in WM_INITDIALOG, where it also restores its
// placement from the section's key (the frame restores at its first show).
// Created hidden; atInit sees the window before any placement is restored.
class HostedDialog {
public:
    // m_frame is constructed for both hosts, but gets a window only for HOST_FRAME. Without a
    // section it has a null section name and so neither restores nor saves. Creation may fail and
    // leave Handle() null, which the tests assert on before going further.
    HostedDialog(Host host, MinMode mode, SIZE sizeTemplate, const ScopedSection* pSection = NULL,
              std::function<void(HWND)> atInit = nullptr)
        : m_host(host), m_mode(mode), m_sizeTemplate(sizeTemplate), m_atInit(atInit),
          m_frame(pSection ? pSection->Name() : NULL, kEntry), m_bSetAtInit(FALSE)
    {
        if (pSection) {
            const std::string key = pSection->KeyPath();
            // Widens the path character by character, which is right for plain ASCII names such as
            // these. It happens before the dialog is created, because PlainProc reads m_key during
            // creation.
            m_key.assign(key.begin(), key.end());
        }
        if (host == HOST_FRAME) {
            // Given before Create, to cover a minimum requested while no window exists yet.
            ApplyTo(m_frame);
            if (m_frame.Create(IDD_FRAME))
                m_hWnd = m_frame.m_hWnd;
            // Create has already returned here, but the frame restores at its first show, so the
            // callback still sees the window before the restore, just as on the plain host.
            if (m_hWnd && m_atInit)
                m_atInit(m_hWnd);
            return;
        }
        m_hWnd = CreateDialogParamA(GetModuleHandleA(NULL), MAKEINTRESOURCEA(IDD_FRAME), NULL,
                                    PlainProc, reinterpret_cast<LPARAM>(this));
    }
    ~HostedDialog()
    {
        // Runs while the members still exist: m_frame handles the messages of its window during
        // destruction. A window that is already gone is left alone.
        if (m_hWnd && IsWindow(m_hWnd))
            DestroyWindow(m_hWnd);
    }
    HWND Handle() const { return m_hWnd; }
    // The plain dialog's functions said TRUE where they were called.
    bool PlainSetOk() const { return m_host == HOST_FRAME || m_mode == MIN_NONE || m_bSetAtInit; }

    void SetMinimum(SIZE sizeMin)
    {
        if (m_host == HOST_FRAME)
            m_frame.SetMinTrackSize(sizeMin);
        else
            EXPECT_TRUE(SetDialogMinTrackSize(m_hWnd, sizeMin));
    }
    void SetMinimumToTemplate()
    {
        if (m_host == HOST_FRAME)
            m_frame.SetMinTrackSizeToTemplate();
        else
            EXPECT_TRUE(SetDialogMinTrackSizeToTemplate(m_hWnd));
    }
    void Show()
    {
        ShowWindow(m_hWnd, SW_SHOW);
        PumpMessages();
    }

private:
    // Runs for the first time inside CreateDialogParamA, before m_hWnd is assigned, so it works
    // with hDlg. The creation parameter is in lParam for WM_INITDIALOG alone, which is why all
    // other messages leave first.
    static INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
    {
        if (message != WM_INITDIALOG)
            return FALSE;
        HostedDialog* pThis = reinterpret_cast<HostedDialog*>(lParam);
        // Without an engine the rest is skipped; m_bSetAtInit stays FALSE and PlainSetOk reports
        // the failure for modes that ask for a minimum.
        if (!AttachRateLayout(hDlg))
            return TRUE;
        // The minimum comes before the restore further down, so that a stored rectangle smaller
        // than it can be grown while it is restored.
        if (pThis->m_mode == MIN_EXPLICIT)
            pThis->m_bSetAtInit = SetDialogMinTrackSize(
                hDlg, ExpectedMinimum(pThis->m_mode, pThis->m_sizeTemplate));
        else if (pThis->m_mode == MIN_TEMPLATE)
            pThis->m_bSetAtInit = SetDialogMinTrackSizeToTemplate(hDlg);
        // Called before the restore, so an observer attached here sees the first erase that
        // follows it.
        if (pThis->m_atInit)
            pThis->m_atInit(hDlg);
        // An empty key means that no section was given, and the dialog keeps its template
        // placement.
        if (!pThis->m_key.empty())
            RestoreDialogPlacement(hDlg, pThis->m_key.c_str(), L"Frame");
        return TRUE;
    }
    void ApplyTo(CFrameProbe& dlg) const
    {
        if (m_mode == MIN_EXPLICIT)
            dlg.SetMinTrackSize(ExpectedMinimum(m_mode, m_sizeTemplate));
        else if (m_mode == MIN_TEMPLATE)
            dlg.SetMinTrackSizeToTemplate();
    }

    Host m_host;
    MinMode m_mode;
    // Measured by the caller beforehand; used to work out the explicit minimum. The template mode
    // asks the dialog itself and does not use it.
    SIZE m_sizeTemplate;
    std::function<void(HWND)> m_atInit;
    std::wstring m_key;
    CFrameProbe m_frame;
    HWND m_hWnd = NULL;
    // Written by PlainProc during creation. Its initializer has run by then, since members are
    // initialized before the constructor's body creates the window.
    BOOL m_bSetAtInit;
};

// Hands every WM_ERASEBKGND an image of its own instead of the window's
// context, and records what the erase returned and whether it painted.
// ---- The erase after a restore -----------------------------------------------

class EraseObserver {
public:
    // result is the return value of WM_ERASEBKGND, where zero tells the system that the background
    // was not erased. bPainted says whether pixels really changed, so the two can be checked
    // against each other.
    struct Erase {
        LRESULT result;
        bool bPainted;
    };

    explicit EraseObserver(HWND hWnd) : m_hWnd(hWnd), m_image(800, 800)
    {
        // The property must be in place before the procedure is swapped, because Proc looks up the
        // observer through it from its first message on.
        SetPropA(hWnd, kProp, this);
        m_pfnOld = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Proc)));
    }
    ~EraseObserver()
    {
        if (IsWindow(m_hWnd)) {
            // Puts back the procedure found at construction. Anything that subclassed the window
            // later would be cut out of the chain, so the observer has to be the last one
            // attached. If the window is already gone there is nothing to undo.
            SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnOld));
            RemovePropA(m_hWnd, kProp);
        }
    }
    const std::vector<Erase>& Erases() const { return m_erases; }

private:
    static constexpr const char* kProp = "TensiloEraseObserver";

    static LRESULT CALLBACK Proc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        EraseObserver* self = static_cast<EraseObserver*>(GetPropA(hWnd, kProp));
        if (message != WM_ERASEBKGND)
            return CallWindowProcA(self->m_pfnOld, hWnd, message, wParam, lParam);
        // Refilled for each erase, so that paint from an earlier one cannot pass for paint from
        // this one.
        self->m_image.Fill(kUntouched);
        // The dialog paints into the image instead of the screen. Its result goes back to the
        // system unchanged, so the window behaves as if no observer were there.
        const LRESULT result = CallWindowProcA(self->m_pfnOld, hWnd, message,
                                               reinterpret_cast<WPARAM>(self->m_image.DC()),
                                               lParam);
        // One pixel near the corner is enough: an erase fills the whole client area, so this pixel
        // changes if anything was painted.
        self->m_erases.push_back({ result, self->m_image.PixelAt(3, 3) != kUntouched });
        return result;
    }

    HWND m_hWnd;
    WNDPROC m_pfnOld = NULL;
    PixelImage m_image;
    std::vector<Erase> m_erases;
};

struct EraseCase {
    const char* pszName;
    Host host;
    UINT showCmd;
    UINT flags;
    bool bSkipsOne;
};

void PrintTo(const EraseCase& c, std::ostream* os) { *os << c.pszName; }

class FrameEraseTest : public testing::TestWithParam<EraseCase> {};

TEST_P(FrameEraseTest, OnlyTheFirstEraseAfterAMaximizedRestoreIsSkipped)
{
    const EraseCase& c = GetParam();
    ScopedSection section;
    Store(section, PlacementRecord(c.showCmd, c.flags, kStoredRect));
    // Declared before dlg because the callback writes to it during dlg's construction. If an
    // assertion returns early, dlg goes first and the observer then finds no window to restore.
    std::unique_ptr<EraseObserver> observer;
    HostedDialog dlg(c.host, MIN_NONE, SIZE{ 0, 0 }, &section,
                     [&observer](HWND hDlg) { observer.reset(new EraseObserver(hDlg)); });
    ASSERT_TRUE(dlg.Handle() != NULL);
    ASSERT_TRUE(observer != nullptr);
    dlg.Show();
    // Forces the paint still pending from the show, which brings the first erase. The loop adds
    // two more by invalidating with the erase flag set, hence the minimum of three below.
    UpdateWindow(dlg.Handle());
    for (int i = 0; i < 2; ++i) {
        InvalidateRect(dlg.Handle(), NULL, TRUE);
        UpdateWindow(dlg.Handle());
    }

    const std::vector<EraseObserver::Erase>& erases = observer->Erases();
    ASSERT_GE(erases.size(), 3u);
    for (size_t i = 0; i < erases.size(); ++i) {
        SCOPED_TRACE("erase " + std::to_string(i));
        // A skipped erase must both return FALSE and leave the image untouched; the ones after it
        // must return TRUE and paint. A skip that lasted longer would leave the background stale.
        const bool bSkipped = c.bSkipsOne && i == 0;
        EXPECT_EQ(bSkipped ? FALSE : TRUE, erases[i].result);
        EXPECT_EQ(!bSkipped, erases[i].bPainted);
    }
    // Detaches the observer while the window still exists, so the original procedure is back
    // before dlg destroys it.
    observer.reset();
}

// What counts is the state the dialog is restored to, not the stored command: a minimized record
// with WPF_RESTORETOMAXIMIZED skips an erase too, and one without it does not.
INSTANTIATE_TEST_SUITE_P(Records, FrameEraseTest, testing::Values(
    EraseCase{ "Maximized", HOST_FRAME, SW_SHOWMAXIMIZED, 0, true },
    EraseCase{ "MinimizedToMaximized", HOST_FRAME, SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, true },
    EraseCase{ "Normal", HOST_FRAME, SW_SHOWNORMAL, 0, false },
    EraseCase{ "MinimizedToNormal", HOST_FRAME, SW_SHOWMINIMIZED, 0, false },
    EraseCase{ "PlainMaximized", HOST_PLAIN, SW_SHOWMAXIMIZED, 0, true },
    EraseCase{ "PlainMinimizedToMaximized", HOST_PLAIN, SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED,
               true },
    EraseCase{ "PlainNormal", HOST_PLAIN, SW_SHOWNORMAL, 0, false },
    EraseCase{ "PlainMinimizedToNormal", HOST_PLAIN, SW_SHOWMINIMIZED, 0, false }));

struct ShowCommandCase {
    UINT showCmd;
    UINT flags;
    UINT restored;
};

TEST(PlacementRecord, RestoredShowCommandIsAlwaysNormalOrMaximized)
{
    // The flag matters for SW_SHOWMINIMIZED alone: with SW_SHOWNORMAL or SW_SHOWMINNOACTIVE it
    // changes nothing. The two rows with nearly all bits set differ in that single bit and must
    // give different answers.
    const ShowCommandCase cases[] = {
        { SW_SHOWNORMAL, 0, SW_SHOWNORMAL },
        { SW_SHOWNORMAL, WPF_RESTORETOMAXIMIZED, SW_SHOWNORMAL },
        { SW_SHOWMAXIMIZED, 0, SW_SHOWMAXIMIZED },
        { SW_SHOWMINIMIZED, 0, SW_SHOWNORMAL },
        { SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED, SW_SHOWMAXIMIZED },
        { SW_SHOWMINIMIZED, WPF_SETMINPOSITION, SW_SHOWNORMAL },
        { SW_SHOWMINIMIZED, WPF_SETMINPOSITION | WPF_RESTORETOMAXIMIZED, SW_SHOWMAXIMIZED },
        { SW_SHOWMINIMIZED, 4, SW_SHOWNORMAL },                             // WPF_ASYNCWINDOWPLACEMENT
        { SW_SHOWMINIMIZED, 0xFFFFFFFFu, SW_SHOWMAXIMIZED },
        { SW_SHOWMINIMIZED, 0xFFFFFFFFu & ~WPF_RESTORETOMAXIMIZED, SW_SHOWNORMAL },
        { SW_HIDE, 0, SW_SHOWNORMAL },
        { SW_SHOWMINNOACTIVE, WPF_RESTORETOMAXIMIZED, SW_SHOWNORMAL },
        { 0xFFFFFFFFu, 0, SW_SHOWNORMAL },
    };
    for (const ShowCommandCase& c : cases) {
        EXPECT_EQ(c.restored, RestoredShowCommand(c.showCmd, c.flags))
            << "showCmd " << c.showCmd << ", flags " << c.flags;
    }
}

// The DPI's name, in a buffer of the size given: the entry's name and "Dpi",
// or nothing written at all when that does not fit with its end.
TEST(PlacementRecord, DpiEntryIsTheEntryAndDpiWhereItFits)
{
    // "MainDialog" has 10 characters, "Dpi" has 3 and the terminator takes 1, so 14 is the
    // smallest size that works and 13 is refused. An empty entry needs 4 in the same way.
    struct Case {
        const char* pszEntry;
        size_t nChars;
        const char* pszExpected;    // null: refused
    };
    const Case cases[] = {
        { "MainDialog", 64, "MainDialogDpi" },
        { "MainDialog", 14, "MainDialogDpi" },      // exactly, with its end
        { "MainDialog", 13, NULL },
        { "", 4, "Dpi" },
        { "", 3, NULL },
        { "x", 0, NULL },
        { NULL, 64, NULL },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.pszEntry ? c.pszEntry : "(null)") << " in "
                                        << c.nChars);
        char narrow[64];
        wchar_t wide[64];
        // Filling both buffers with a marker makes stray writes visible, after a refusal as well
        // as past the size given.
        memset(narrow, '#', sizeof narrow);
        wmemset(wide, L'#', 64);
        std::wstring entry;
        if (c.pszEntry)
            entry.assign(c.pszEntry, c.pszEntry + strlen(c.pszEntry));
        const bool bNarrow = PlacementDpiEntry(c.pszEntry, narrow, c.nChars);
        const bool bWide = PlacementDpiEntry(c.pszEntry ? entry.c_str() : NULL, wide, c.nChars);
        EXPECT_EQ(c.pszExpected != NULL, bNarrow);
        EXPECT_EQ(c.pszExpected != NULL, bWide);
        if (c.pszExpected) {
            EXPECT_STREQ(c.pszExpected, narrow);
            const std::string expected = c.pszExpected;
            EXPECT_EQ(std::wstring(expected.begin(), expected.end()), std::wstring(wide));
        } else {
            EXPECT_EQ('#', narrow[0]) << "nothing is written";
            EXPECT_EQ(L'#', wide[0]);
        }
        // The marker right behind the allowed size must survive. With a size of 64 that index
        // would lie outside the buffers, so the check is left out there.
        if (c.nChars < 64) {
            EXPECT_EQ('#', narrow[c.nChars]) << "nothing past the size given";
            EXPECT_EQ(L'#', wide[c.nChars]);
        }
    }
    // The cast gives the null pointer a character type, so that the narrow form is chosen. The
    // size would be large enough, so the refusal comes from the missing buffer.
    EXPECT_FALSE(PlacementDpiEntry("MainDialog", static_cast<char*>(NULL), 64));
}

TEST(PlacementRecord, FittedNormalRectKeepsWhatFitsAndBringsTheRestWithinReach)
{
    const RECT kWork = { 0, 0, 1024, 740 };
    const SIZE kMinimum = { 120, 60 };
    // Size comes first, then position. One pixel at (-100000, 90000) grows to 120 by 60 and is
    // then pulled in to left 0 and top 740 - 60 = 680. A rectangle 2990 wide is cut to 1024 but
    // keeps its left edge at 10, because it still overlaps the work area. The last two rows need
    // care with overflow: the full range is wider than an int can hold.
    struct Case { const char* pszName; RECT stored; RECT fitted; } const cases[] = {
        { "fits", { 60, 50, 460, 350 }, { 60, 50, 460, 350 } },
        { "partly off the work area", { 900, 600, 1300, 900 }, { 900, 600, 1300, 900 } },
        { "minimum size", { 10, 10, 130, 70 }, { 10, 10, 130, 70 } },
        { "whole work area", { 0, 0, 1024, 740 }, { 0, 0, 1024, 740 } },
        { "wholly right of it", { 5000, 100, 5300, 300 }, { 724, 100, 1024, 300 } },
        { "wholly above and left", { -4000, -3000, -3700, -2800 }, { 0, 0, 300, 200 } },
        { "one pixel", { 100, 100, 101, 101 }, { 100, 100, 220, 160 } },
        { "inverted", { 300, 200, 100, 100 }, { 300, 200, 420, 260 } },
        { "one pixel far away", { -100000, 90000, -99999, 90001 }, { 0, 680, 120, 740 } },
        { "wider than the work area", { 10, 20, 3000, 300 }, { 10, 20, 1034, 300 } },
        { "whole coordinate range", { INT_MIN, INT_MIN, INT_MAX, INT_MAX }, { 0, 0, 1024, 740 } },
        { "end of the range", { INT_MAX - 500, INT_MAX - 400, INT_MAX, INT_MAX },
          { 524, 340, 1024, 740 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.fitted, FittedNormalRect(c.stored, kMinimum, kWork)) << c.pszName;

    const RECT kOffset = { -1280, 40, 0, 1024 };    // a monitor left of the primary one
    // The stored rectangle overlaps this area vertically but misses it horizontally. Both axes are
    // brought in all the same: left goes to -1280 and top from -50 to 40, with the size kept at
    // 300 by 200.
    EXPECT_EQ(MakeRect(-1280, 40, -980, 240), FittedNormalRect(MakeRect(-9000, -50, -8700, 150),
                                                               kMinimum, kOffset));
}

// ---- Size changes and the refresh timer -------------------------------------

TEST(FrameSize, SizeMessageWithoutSizesRunsThePassAtTheCurrentSize)
{
    CFrameProbe dlg(NULL, NULL);
    CreateHidden(dlg);
    dlg.SetControlRule(IDC_PRESS, "X");
    const RECT rcStart = ItemRect(dlg, IDC_PRESS);
    ResizeWindowBy(dlg.m_hWnd, 40, 0);
    ASSERT_EQ(rcStart.left + 40, ItemRect(dlg, IDC_PRESS).left);

    // Puts the control back by hand, so the next pass has something visible to correct.
    MoveWindow(dlg.Item(IDC_PRESS), rcStart.left, rcStart.top, rcStart.right - rcStart.left,
               rcStart.bottom - rcStart.top, TRUE);
    // A zero lParam claims a client area of 0 by 0. The control must return to its place for the
    // real width, 40 to the right of the start, and not to one computed from zero.
    SendMessageA(dlg.m_hWnd, WM_SIZE, SIZE_RESTORED, 0);
    EXPECT_EQ(rcStart.left + 40, ItemRect(dlg, IDC_PRESS).left);
    dlg.DestroyWindow();
}

TEST(FrameTimer, SizeChangeWhileHiddenRunsThePassButSetsNoTimer)
{
    CFrameProbe dlg(NULL, NULL);
    CreateHidden(dlg);
    HWND hGrip = dlg.Layout().GetSizeGrip();
    RECT rcBefore;
    CRateLayout::GetChildRect(dlg.m_hWnd, hGrip, &rcBefore);

    ResizeWindowBy(dlg.m_hWnd, 40, 30);
    RECT rcAfter;
    CRateLayout::GetChildRect(dlg.m_hWnd, hGrip, &rcAfter);
    EXPECT_EQ(rcBefore.left + 40, rcAfter.left) << "the resize pass moves the grip";
    EXPECT_EQ(rcBefore.top + 30, rcAfter.top);
    // KillTimer succeeds only if the timer exists, so its result tells whether the size change set
    // one. Here it must fail, while the grip's new position shows that the pass itself ran.
    EXPECT_FALSE(KillTimer(dlg.m_hWnd, LAYOUT_REFRESH_TIMER));

    Show(dlg);
    ResizeWindowBy(dlg.m_hWnd, 10, 10);
    EXPECT_TRUE(KillTimer(dlg.m_hWnd, LAYOUT_REFRESH_TIMER))
        << "visible: the size change sets the refresh timer";
    dlg.DestroyWindow();
}

LRESULT HitTest(HWND hWnd, POINT ptScreen)
{
    // Expects screen coordinates, as the message does; MAKELPARAM keeps the low 16 bits of x and
    // y.
    return SendMessageA(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
}

// ---- Rule forwarders -------------------------------------------------------

std::vector<RateSet> RatesOf(CFrameProbe& dlg)
{
    std::vector<RateSet> rates;
    for (int nID = IDC_PRESS; nID <= IDC_LIST; ++nID) {
        const ControlAnchor* p = dlg.Layout().FindAnchor(dlg.Item(nID));
        // A control without an anchor gets a marker that none of the rules used here produces. Two
        // dialogs then compare equal only if the same controls lack an anchor.
        rates.push_back(p ? p->rates : RateSet{ -99, -99, -99, -99 });
    }
    return rates;
}

bool SameRates(const std::vector<RateSet>& a, const std::vector<RateSet>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Compares the bytes and not the values, so both dialogs must hold exactly the same
        // numbers with no tolerance for rounding.
        if (memcmp(&a[i], &b[i], sizeof(RateSet)) != 0)
            return false;
    }
    return true;
}

TEST(FrameRules, ForwardersStoreWhatTheEngineStoresForRuleText)
{
    // Two dialogs from the same template receive the same rules, one through the frame's members
    // and one on the engine directly. Equal rates afterwards show that the forwarders pass all
    // arguments on unchanged.
    CFrameProbe viaFrame(NULL, NULL), direct(NULL, NULL);
    CreateHidden(viaFrame);
    CreateHidden(direct);

    viaFrame.SetControlRule(IDC_PRESS, "X");
    direct.Layout().SetControlRule(IDC_PRESS, "X");
    const ControlAnchor* pPress = viaFrame.Layout().FindAnchor(viaFrame.Item(IDC_PRESS));
    ASSERT_TRUE(pPress);
    EXPECT_EQ(1.0, pPress->rates.rateLeft);
    EXPECT_EQ(1.0, pPress->rates.rateRight);
    EXPECT_EQ(0.0, pPress->rates.rateTop);

    viaFrame.SetRangeRule(IDC_GROUP, IDC_FRAME, "SY");
    direct.Layout().SetRangeRule(IDC_GROUP, IDC_FRAME, "SY");
    viaFrame.DistributeRange(IDC_HIDDEN_GROUP, IDC_LIST, 0.75, 0.25, 1, "Y");
    direct.Layout().DistributeRange(IDC_HIDDEN_GROUP, IDC_LIST, 0.75, 0.25, 1, "Y");
    EXPECT_TRUE(SameRates(RatesOf(direct), RatesOf(viaFrame)));
    // Without this, two lists full of missing-anchor markers would also compare equal.
    EXPECT_TRUE(viaFrame.Layout().FindAnchor(viaFrame.Item(IDC_LIST)));

    viaFrame.DestroyWindow();
    direct.DestroyWindow();
}

// The typed forwarders report whether a control took the rule, also before
// the window exists and after it is gone.
TEST(FrameRules, TypedForwardersReportWhetherAControlTookTheRule)
{
    const RateSet rates = { 0.5, 0.5, 0.25, 0.25 };
    CFrameProbe dlg(NULL, NULL);
    // No window exists yet, so no control can take a rule and the calls must answer FALSE instead
    // of failing in some other way.
    EXPECT_FALSE(dlg.SetControlRule(IDC_PRESS, "X"));
    EXPECT_FALSE(dlg.SetControlRule(0, rates));
    EXPECT_FALSE(dlg.SetRangeRule(0, 0, "X"));
    EXPECT_FALSE(dlg.DistributeRange(0, 0, 0.0, 1.0, 1, "Y"));

    CreateHidden(dlg);
    EXPECT_TRUE(dlg.SetControlRule(IDC_PRESS, "X"));
    EXPECT_TRUE(dlg.SetControlRule(IDC_CHECK, rates));
    EXPECT_TRUE(dlg.SetControlRule(IDC_LIST, NULL));          // null text: scales
    EXPECT_FALSE(dlg.SetControlRule(4711, "X"));
    EXPECT_FALSE(dlg.SetControlRule(4711, rates));
    EXPECT_TRUE(dlg.SetRangeRule(IDC_GROUP, IDC_FRAME, rates));
    EXPECT_FALSE(dlg.SetRangeRule(4711, 4712, "SY"));
    EXPECT_TRUE(dlg.DistributeRange(IDC_FRAME, IDC_GROUP, 0.0, 1.0, 1, rates));
    EXPECT_FALSE(dlg.DistributeRange(4711, 4712, 0.0, 1.0, 1, "Y"));

    const ControlAnchor* pCheck = dlg.Layout().FindAnchor(dlg.Item(IDC_CHECK));
    ASSERT_TRUE(pCheck);
    EXPECT_EQ(0, memcmp(&rates, &pCheck->rates, sizeof rates));
    const ControlAnchor* pFrame = dlg.Layout().FindAnchor(dlg.Item(IDC_FRAME));
    ASSERT_TRUE(pFrame);
    // 0.75 is none of the values in rates, so it shows that the distribution, applied last,
    // reached this control. The top rate is still the 0.25 that was given.
    EXPECT_EQ(0.75, pFrame->rates.rateLeft);
    EXPECT_EQ(0.25, pFrame->rates.rateTop);

    dlg.DestroyWindow();
    EXPECT_FALSE(dlg.SetControlRule(IDC_PRESS, "X"));
}

// The frame's handler is its engine's: a bad rule given through the frame
// reaches it, set before or after the window exists, and shows no box.
TEST(FrameRules, RuleWarningsReachTheHandlerSetOnTheFrame)
{
    // Collects what the handler is told. The strings are copied during the call, so the checks
    // below do not depend on how long the engine's pointers stay valid.
    struct Heard {
        int nCalls = 0;
        int nControlID = 0;
        std::string rule;
        std::string keyword;
        static void Record(void* pContext, int nControlID, const char* pszRule, const char* pszKeyword)
        {
            Heard* pHeard = static_cast<Heard*>(pContext);
            ++pHeard->nCalls;
            pHeard->nControlID = nControlID;
            pHeard->rule = pszRule;
            pHeard->keyword = pszKeyword;
        }
    } heard;
    MessageBoxWatcher boxes;
    CFrameProbe dlg(NULL, NULL);
    dlg.SetRuleWarningHandler(&Heard::Record, &heard);
    CreateHidden(dlg);
    // The rule is accepted although part of it is not understood. The handler gets the text as it
    // was written, but the keyword in capitals with its spaces removed: "sxy z" arrives as "SXYZ".
    // The "X" before the plus sign causes no second call.
    EXPECT_TRUE(dlg.SetControlRule(IDC_PRESS, "X+ sxy z"));
    EXPECT_EQ(1, heard.nCalls);
    EXPECT_EQ(IDC_PRESS, heard.nControlID);
    EXPECT_EQ("X+ sxy z", heard.rule);
    EXPECT_EQ("SXYZ", heard.keyword);
    EXPECT_EQ(0, boxes.Count());
    dlg.DestroyWindow();
}

// ---- Minimum track size --------------------------------------------------

TEST(MinTrackSize, GrowToMinSizeMovesTheFarEdges)
{
    struct Case {
        RECT rc;
        SIZE sizeMin;
        RECT grown;
    };
    // The axes are handled separately: 100 by 350 with a minimum of 300 by 200 grows in width
    // alone. Zero or negative minimums ask for nothing, so { -5, 90 } keeps the width of 100 and
    // moves the bottom from 70 to 110.
    const Case cases[] = {
        { MakeRect(10, 20, 110, 70), { 300, 200 }, MakeRect(10, 20, 310, 220) },
        { MakeRect(10, 20, 410, 370), { 300, 200 }, MakeRect(10, 20, 410, 370) },
        { MakeRect(10, 20, 110, 370), { 300, 200 }, MakeRect(10, 20, 310, 370) },
        { MakeRect(-50, -40, -20, -30), { 100, 100 }, MakeRect(-50, -40, 50, 60) },
        { MakeRect(10, 20, 110, 70), { 0, 0 }, MakeRect(10, 20, 110, 70) },
        { MakeRect(10, 20, 110, 70), { -5, 90 }, MakeRect(10, 20, 110, 110) },
        // At the largest coordinate the near edges give way.
        { MakeRect(0x7FFFFFF0, 0x7FFFFFA0, 0x7FFFFFFF, 0x7FFFFFB0), { 300, 200 },
          MakeRect(0x7FFFFFFF - 300, 0x7FFFFFFF - 200, 0x7FFFFFFF, 0x7FFFFFFF) },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.grown, GrowToMinSize(c.rc, c.sizeMin)) << DescribeRect(c.rc);
}

// Fills in a made-up system minimum and maximum and sends the message directly, so the answer
// shows what the dialog changed and does not depend on the machine's metrics.
MINMAXINFO AskMinMaxInfo(HWND hWnd, POINT ptMinTrack)
{
    MINMAXINFO info = {};
    info.ptMinTrackSize = ptMinTrack;
    info.ptMaxTrackSize = { 3000, 3000 };
    SendMessageA(hWnd, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
    return info;
}

SIZE WindowSizeOf(HWND hWnd)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    return { rc.right - rc.left, rc.bottom - rc.top };
}

class MinTrackHostTest : public testing::TestWithParam<Host> {};

TEST_P(MinTrackHostTest, MinMaxInfoIsRaisedOnlyWhenAsked)
{
    HostedDialog dlg(GetParam(), MIN_NONE, SIZE{ 0, 0 });
    ASSERT_TRUE(dlg.Handle() != NULL);
    // Measured before any minimum is set, while the window still has the size it was created with.
    const SIZE sizeTemplate = WindowSizeOf(dlg.Handle());

    MINMAXINFO info = AskMinMaxInfo(dlg.Handle(), { 12, 34 });
    EXPECT_EQ(12, info.ptMinTrackSize.x) << "off by default";
    EXPECT_EQ(34, info.ptMinTrackSize.y);

    // The larger value wins on each axis: 250 replaces 12, but 20 does not lower 34.
    dlg.SetMinimum({ 250, 20 });
    info = AskMinMaxInfo(dlg.Handle(), { 12, 34 });
    EXPECT_EQ(250, info.ptMinTrackSize.x);
    EXPECT_EQ(34, info.ptMinTrackSize.y) << "the system's own minimum stays where larger";

    dlg.SetMinimumToTemplate();
    info = AskMinMaxInfo(dlg.Handle(), { 12, 34 });
    EXPECT_EQ(sizeTemplate.cx, info.ptMinTrackSize.x);
    EXPECT_EQ(sizeTemplate.cy, info.ptMinTrackSize.y);
    EXPECT_EQ(3000, info.ptMaxTrackSize.x);

    // A minimum of zero switches the feature off again, even after the template's size was in
    // force.
    dlg.SetMinimum({ 0, 0 });
    info = AskMinMaxInfo(dlg.Handle(), { 12, 34 });
    EXPECT_EQ(12, info.ptMinTrackSize.x);
}

INSTANTIATE_TEST_SUITE_P(Hosts, MinTrackHostTest, testing::Values(HOST_FRAME, HOST_PLAIN),
                         [](const testing::TestParamInfo<Host>& info)
                         { return std::string(HostName(info.param)); });

TEST(MinTrackSize, FrameKnowsNoMinimumUntilAsked)
{
    CFrameProbe dlg(NULL, NULL);
    EXPECT_EQ(0, dlg.GetMinTrackSize().cx);
    dlg.SetMinTrackSizeToTemplate();
    EXPECT_EQ(0, dlg.GetMinTrackSize().cx) << "no window, no template size yet";
    // Withdraws the request for the template's size made above. Otherwise creating the window
    // would fulfil it, and the next check would not find zero.
    dlg.SetMinTrackSize({ 0, 0 });
    CreateHidden(dlg);
    EXPECT_EQ(0, dlg.GetMinTrackSize().cx) << "none once created either";
    dlg.SetMinTrackSizeToTemplate();
    EXPECT_EQ(WindowSizeOf(dlg.m_hWnd).cx, dlg.GetMinTrackSize().cx);
    EXPECT_EQ(WindowSizeOf(dlg.m_hWnd).cy, dlg.GetMinTrackSize().cy);
    dlg.DestroyWindow();
}

// The plain functions reach only an engine that AttachRateLayout made.
TEST(MinTrackSize, PlainFunctionsRefuseWindowsWithoutAPlainEngine)
{
    const SIZE sizeMin = { 300, 200 };
    EXPECT_FALSE(SetDialogMinTrackSize(NULL, sizeMin));
    EXPECT_FALSE(SetDialogMinTrackSizeToTemplate(NULL));
    CFrameProbe frame(NULL, NULL);
    CreateHidden(frame);
    EXPECT_FALSE(SetDialogMinTrackSize(frame.m_hWnd, sizeMin)) << "the frame has its members";
    EXPECT_FALSE(SetDialogMinTrackSizeToTemplate(frame.m_hWnd));
    // The refused calls must also have left the frame's own minimum untouched.
    EXPECT_EQ(0, frame.GetMinTrackSize().cx);
    HWND hBare = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 50, 50, NULL, NULL, NULL, NULL);
    ASSERT_TRUE(hBare != NULL);
    EXPECT_FALSE(SetDialogMinTrackSize(hBare, sizeMin));
    EXPECT_FALSE(SetDialogMinTrackSizeToTemplate(hBare));
    DestroyWindow(hBare);
    EXPECT_FALSE(SetDialogMinTrackSize(hBare, sizeMin)) << "a handle that names no window";
    frame.DestroyWindow();
}

struct MinCase {
    const char* pszName;
    Host host;
    MinMode mode;
};

void PrintTo(const MinCase& c, std::ostream* os) { *os << c.pszName; }

// Measures a throwaway dialog. It has no section, so no stored placement can distort the size and
// none is written when it is destroyed.
SIZE TemplateWindowSize()
{
    CFrameProbe probe(NULL, NULL);
    probe.Create(IDD_FRAME);
    const SIZE size = WindowSizeOf(probe.m_hWnd);
    probe.DestroyWindow();
    return size;
}

// The size a shrink far inwards leaves: the minimum, or without one far
// less than the template's.
void ExpectShrunkTo(const MinCase& c, SIZE sizeTemplate, SIZE sizeAfter)
{
    // The bounds are the explicit minimum, so a dialog without one has to end up smaller than any
    // dialog with one.
    if (c.mode == MIN_NONE) {
        EXPECT_LT(sizeAfter.cx, sizeTemplate.cx - 60) << "the dialog shrinks";
        EXPECT_LT(sizeAfter.cy, sizeTemplate.cy - 40);
    } else {
        const SIZE sizeMin = ExpectedMinimum(c.mode, sizeTemplate);
        EXPECT_EQ(sizeMin.cx, sizeAfter.cx);
        EXPECT_EQ(sizeMin.cy, sizeAfter.cy);
    }
}

class MinTrackDragTest : public testing::TestWithParam<MinCase> {};

// A real drag of the bottom-right corner far inwards, through the window
// system's sizing loop.
TEST_P(MinTrackDragTest, DragStopsAtTheMinimum)
{
    const SIZE sizeTemplate = TemplateWindowSize();
    HostedDialog dlg(GetParam().host, GetParam().mode, sizeTemplate);
    ASSERT_TRUE(dlg.Handle() != NULL);
    EXPECT_TRUE(dlg.PlainSetOk());
    SetWindowPos(dlg.Handle(), HWND_TOP, 100, 100, 0, 0, SWP_NOSIZE);
    dlg.Show();
    SetForegroundWindow(dlg.Handle());
    PumpMessages();

    RECT rc;
    GetWindowRect(dlg.Handle(), &rc);
    // Three pixels inside the outer corner, so the point lies on the sizing border; the hit test
    // below confirms it before any mouse input is sent.
    const POINT ptCorner = { rc.right - 3, rc.bottom - 3 };
    ASSERT_EQ(HTBOTTOMRIGHT, HitTest(dlg.Handle(), ptCorner));
    const POINT ptEnd = { rc.left + 40, rc.top + 30 };
    // Every event carries its position: the cursor may not have caught up
    // with a SetCursorPos yet.
    const POINT path[] = { ptCorner, ptCorner, ptEnd, ptEnd };
    // Move to the corner, press, move inwards, release. Entry i belongs to path[i].
    const DWORD buttons[] = { 0, MOUSEEVENTF_LEFTDOWN, 0, MOUSEEVENTF_LEFTUP };
    INPUT input[4] = {};
    for (int i = 0; i < 4; ++i) {
        input[i].type = INPUT_MOUSE;
        input[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons[i];
        // Absolute mouse input spreads 65536 units over the primary screen, and the added half
        // pixel aims at the pixel's centre. On a screen 1024 wide, x = 500 gives 32032, which
        // converts back to 500.5 and so to pixel 500.
        input[i].mi.dx = (path[i].x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
        input[i].mi.dy = (path[i].y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
    }
    MessageRecorder recorder(dlg.Handle());
    // All four events are queued before anything is pumped. The sizing loop runs inside the pump
    // and takes its move and release from the queue, so a release sent later would come too late
    // to end it.
    ASSERT_EQ(4u, SendInput(4, input, sizeof(INPUT)));
    PumpMessages();
    ASSERT_EQ(1, recorder.Count(WM_ENTERSIZEMOVE)) << "the press starts a sizing loop";
    // With the template's size as minimum the dialog is already as small as it may get, so the
    // drag need not produce a sizing message.
    if (GetParam().mode != MIN_TEMPLATE) {
        EXPECT_LE(1, recorder.Count(WM_SIZING)) << "a dialog above its minimum is sized";
    }
    ExpectShrunkTo(GetParam(), sizeTemplate, WindowSizeOf(dlg.Handle()));
}

// A program's own shrink goes through the same minimum.
TEST_P(MinTrackDragTest, SetWindowPosStopsAtTheMinimum)
{
    const SIZE sizeTemplate = TemplateWindowSize();
    HostedDialog dlg(GetParam().host, GetParam().mode, sizeTemplate);
    ASSERT_TRUE(dlg.Handle() != NULL);
    EXPECT_TRUE(dlg.PlainSetOk());
    dlg.Show();
    // For a window with a sizing border, the default handling of a position change asks for the
    // minimum through WM_GETMINMAXINFO, so a call from code is limited like a drag.
    SetWindowPos(dlg.Handle(), NULL, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpMessages();
    ExpectShrunkTo(GetParam(), sizeTemplate, WindowSizeOf(dlg.Handle()));
}

const MinCase kMinCases[] = {
    { "None", HOST_FRAME, MIN_NONE }, { "Explicit", HOST_FRAME, MIN_EXPLICIT },
    { "Template", HOST_FRAME, MIN_TEMPLATE }, { "PlainNone", HOST_PLAIN, MIN_NONE },
    { "PlainExplicit", HOST_PLAIN, MIN_EXPLICIT }, { "PlainTemplate", HOST_PLAIN, MIN_TEMPLATE },
};

INSTANTIATE_TEST_SUITE_P(Modes, MinTrackDragTest, testing::ValuesIn(kMinCases),
                         [](const testing::TestParamInfo<MinCase>& info)
                         { return info.param.pszName; });

// showCmd is both the stored command and the one expected after the restore, so the cases use just
// normal and maximized.
struct MinRestoreCase {
    const char* pszName;
    Host host;
    MinMode mode;
    UINT showCmd;
};

void PrintTo(const MinRestoreCase& c, std::ostream* os) { *os << c.pszName; }

class MinTrackRestoreTest : public testing::TestWithParam<MinRestoreCase> {};

// A stored placement smaller than the minimum comes back at the minimum, in
// the normal rectangle that a maximized dialog is restored to as well.
TEST_P(MinTrackRestoreTest, StoredPlacementIsGrownToTheMinimum)
{
    const MinRestoreCase& c = GetParam();
    const SIZE sizeTemplate = TemplateWindowSize();
    const RECT rcSmall = MakeRect(70, 60, 70 + 120, 60 + 90);
    // The stored width must be below the explicit minimum, or that case would have nothing to
    // grow.
    ASSERT_LT(120, sizeTemplate.cx - 60);
    ScopedSection section;
    Store(section, PlacementRecord(c.showCmd, 0, rcSmall));
    HostedDialog dlg(c.host, c.mode, sizeTemplate, &section);
    ASSERT_TRUE(dlg.Handle() != NULL);
    EXPECT_TRUE(dlg.PlainSetOk());
    dlg.Show();

    WINDOWPLACEMENT wp = PlacementOf(dlg.Handle());
    EXPECT_EQ(c.showCmd, wp.showCmd);
    const SIZE sizeMin = ExpectedMinimum(c.mode, sizeTemplate);
    // The record is 120 by 90 at (70, 60). With a template of 300 by 200, the explicit mode
    // expects (70, 60, 310, 220): the top-left corner stays and the far edges move out to 240 by
    // 160.
    const RECT rcExpected = c.mode == MIN_NONE ? rcSmall : GrowToMinSize(rcSmall, sizeMin);
    EXPECT_EQ(rcExpected, wp.rcNormalPosition);
    // A maximized window does not show its normal size, so it is restored first and the size it
    // really takes is then measured.
    if (c.showCmd == SW_SHOWMAXIMIZED) {
        ShowWindow(dlg.Handle(), SW_RESTORE);
        PumpMessages();
    }
    const SIZE sizeNormal = WindowSizeOf(dlg.Handle());
    EXPECT_EQ(rcExpected.right - rcExpected.left, sizeNormal.cx);
    EXPECT_EQ(rcExpected.bottom - rcExpected.top, sizeNormal.cy);
}

INSTANTIATE_TEST_SUITE_P(Records, MinTrackRestoreTest, testing::Values(
    MinRestoreCase{ "NoneNormal", HOST_FRAME, MIN_NONE, SW_SHOWNORMAL },
    MinRestoreCase{ "ExplicitNormal", HOST_FRAME, MIN_EXPLICIT, SW_SHOWNORMAL },
    MinRestoreCase{ "TemplateNormal", HOST_FRAME, MIN_TEMPLATE, SW_SHOWNORMAL },
    MinRestoreCase{ "TemplateMaximized", HOST_FRAME, MIN_TEMPLATE, SW_SHOWMAXIMIZED },
    MinRestoreCase{ "PlainNoneNormal", HOST_PLAIN, MIN_NONE, SW_SHOWNORMAL },
    MinRestoreCase{ "PlainExplicitNormal", HOST_PLAIN, MIN_EXPLICIT, SW_SHOWNORMAL },
    MinRestoreCase{ "PlainTemplateNormal", HOST_PLAIN, MIN_TEMPLATE, SW_SHOWNORMAL },
    MinRestoreCase{ "PlainTemplateMaximized", HOST_PLAIN, MIN_TEMPLATE, SW_SHOWMAXIMIZED }),
    [](const testing::TestParamInfo<MinRestoreCase>& info) { return info.param.pszName; });

}  // namespace
