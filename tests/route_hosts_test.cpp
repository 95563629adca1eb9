// What the message route gives every host alike, run once over a table of
// hosts: the frame (CRateLayoutDlg), a plain dialog with AttachRateLayout,
// and a plain dialog that is a Unicode window. Each host is the same dialog
// of the test's resources, modeless and shown.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dialog/layout_route.h"
#include "dialog/plain_dialog_layout.h"
#include "dialog/rate_layout_dlg.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"

namespace {

enum class Host { Frame, Plain, PlainUnicode };

const UINT IDD_ROUTE_HOST = 200;
const int IDC_PRESS = 1001;

// The WM_TIMER ids that reached the dialog's own handler or procedure.
struct TimerLog {
    std::vector<UINT_PTR> ids;
};

class HostFrame : public CRateLayoutDlg {
public:
    explicit HostFrame(TimerLog& log) : CRateLayoutDlg(NULL, NULL), m_log(log) {}

protected:
    void OnTimer(UINT_PTR nIDEvent) { m_log.ids.push_back(nIDEvent); }
    DECLARE_MESSAGE_MAP()

private:
    TimerLog& m_log;
};

BEGIN_MESSAGE_MAP(HostFrame, CRateLayoutDlg)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// One procedure for both character sets.
INT_PTR CALLBACK PlainProc(HWND hDlg, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(hDlg, DWLP_USER, lParam);
        AttachRateLayout(hDlg);
        return TRUE;
    case WM_TIMER:
        if (TimerLog* pLog = reinterpret_cast<TimerLog*>(GetWindowLongPtrW(hDlg, DWLP_USER)))
            pLog->ids.push_back(wParam);
        return TRUE;
    default:
        return FALSE;
    }
}

// The host's dialog, shown at (40, 40) and painted; gone with the object.
class HostedDialog {
public:
    explicit HostedDialog(Host host) : m_frame(m_timers)
    {
        const LPARAM log = reinterpret_cast<LPARAM>(&m_timers);
        if (host == Host::Frame) {
            if (m_frame.Create(IDD_ROUTE_HOST, NULL))
                m_hDlg = m_frame.m_hWnd;
        } else if (host == Host::Plain) {
            m_hDlg = CreateDialogParamA(GetModuleHandleA(NULL),
                                        MAKEINTRESOURCEA(IDD_ROUTE_HOST), NULL,
                                        PlainProc, log);
        } else {
            m_hDlg = CreateDialogParamW(GetModuleHandleW(NULL),
                                        MAKEINTRESOURCEW(IDD_ROUTE_HOST), NULL,
                                        PlainProc, log);
        }
        if (!m_hDlg)
            return;
        SetWindowPos(m_hDlg, HWND_TOP, 40, 40, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        UpdateWindow(m_hDlg);
        PumpMessages();
    }
    ~HostedDialog()
    {
        if (m_frame.m_hWnd)
            m_frame.DestroyWindow();
        else if (m_hDlg)
            DestroyWindow(m_hDlg);
    }
    HostedDialog(const HostedDialog&) = delete;
    HostedDialog& operator=(const HostedDialog&) = delete;

    HWND Handle() const { return m_hDlg; }
    HWND Item(int nID) const { return GetDlgItem(m_hDlg, nID); }
    TimerLog& Timers() { return m_timers; }

private:
    TimerLog m_timers;
    HostFrame m_frame;
    HWND m_hDlg = NULL;
};

class RouteHostTest : public testing::TestWithParam<Host> {
protected:
    void SetUp() override
    {
        m_pDlg.reset(new HostedDialog(GetParam()));
        ASSERT_TRUE(m_pDlg->Handle());
        ASSERT_EQ(GetParam() == Host::PlainUnicode, IsWindowUnicode(m_pDlg->Handle()) != FALSE)
            << "the route keeps the dialog's character set";
    }

    HWND Dlg() const { return m_pDlg->Handle(); }

