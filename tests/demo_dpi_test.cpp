// Tensilo started at a system DPI above 96: its main dialog is laid out at
// that DPI, every control whole inside the client area and the size grip in
// the corner at the scroll-bar size of that DPI.
#include <gtest/gtest.h>

#include <windows.h>

#include "demo/remote/tensilo_remote.h"
#include "engine/window_dpi.h"
#include "kit/system_dpi.h"

namespace remote = tensilo_remote;

namespace {

const wchar_t kAppName[] = L"Tensilo";      // named after the executable

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right
        && inner.bottom <= outer.bottom;
}

class DemoAtSystemDpi : public testing::TestWithParam<UINT> {
protected:
    void SetUp() override { ASSERT_TRUE(remote::DeleteProfile(kAppName)); }
    void TearDown() override { remote::DeleteProfile(kAppName); }
};

TEST_P(DemoAtSystemDpi, EveryControlIsWholeAndTheGripSitsInTheCorner)
{
    const UINT dpi = GetParam();
    HWND hDlg = NULL;
    ScopedSystemDpi systemDpi(dpi);         // read by the program as it starts
    ASSERT_TRUE(systemDpi.Set());
    remote::Process process(TENSILO_EXE);
    ASSERT_TRUE(process.Started());
    hDlg = process.WaitForMainDialog();
    ASSERT_TRUE(hDlg);
    remote::Sync(hDlg);

    const RECT rcClient = remote::ClientRect(hDlg);
    int nControls = 0;
    for (HWND hChild = GetWindow(hDlg, GW_CHILD); hChild; hChild = GetWindow(hChild, GW_HWNDNEXT)) {
        if (!IsWindowVisible(hChild))
            continue;
        RECT rc = {};
        GetWindowRect(hChild, &rc);
        MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rc), 2);
        EXPECT_TRUE(Inside(rc, rcClient))
            << "control " << GetDlgCtrlID(hChild) << " at " << rc.left << ',' << rc.top << ' '
            << rc.right << ',' << rc.bottom << " in a client of " << rcClient.right << " x "
            << rcClient.bottom;
        ++nControls;
    }
    EXPECT_GT(nControls, 10);

    HWND hGrip = remote::SizeGrip(hDlg);
    ASSERT_TRUE(hGrip);
    RECT rcGrip = {};
    GetWindowRect(hGrip, &rcGrip);
    MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rcGrip), 2);
    EXPECT_EQ(rcClient.right, rcGrip.right);
    EXPECT_EQ(rcClient.bottom, rcGrip.bottom);
    EXPECT_EQ(SystemMetricForDpi(SM_CXVSCROLL, dpi), rcGrip.right - rcGrip.left);
    EXPECT_EQ(SystemMetricForDpi(SM_CYHSCROLL, dpi), rcGrip.bottom - rcGrip.top);
}

INSTANTIATE_TEST_SUITE_P(Dpi, DemoAtSystemDpi, testing::Values(120u, 144u, 192u));

}  // namespace
