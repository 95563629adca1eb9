// Tensilo.exe started on hostile profiles: the placement, colour and rule
// mode entries hold values of every registry type and of many sizes (huge
// ones included), or placements with extreme rectangles. Each time the main
// and the second dialog come up visible and usable, the program ends
// cleanly, and what it stores on exit is sound.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "demo/remote/tensilo_remote.h"
#include "demo/resource.h"
#include "kit/engine_fixture.h"
#include "kit/placement.h"
#include "kit/process_memory.h"
#include "kit/stored_value.h"

namespace remote = tensilo_remote;

namespace {

const wchar_t kAppName[] = L"Tensilo";
const DWORD kWaitMs = 20000;
const POINT kFreePoint = { 3, 3 };          // no control covers it
const COLORREF kDarkRed = RGB(128, 0, 0);
const wchar_t* const kPlacementEntries[] = { L"MainDialog", L"Dialog2" };

std::wstring PlacementKey()
{
    return remote::ProfileKeyPath(kAppName) + L"\\Placement";
}

// The profile's section, created volatile so that huge values never reach
// the prefix's registry file.
HKEY OpenVolatileSection()
{
    // Keys that a volatile create makes on its way are volatile too, and no
    // lasting key can be made below one: the application's key is made first.
    HKEY hKey = NULL;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, remote::ProfileKeyPath(kAppName).c_str(), 0, NULL,
                        REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return NULL;
    RegCloseKey(hKey);
    hKey = NULL;
    RegCreateKeyExW(HKEY_CURRENT_USER, PlacementKey().c_str(), 0, NULL, REG_OPTION_VOLATILE,
                    KEY_READ | KEY_WRITE, NULL, &hKey, NULL);
    return hKey;
}

bool ReadStored(const wchar_t* pszEntry, StoredValue* pValue)
{
    return ReadStoredValue(PlacementKey(), pszEntry, pValue);
}

// What closing must leave: two placement records and two integers.
void ExpectSoundStoredValues()
{
    for (const wchar_t* pszEntry : kPlacementEntries) {
        StoredValue value = {};
        ASSERT_TRUE(ReadStored(pszEntry, &value)) << pszEntry;
        EXPECT_EQ(static_cast<DWORD>(REG_BINARY), value.type) << pszEntry;
        WINDOWPLACEMENT wp;
        ASSERT_TRUE(PlacementFromBytes(value.data, &wp)) << pszEntry << ": " << value.data.size();
        EXPECT_EQ(sizeof wp, wp.length) << pszEntry;
        EXPECT_LT(wp.rcNormalPosition.left, wp.rcNormalPosition.right) << pszEntry;
        EXPECT_LT(wp.rcNormalPosition.top, wp.rcNormalPosition.bottom) << pszEntry;
    }
    for (const wchar_t* pszEntry : { L"bRate", L"BGColor" }) {
        StoredValue value = {};
        ASSERT_TRUE(ReadStored(pszEntry, &value)) << pszEntry;
        EXPECT_EQ(static_cast<DWORD>(REG_DWORD), value.type) << pszEntry;
        EXPECT_EQ(4u, value.data.size()) << pszEntry;
    }
    StoredValue rate = {};
    if (ReadStored(L"bRate", &rate) && rate.data.size() == 4) {
        EXPECT_LE(*reinterpret_cast<const DWORD*>(rate.data.data()), 1u);
    }
}

// On a monitor, enabled, not minimized, and the screen shows the dialog (or
// one of its controls, as the size grip of a small one) at a client point.
void ExpectUsable(HWND hDlg)
{
    ASSERT_TRUE(IsWindowVisible(hDlg));
    EXPECT_FALSE(IsIconic(hDlg));
    EXPECT_TRUE(IsWindowEnabled(hDlg));
    EXPECT_TRUE(MonitorFromWindow(hDlg, MONITOR_DEFAULTTONULL) != NULL);
    const RECT rcClient = remote::ClientRect(hDlg);
    EXPECT_GT(rcClient.right, kFreePoint.x);
    EXPECT_GT(rcClient.bottom, kFreePoint.y);
    POINT pt = kFreePoint;
    ClientToScreen(hDlg, &pt);
    EXPECT_EQ(hDlg, GetAncestor(WindowFromPoint(pt), GA_ROOT))
        << "client point at " << pt.x << ", " << pt.y;
}

class DemoHostileValues : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(remote::DeleteProfile(kAppName)); }
    void TearDown() override { remote::DeleteProfile(kAppName); }

    // Starts Tensilo on the stored values, works both dialogs, closes it
    // with OK and checks what it stored. Its peak working set goes to
    // *pPeak when asked for.
    void RunOnce(SIZE_T* pPeak = NULL)
    {
        remote::Process process(TENSILO_EXE);
        ASSERT_TRUE(process.Started());
        HWND hMain = process.WaitForMainDialog(kWaitMs);
        ASSERT_TRUE(hMain != NULL);
        remote::Sync(hMain);
        ExpectUsable(hMain);

        const std::wstring text = remote::ControlText(hMain, IDC_BKCOLOR);
        remote::Click(hMain, IDC_BKCOLOR);
        EXPECT_NE(text, remote::ControlText(hMain, IDC_BKCOLOR));
        remote::Click(hMain, IDC_BUTTON1);
        HWND hSecond = NULL;
        for (HWND hWnd : remote::FindDialogs(process.Id(), remote::kMainCaption))
            if (GetWindow(hWnd, GW_OWNER) == hMain)
                hSecond = hWnd;
        ASSERT_TRUE(hSecond != NULL);
        remote::Sync(hSecond);
        ExpectUsable(hSecond);

        if (pPeak)
            *pPeak = PeakWorkingSetBytes(OpenProcessForMemory(process.Id()));
        PostMessageW(hMain, WM_COMMAND, IDOK, 0);
        DWORD code = 1;
        ASSERT_TRUE(process.WaitForExit(kWaitMs, &code));
        EXPECT_EQ(0u, code);
        ExpectSoundStoredValues();
    }

