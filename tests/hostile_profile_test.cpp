// Stored placements that are no placement records, on a real resizable
// dialog: values of every registry type and of every size around the
// record's, and one of tens of megabytes that must not even be read. The
// DPI stored beside a record likewise, on the frame and on a plain dialog.
#include <gtest/gtest.h>

#include "dialog/placement_record.h"
#include "dialog/plain_dialog_layout.h"
#include "dialog/plain_dialog_placement.h"
#include "dialog/rate_layout_dlg.h"
#include "kit/engine_fixture.h"
#include "kit/memory_dialog_template.h"
#include "kit/placement.h"
#include "kit/process_memory.h"
#include "kit/stored_value.h"
#include "runner/test_app.h"

#include <string.h>

#include <string>
#include <vector>

namespace {

const char kEntry[] = "MainDialog";
const RECT kStoredRect = { 60, 50, 460, 350 };

// The section's key, volatile so that a huge value never reaches the
// prefix's registry file; deleted afterwards.
class VolatileSection {
public:
    explicit VolatileSection(const char* pszName) : m_name(pszName), m_hKey(NULL)
    {
        Delete();
        // Keys that a volatile create makes on its way are volatile too, and
        // no lasting key can be made below one: the parents are made first.
        HKEY hParent;
        if (RegCreateKeyExA(HKEY_CURRENT_USER, ParentPath().c_str(), 0, NULL,
                            REG_OPTION_NON_VOLATILE, KEY_WRITE, NULL, &hParent, NULL) != ERROR_SUCCESS)
            return;
        RegCloseKey(hParent);
        RegCreateKeyExA(HKEY_CURRENT_USER, KeyPath().c_str(), 0, NULL, REG_OPTION_VOLATILE,
                        KEY_READ | KEY_WRITE, NULL, &m_hKey, NULL);
    }
    ~VolatileSection()
    {
        if (m_hKey)
            RegCloseKey(m_hKey);
        Delete();
    }
    bool IsOpen() const { return m_hKey != NULL; }
    const char* Name() const { return m_name.c_str(); }
    LONG Store(DWORD type, const void* pData, DWORD nBytes, const char* pszEntry = kEntry) const
    {
        return RegSetValueExA(m_hKey, pszEntry, 0, type, static_cast<const BYTE*>(pData), nBytes);
    }
    std::wstring WideKeyPath() const
    {
        const std::string path = KeyPath();
        return std::wstring(path.begin(), path.end());
    }

private:
    std::string ParentPath() const
    {
        return std::string("Software\\") + kTestRegistryKey + "\\" + TestApp().m_pszProfileName;
    }
    std::string KeyPath() const { return ParentPath() + "\\" + m_name; }
    void Delete() const { RegDeleteKeyA(HKEY_CURRENT_USER, KeyPath().c_str()); }

    std::string m_name;
    HKEY m_hKey;
};

WINDOWPLACEMENT MaximizedRecord()
{
    return PlacementRecord(SW_SHOWMAXIMIZED, 0, kStoredRect);
}

// A resizable frame on an empty, visible template: it restores its
// placement while it is created. A null section restores nothing and so
// gives the template's own placement.
struct ShownFrame {
    WINDOWPLACEMENT placement;
    bool bVisible;
};

ShownFrame ShowFrame(const char* pszSection)
{
    const MemoryDialogTemplate dialogTemplate(200, 140, "Hostile");
    CRateLayoutDlg dlg(pszSection, kEntry);
    ShownFrame shown = {};
    if (!dlg.CreateIndirect(dialogTemplate.Get()))
        return shown;
    PumpMessages();
    shown.placement = PlacementOf(dlg.m_hWnd);
    shown.bVisible = IsWindowVisible(dlg.m_hWnd) && !IsIconic(dlg.m_hWnd);
    dlg.DestroyWindow();
    return shown;
}

// Every type at every size from empty to just past a record, and around twice a record, each holding a
// sound maximized record (repeated): only a REG_BINARY of exactly 44 bytes
// is one, and it alone is restored.
TEST(HostilePlacement, OnlyABinaryValueOfExactlyTheRecordSizeIsRestored)
{
    VolatileSection section("Hostile.EveryTypeAndSize");
    ASSERT_TRUE(section.IsOpen());
    const RECT rcTemplate = ShowFrame(NULL).placement.rcNormalPosition;
    const WINDOWPLACEMENT wp = MaximizedRecord();
    const std::vector<BYTE> bytes = RepeatedRecord(wp);
    for (const StoredValueCase& c : HostileStoredValueCases()) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.nBytes << " bytes");
        ASSERT_EQ(ERROR_SUCCESS, section.Store(c.type, bytes.data(), c.nBytes));
        const ShownFrame shown = ShowFrame(section.Name());
        EXPECT_TRUE(shown.bVisible);
        if (c.type == REG_BINARY && c.nBytes == sizeof wp) {
            EXPECT_EQ(static_cast<UINT>(SW_SHOWMAXIMIZED), shown.placement.showCmd);
            EXPECT_EQ(kStoredRect, shown.placement.rcNormalPosition);
        } else {
            EXPECT_EQ(static_cast<UINT>(SW_SHOWNORMAL), shown.placement.showCmd);
            EXPECT_EQ(rcTemplate, shown.placement.rcNormalPosition);
        }
    }
}

