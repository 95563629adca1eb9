// Stored placements that are no placement records, on a real resizable
// dialog: values of every registry type and of every size around the
// record's, and one of tens of megabytes that must not even be read.
#include <gtest/gtest.h>

#include "dialog/placement_record.h"
#include "dialog/rate_layout_dlg.h"
#include "kit/engine_fixture.h"
#include "kit/memory_dialog_template.h"
#include "kit/placement.h"
#include "kit/process_memory.h"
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
    LONG Store(DWORD type, const void* pData, DWORD nBytes) const
    {
        return RegSetValueExA(m_hKey, kEntry, 0, type, static_cast<const BYTE*>(pData), nBytes);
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

}  // namespace