private:
    HANDLE OpenProcessForMemory(DWORD pid)
    {
        m_hProcess.reset(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
        return m_hProcess.get();
    }
    struct HandleCloser {
        void operator()(HANDLE h) const { if (h) CloseHandle(h); }
    };
    std::unique_ptr<void, HandleCloser> m_hProcess;
};

// Bytes of a sound value for the entry, repeated to the size asked for: only
// the type and the size are wrong, or nothing at all.
std::vector<BYTE> ValueBytes(const wchar_t* pszEntry, size_t nBytes)
{
    std::vector<BYTE> unit;
    if (pszEntry[0] == L'M' || pszEntry[0] == L'D') {
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof wp;
        wp.showCmd = SW_SHOWNORMAL;
        wp.rcNormalPosition = MakeRect(30, 20, 700, 560);
        unit.assign(reinterpret_cast<const BYTE*>(&wp), reinterpret_cast<const BYTE*>(&wp + 1));
    } else {
        const DWORD value = pszEntry[0] == L'b' ? 1 : kDarkRed;
        unit.assign(reinterpret_cast<const BYTE*>(&value), reinterpret_cast<const BYTE*>(&value + 1));
    }
    std::vector<BYTE> bytes;
    while (bytes.size() < nBytes)
        bytes.insert(bytes.end(), unit.begin(), unit.end());
    bytes.resize(nBytes);
    return bytes;
}

class DemoValuesOfType : public DemoHostileValues, public testing::WithParamInterface<DWORD> {};

TEST_P(DemoValuesOfType, EverySizeLeavesTheProgramUsable)
{
    const DWORD type = GetParam();
    const DWORD sizes[] = { 0, 1, 3, 4, 5, 8, 43, 44, 45, 88 };
    const wchar_t* const entries[] = { L"MainDialog", L"Dialog2", L"bRate", L"BGColor" };
    for (DWORD nBytes : sizes) {
        SCOPED_TRACE(testing::Message() << "type " << type << ", " << nBytes << " bytes");
        ASSERT_TRUE(remote::DeleteProfile(kAppName));
        HKEY hKey = OpenVolatileSection();
        ASSERT_TRUE(hKey != NULL);
        for (const wchar_t* pszEntry : entries) {
            const std::vector<BYTE> bytes = ValueBytes(pszEntry, nBytes);
            RegSetValueExW(hKey, pszEntry, 0, type, bytes.data(), nBytes);
        }
        RegCloseKey(hKey);
        RunOnce();
    }
}