// The value is made of pages that were never written, so storing it costs
// the program no memory of its own; reading it would cost its whole size.
TEST(HostilePlacement, AHugeBinaryValueIsNotRead)
{
    const DWORD kHuge = 48u << 20;
    const RECT rcTemplate = ShowFrame(NULL).placement.rcNormalPosition;
    VolatileSection section("Hostile.Huge");
    ASSERT_TRUE(section.IsOpen());
    void* pHuge = VirtualAlloc(NULL, kHuge, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    ASSERT_TRUE(pHuge != NULL);
    ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_BINARY, pHuge, kHuge));
    VirtualFree(pHuge, 0, MEM_RELEASE);

    const SIZE_T nPeakBefore = PeakWorkingSetBytes(GetCurrentProcess());
    ASSERT_NE(0u, nPeakBefore);
    const ShownFrame shown = ShowFrame(section.Name());
    const SIZE_T nPeakAfter = PeakWorkingSetBytes(GetCurrentProcess());

    EXPECT_TRUE(shown.bVisible);
    EXPECT_EQ(rcTemplate, shown.placement.rcNormalPosition);
    EXPECT_LT(nPeakAfter - nPeakBefore, kHuge / 4)
        << "peak working set grew from " << nPeakBefore << " to " << nPeakAfter;
}

// ---- The DPI stored beside the record, on both hosts ---------------------

const char kDpiEntry[] = "MainDialogDpi";
const wchar_t kDpiEntryW[] = L"MainDialogDpi";

// A plain dialog that keeps its placement in the section's key, under the
// frame's names: restored in WM_INITDIALOG, saved in WM_DESTROY.
INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtrA(hDlg, DWLP_USER, lParam);
        const std::wstring* pKey = reinterpret_cast<const std::wstring*>(lParam);
        if (AttachRateLayout(hDlg))
            RestoreDialogPlacement(hDlg, pKey->c_str(), L"MainDialog");
        return TRUE;
    }
    if (message == WM_DESTROY) {
        if (const std::wstring* pKey =
                reinterpret_cast<const std::wstring*>(GetWindowLongPtrA(hDlg, DWLP_USER)))
            SaveDialogPlacement(hDlg, pKey->c_str(), L"MainDialog");
    }
    return FALSE;
}

ShownFrame ShowPlain(const std::wstring& key)
{
    const MemoryDialogTemplate dialogTemplate(200, 140, "Hostile");
    HWND hDlg = CreateDialogIndirectParamA(GetModuleHandleA(NULL), dialogTemplate.Get(), NULL,
                                           PlainProc, reinterpret_cast<LPARAM>(&key));
    ShownFrame shown = {};
    if (!hDlg)
        return shown;
    ShowWindow(hDlg, SW_SHOW);
    PumpMessages();
    shown.placement = PlacementOf(hDlg);
    shown.bVisible = IsWindowVisible(hDlg) && !IsIconic(hDlg);
    DestroyWindow(hDlg);
    return shown;
}

class HostileDpi : public testing::TestWithParam<bool> {
protected:
    ShownFrame ShowOn(const VolatileSection& section) const
    {
        return GetParam() ? ShowFrame(section.Name()) : ShowPlain(section.WideKeyPath());
    }
};

SIZE SizeOf(const RECT& rc) { return { rc.right - rc.left, rc.bottom - rc.top }; }

// The DPI the dialog stored on closing: a REG_DWORD of 4 bytes, or 0.
DWORD StoredDpi(const VolatileSection& section)
{
    StoredValue value = {};
    if (!ReadStoredValue(section.WideKeyPath(), kDpiEntryW, &value) || value.type != REG_DWORD
        || value.data.size() != sizeof(DWORD))
        return 0;
    DWORD dpi = 0;
    memcpy(&dpi, value.data.data(), sizeof dpi);
    return dpi;
}

