// Ten thousand resize passes, each with its background erase and frame
// refresh, leave the process with no more GDI objects and no more private
// memory than a small constant above what it held after warming up.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include "dialog/rate_layout_dlg.h"
#include "demo/layout_rules.h"
#include "kit/gdi_object_count.h"
#include "kit/memory_dialog_template.h"
#include "kit/message_pump.h"

namespace {

const int kWarmUpPasses = 300;
const int kSoakPasses = 10000;
// Allowed growth after warm-up. A leak of one brush, region or anchor per
// pass would exceed these many times over.
const int kGdiObjectSlack = 4;
const SIZE_T kPrivateBytesSlack = 256 * 1024;

// Committed private memory of this process, as the address space shows it.
SIZE_T PrivateBytes()
{
    SIZE_T total = 0;
    MEMORY_BASIC_INFORMATION info;
    for (const BYTE* p = NULL; VirtualQuery(p, &info, sizeof(info)) == sizeof(info);
         p = static_cast<const BYTE*>(info.BaseAddress) + info.RegionSize) {
        if (info.State == MEM_COMMIT && info.Type == MEM_PRIVATE)
            total += info.RegionSize;
    }
    return total;
}

// A dialog with one control of every repaint kind: solid ones, a list view,
// a group box with a caption, an etched frame and an etched line.
class SoakDialog : public CRateLayoutDlg {
public:
    SoakDialog() : CRateLayoutDlg(NULL, NULL), m_template(200, 140, "Soak") {}

    BOOL CreateNow() { return CreateIndirect(m_template.Get(), NULL); }
    void RefreshFramesNow() { SendMessageA(WM_TIMER, 1, 0); }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        Add("Button", "Push", BS_PUSHBUTTON, 10, 10, 80, 24);
        Add("Button", "Check", BS_AUTOCHECKBOX, 100, 10, 80, 20);
        Add("Static", "Label", SS_LEFT, 190, 10, 80, 20);
        Add(WC_LISTVIEWA, "", LVS_REPORT | WS_BORDER, 10, 40, 120, 80);
        Add("Button", "Group", BS_GROUPBOX, 140, 40, 130, 80);
        Add("Button", "Inside", BS_AUTORADIOBUTTON, 150, 60, 100, 20);
        Add("Static", "", SS_ETCHEDFRAME, 10, 130, 260, 40);
        Add("Static", "", SS_ETCHEDHORZ, 10, 180, 260, 2);
        ApplyProportionalRule(*this);
        return TRUE;
    }

private:
    void Add(const char* pszClass, const char* pszText, DWORD style, int x, int y, int cx, int cy)
    {
        HWND hCtrl = CreateWindowExA(0, pszClass, pszText, WS_CHILD | WS_VISIBLE | style, x, y,
                                     cx, cy, m_hWnd, NULL, NULL, NULL);
        ::SendMessageA(hCtrl, WM_SETFONT, static_cast<WPARAM>(SendMessageA(WM_GETFONT)), FALSE);
    }

    MemoryDialogTemplate m_template;
};

class SoakTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.CreateNow());
        RECT rc;
        GetWindowRect(m_dlg.m_hWnd, &rc);
        m_initial.cx = rc.right - rc.left;
        m_initial.cy = rc.bottom - rc.top;
    }

    void TearDown() override { m_dlg.DestroyWindow(); }

    // One pass: a size change through WM_SIZE, the paint with its erase,
    // and the frame refresh with its own erase. Sizes cycle through growing
    // and shrinking in both axes.
    void ResizePass(int i)
    {
        const int phase = i % 40;
        const int delta = phase < 20 ? phase * 6 : (40 - phase) * 6;
        SetWindowPos(m_dlg.m_hWnd, NULL, 0, 0, m_initial.cx + delta - 40,
                     m_initial.cy + delta / 2 - 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        UpdateWindow(m_dlg.m_hWnd);
        m_dlg.RefreshFramesNow();
        UpdateWindow(m_dlg.m_hWnd);
        if (i % 100 == 0)
            PumpMessages();
    }

    SoakDialog m_dlg;
    SIZE m_initial = {};
};

TEST_F(SoakTest, ResizePassesHoldGdiObjectsAndPrivateMemoryFlat)
{
    for (int i = 0; i < kWarmUpPasses; ++i)
        ResizePass(i);
    PumpMessages();
    const int nGdiBefore = CountGdiObjects();
    ASSERT_GE(nGdiBefore, 0) << "the GDI handle table could not be read";
    const SIZE_T privateBefore = PrivateBytes();

    for (int i = 0; i < kSoakPasses; ++i)
        ResizePass(i);
    PumpMessages();

    const int nGdiAfter = CountGdiObjects();
    const SIZE_T privateAfter = PrivateBytes();
    EXPECT_LE(nGdiAfter - nGdiBefore, kGdiObjectSlack)
        << "GDI objects: " << nGdiBefore << " after warm-up, " << nGdiAfter << " after "
        << kSoakPasses << " passes";
    EXPECT_LE(privateAfter, privateBefore + kPrivateBytesSlack)
        << "private bytes: " << privateBefore << " after warm-up, " << privateAfter
        << " after " << kSoakPasses << " passes";
}

}  // namespace