INSTANTIATE_TEST_SUITE_P(Types, DemoValuesOfType,
                         testing::Values(REG_NONE, REG_SZ, REG_BINARY, REG_DWORD,
                                         REG_DWORD_BIG_ENDIAN, REG_MULTI_SZ, REG_QWORD));

// Values of 48 MB in every entry, made of pages never written: storing them
// costs this process nothing, and Tensilo must not read them.
TEST_F(DemoHostileValues, HugeValuesAreNotRead)
{
    SIZE_T nBaseline = 0;
    RunOnce(&nBaseline);
    ASSERT_NE(0u, nBaseline);

    const DWORD kHuge = 48u << 20;
    void* pHuge = VirtualAlloc(NULL, kHuge, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    ASSERT_TRUE(pHuge != NULL);
    struct Entry { const wchar_t* pszName; DWORD type; } const entries[] = {
        { L"MainDialog", REG_BINARY }, { L"Dialog2", REG_BINARY },
        { L"bRate", REG_DWORD }, { L"BGColor", REG_DWORD },
    };
    ASSERT_TRUE(remote::DeleteProfile(kAppName));
    HKEY hKey = OpenVolatileSection();
    ASSERT_TRUE(hKey != NULL);
    for (const Entry& entry : entries)
        EXPECT_EQ(ERROR_SUCCESS, RegSetValueExW(hKey, entry.pszName, 0, entry.type,
                                                static_cast<const BYTE*>(pHuge), kHuge));
    RegCloseKey(hKey);
    VirtualFree(pHuge, 0, MEM_RELEASE);

    SIZE_T nPeak = 0;
    RunOnce(&nPeak);
    EXPECT_LT(nPeak, nBaseline + kHuge / 4) << "baseline " << nBaseline << ", peak " << nPeak;
}

// Sound records whose rectangles lie at the ends of the coordinate range or
// are as large or as small as a rectangle can be.
TEST_F(DemoHostileValues, ExtremeRectanglesStillGiveUsableDialogs)
{
    struct Case { const char* pszName; UINT showCmd; RECT rc; } const cases[] = {
        { "top left of the range", SW_SHOWNORMAL, { INT_MIN, INT_MIN, INT_MIN + 500, INT_MIN + 400 } },
        { "bottom right of the range", SW_SHOWNORMAL, { INT_MAX - 500, INT_MAX - 400, INT_MAX, INT_MAX } },
        { "whole range", SW_SHOWNORMAL, { INT_MIN, INT_MIN, INT_MAX, INT_MAX } },
        { "one pixel", SW_SHOWNORMAL, { 100, 100, 101, 101 } },
        { "one pixel far away", SW_SHOWNORMAL, { -100000, 90000, -99999, 90001 } },
        { "maximized, whole range", SW_SHOWMAXIMIZED, { INT_MIN, INT_MIN, INT_MAX, INT_MAX } },
        { "minimized to maximized", SW_SHOWMINIMIZED, { INT_MAX - 2, 0, INT_MAX, 3 } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszName);
        ASSERT_TRUE(remote::DeleteProfile(kAppName));
        WINDOWPLACEMENT wp = {};
        wp.length = sizeof wp;
        wp.flags = c.showCmd == SW_SHOWMINIMIZED ? WPF_RESTORETOMAXIMIZED : 0;
        wp.showCmd = c.showCmd;
        wp.ptMinPosition = { INT_MIN, INT_MIN };
        wp.ptMaxPosition = { INT_MAX, INT_MAX };
        wp.rcNormalPosition = c.rc;
        HKEY hKey = OpenVolatileSection();
        ASSERT_TRUE(hKey != NULL);
        for (const wchar_t* pszEntry : kPlacementEntries)
            RegSetValueExW(hKey, pszEntry, 0, REG_BINARY, reinterpret_cast<const BYTE*>(&wp), sizeof wp);
        RegCloseKey(hKey);
        RunOnce();
    }
}

}  // namespace