// Every type at every size around an integer's, each holding 144 repeated:
// only a REG_DWORD of 4 bytes is a DPI, and it alone converts the record
// (saved at 144, restored at this process's lower DPI: smaller). Closing
// stores a sound record and the dialog's own DPI whatever was there.
TEST_P(HostileDpi, OnlyAFourByteIntegerIsADpi)
{
    VolatileSection section("Hostile.Dpi");
    ASSERT_TRUE(section.IsOpen());
    const WINDOWPLACEMENT wp = PlacementRecord(SW_SHOWNORMAL, 0, kStoredRect);
    ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_BINARY, &wp, sizeof wp));
    EXPECT_EQ(kStoredRect, ShowOn(section).placement.rcNormalPosition);
    const DWORD ownDpi = StoredDpi(section);
    ASSERT_NE(0u, ownDpi);
    ASSERT_LT(ownDpi, 144u);

    const DWORD kSaved[] = { 144, 144, 144 };
    for (const StoredValueCase& c : HostileDpiValueCases()) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << ", " << c.nBytes << " bytes");
        ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_BINARY, &wp, sizeof wp));
        ASSERT_EQ(ERROR_SUCCESS, section.Store(c.type, kSaved, c.nBytes, kDpiEntry));
        const ShownFrame shown = ShowOn(section);
        EXPECT_TRUE(shown.bVisible);
        const SIZE restored = SizeOf(shown.placement.rcNormalPosition);
        if (c.type == REG_DWORD && c.nBytes == sizeof(DWORD)) {
            EXPECT_LT(restored.cx, SizeOf(kStoredRect).cx);
            EXPECT_LT(restored.cy, SizeOf(kStoredRect).cy);
        } else {
            EXPECT_EQ(kStoredRect, shown.placement.rcNormalPosition);
        }
        EXPECT_EQ(ownDpi, StoredDpi(section));
    }
}

// Integers that are no DPI a record was saved at: 0 and the dialog's own
// restore as stored; the rest is clamped to a sound DPI, and the dialog
// comes back within reach, no larger than the work area.
TEST_P(HostileDpi, AnyIntegerGivesAReachableDialog)
{
    VolatileSection section("Hostile.DpiValues");
    ASSERT_TRUE(section.IsOpen());
    const WINDOWPLACEMENT wp = PlacementRecord(SW_SHOWNORMAL, 0, kStoredRect);
    ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_BINARY, &wp, sizeof wp));
    ShowOn(section);
    const DWORD ownDpi = StoredDpi(section);
    ASSERT_NE(0u, ownDpi);
    RECT rcWork = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &rcWork, 0);

    const DWORD values[] = { 0, ownDpi, 1, 47, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFF };
    for (DWORD dpi : values) {
        SCOPED_TRACE(testing::Message() << "dpi " << dpi);
        ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_BINARY, &wp, sizeof wp));
        ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_DWORD, &dpi, sizeof dpi, kDpiEntry));
        const ShownFrame shown = ShowOn(section);
        EXPECT_TRUE(shown.bVisible);
        const RECT& rc = shown.placement.rcNormalPosition;
        if (dpi == 0 || dpi == ownDpi) {
            EXPECT_EQ(kStoredRect, rc);
        } else {
            EXPECT_GT(SizeOf(rc).cx, 0);
            EXPECT_GT(SizeOf(rc).cy, 0);
            EXPECT_LE(SizeOf(rc).cx, rcWork.right - rcWork.left);
            EXPECT_LE(SizeOf(rc).cy, rcWork.bottom - rcWork.top);
            RECT rcOverlap;
            EXPECT_TRUE(IntersectRect(&rcOverlap, &rc, &rcWork)) << "on the work area";
        }
        EXPECT_EQ(ownDpi, StoredDpi(section));
    }
}

// A DPI of tens of megabytes, of never-written pages: not read either, and
// the record beside it restores as stored.
TEST_P(HostileDpi, AHugeValueIsNotRead)
{
    const DWORD kHuge = 48u << 20;
    VolatileSection section("Hostile.HugeDpi");
    ASSERT_TRUE(section.IsOpen());
    const WINDOWPLACEMENT wp = PlacementRecord(SW_SHOWNORMAL, 0, kStoredRect);
    ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_BINARY, &wp, sizeof wp));
    void* pHuge = VirtualAlloc(NULL, kHuge, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE);
    ASSERT_TRUE(pHuge != NULL);
    ASSERT_EQ(ERROR_SUCCESS, section.Store(REG_DWORD, pHuge, kHuge, kDpiEntry));
    VirtualFree(pHuge, 0, MEM_RELEASE);

    const SIZE_T nPeakBefore = PeakWorkingSetBytes(GetCurrentProcess());
    ASSERT_NE(0u, nPeakBefore);
    const ShownFrame shown = ShowOn(section);
    const SIZE_T nPeakAfter = PeakWorkingSetBytes(GetCurrentProcess());

    EXPECT_TRUE(shown.bVisible);
    EXPECT_EQ(kStoredRect, shown.placement.rcNormalPosition);
    EXPECT_NE(0u, StoredDpi(section)) << "closing stores a sound DPI in its place";
    EXPECT_LT(nPeakAfter - nPeakBefore, kHuge / 4)
        << "peak working set grew from " << nPeakBefore << " to " << nPeakAfter;
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostileDpi, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info)
                         { return info.param ? "Frame" : "Plain"; });

}  // namespace