    std::unique_ptr<HostedDialog> m_pDlg;
};

std::string HostName(const testing::TestParamInfo<Host>& info)
{
    switch (info.param) {
    case Host::Frame: return "Frame";
    case Host::Plain: return "Plain";
    default: return "PlainUnicode";
    }
}

RECT ItemRect(HWND hDlg, int nID)
{
    RECT rc = {};
    CRateLayout::GetChildRect(hDlg, GetDlgItem(hDlg, nID), &rc);
    return rc;
}

// Every frame and group box, the hidden one too (it may be shown later over
// a stale area), as far as the client shows it.
std::vector<RECT> FrameRects(HWND hDlg)
{
    std::vector<RECT> rects;
    RECT rcClient;
    GetClientRect(hDlg, &rcClient);
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        RECT rc, visible;
        if (!IsOpaqueKind(ClassifyControl(h)) && CRateLayout::GetChildRect(hDlg, h, &rc)
            && IntersectRect(&visible, &rc, &rcClient))
            rects.push_back(visible);
    }
    return rects;
}

POINT ToScreen(HWND hDlg, POINT pt)
{
    ClientToScreen(hDlg, &pt);
    return pt;
}

LRESULT HitTest(HWND hWnd, POINT ptScreen)
{
    return SendMessageW(hWnd, WM_NCHITTEST, 0, MAKELPARAM(ptScreen.x, ptScreen.y));
}

// Dispatches only WM_TIMER messages of the window until one has come;
// paint stays pending so that the update region can be read afterwards.
bool DispatchFirstTimer(HWND hWnd, UINT_PTR* pId)
{
    const DWORD start = GetTickCount();
    MSG msg;
    while (GetTickCount() - start < 5000) {
        if (PeekMessageW(&msg, hWnd, WM_TIMER, WM_TIMER, PM_REMOVE)) {
            *pId = msg.wParam;
            DispatchMessageW(&msg);
            return true;
        }
        MsgWaitForMultipleObjects(0, NULL, FALSE, 20, QS_TIMER);
    }
    return false;
}

// ---- Hit test --------------------------------------------------------------

// The uncovered client area is a caption, the frame stays a frame, a control
// stays itself, and a real press on a button reaches the button.
TEST_P(RouteHostTest, UncoveredClientAreaIsCaptionControlsStayControls)
{
    SetForegroundWindow(Dlg());
    POINT ptUncovered;
    ASSERT_TRUE(FindUncoveredClientPoint(Dlg(), &ptUncovered));
    const POINT ptEmpty = ToScreen(Dlg(), ptUncovered);
    ASSERT_EQ(Dlg(), WindowFromPoint(ptEmpty));
    EXPECT_EQ(HTCAPTION, HitTest(Dlg(), ptEmpty));

    RECT rcWindow;
    GetWindowRect(Dlg(), &rcWindow);
    const POINT ptCorner = { rcWindow.right - 2, rcWindow.bottom - 2 };
    EXPECT_EQ(HTBOTTOMRIGHT, HitTest(Dlg(), ptCorner)) << "frame hits stay as they are";

    HWND hButton = m_pDlg->Item(IDC_PRESS);
    const RECT rcButton = ItemRect(Dlg(), IDC_PRESS);
    const POINT ptButton = ToScreen(Dlg(), { (rcButton.left + rcButton.right) / 2,
                                             (rcButton.top + rcButton.bottom) / 2 });
    EXPECT_EQ(hButton, WindowFromPoint(ptButton));
    EXPECT_EQ(HTCLIENT, HitTest(hButton, ptButton));

    // Every event carries its position: the cursor may not have caught up
    // with a SetCursorPos yet.
    MessageRecorder buttonRecorder(hButton);
    const DWORD buttons[] = { 0, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP };
    INPUT clicks[3] = {};
    for (int i = 0; i < 3; ++i) {
        clicks[i].type = INPUT_MOUSE;
        clicks[i].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | buttons[i];
        clicks[i].mi.dx = (ptButton.x * 65536 + 32768) / GetSystemMetrics(SM_CXSCREEN);
        clicks[i].mi.dy = (ptButton.y * 65536 + 32768) / GetSystemMetrics(SM_CYSCREEN);
    }
    ASSERT_EQ(3u, SendInput(3, clicks, sizeof(INPUT)));
    PumpMessages();
    EXPECT_EQ(1, buttonRecorder.Count(WM_LBUTTONDOWN));
}

// ---- The frame refresh on the route's timer -----------------------------------

// Size changes in a row give one refresh, 10 ms after the last: the route's
// own timer invalidates every frame and group box for erasing, once, and
// ends itself.
TEST_P(RouteHostTest, SeveralSizeChangesGiveOneFrameRefresh)
{
    for (int i = 0; i < 3; ++i)
        ResizeWindowBy(Dlg(), 8, 6);
    RedrawWindow(Dlg(), NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    ValidateRect(Dlg(), NULL);

    UINT_PTR id = 0;
    ASSERT_TRUE(DispatchFirstTimer(Dlg(), &id));
    EXPECT_EQ(static_cast<UINT_PTR>(LAYOUT_REFRESH_TIMER), id);
    EXPECT_TRUE(UpdateRegionIs(Dlg(), FrameRects(Dlg()))) << DescribeUpdateRegion(Dlg());
    RedrawWindow(Dlg(), NULL, NULL, RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(30);
    MSG msg;
    EXPECT_FALSE(PeekMessageW(&msg, Dlg(), WM_TIMER, WM_TIMER, PM_NOREMOVE))
        << "the refresh timer stops after it fired";
    EXPECT_FALSE(KillTimer(Dlg(), LAYOUT_REFRESH_TIMER)) << "the refresh ends its timer";
    EXPECT_TRUE(m_pDlg->Timers().ids.empty()) << "the refresh is the route's own";
}

TEST_P(RouteHostTest, RefreshTimerEndsItselfAndRefreshesFrames)
{
    SetTimer(Dlg(), LAYOUT_REFRESH_TIMER, 60000, NULL);
    ValidateRect(Dlg(), NULL);

    SendMessageW(Dlg(), WM_TIMER, LAYOUT_REFRESH_TIMER, 0);
    EXPECT_FALSE(KillTimer(Dlg(), LAYOUT_REFRESH_TIMER));
    EXPECT_TRUE(UpdateRegionIs(Dlg(), FrameRects(Dlg()))) << DescribeUpdateRegion(Dlg());
    EXPECT_TRUE(m_pDlg->Timers().ids.empty());
}

// A dialog's own timers are its own: each reaches its handler or procedure,
// ends no refresh timer and refreshes nothing; so does a real one.
TEST_P(RouteHostTest, OtherTimersPassThrough)
{
    const UINT_PTR ids[] = { 1, 0, 2, 0x7777 };
    for (UINT_PTR id : ids) {
        SCOPED_TRACE(testing::Message() << "timer " << id);
        m_pDlg->Timers().ids.clear();
        SetTimer(Dlg(), LAYOUT_REFRESH_TIMER, 60000, NULL);
        ValidateRect(Dlg(), NULL);

        SendMessageW(Dlg(), WM_TIMER, id, 0);
        EXPECT_EQ(std::vector<UINT_PTR>(1, id), m_pDlg->Timers().ids);
        EXPECT_TRUE(KillTimer(Dlg(), LAYOUT_REFRESH_TIMER)) << "the refresh timer is still set";
        EXPECT_TRUE(UpdateRegionIs(Dlg(), {})) << DescribeUpdateRegion(Dlg());
    }

    m_pDlg->Timers().ids.clear();
    ValidateRect(Dlg(), NULL);
    SetTimer(Dlg(), 1, 5, NULL);
    UINT_PTR id = 0;
    ASSERT_TRUE(DispatchFirstTimer(Dlg(), &id));
    KillTimer(Dlg(), 1);
    EXPECT_EQ(1u, id);
    EXPECT_EQ(std::vector<UINT_PTR>(1, 1), m_pDlg->Timers().ids);
    EXPECT_TRUE(UpdateRegionIs(Dlg(), {})) << DescribeUpdateRegion(Dlg());
}

INSTANTIATE_TEST_SUITE_P(Hosts, RouteHostTest,
                         testing::Values(Host::Frame, Host::Plain, Host::PlainUnicode), HostName);

}  // namespace
