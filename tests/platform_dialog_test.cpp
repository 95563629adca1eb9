// Message routing and dialog life cycles of the framework, on real windows.
#include <gtest/gtest.h>

#include "kit/message_pump.h"
#include "platform/framework.h"
#include "runner/test_app.h"

#include <string>
#include <vector>

namespace {

// Drives real dialogs built from one template through the framework and checks which handlers run,
// in what order and with what result. A probe dialog logs its handler calls and keeps the handles
// and hit-test results it saw. One subclass replaces part of its message map, and another closes
// itself from inside a modal run. The tests send or post messages and then read these records.
// Application and main window are shared state, so tests that replace them put them back at the
// end.
const UINT IDD_PROBE = 100;

class CProbeDlg : public CDialog {
public:
    CProbeDlg() : CDialog(IDD_PROBE) {}

    std::vector<std::string> log;
    // Starts non-null, so a NULL found later proves that OnCreate ran and saw no child.
    HWND hFirstChildAtCreate = reinterpret_cast<HWND>(-1);
    HWND hMadeInCreate = NULL;
    // Exchanged with check box 1002: 1 is checked, 0 unchecked.
    int nChecked = 1;
    LRESULT lastHitTest = -1;

    int OnCreate(LPCREATESTRUCT pcs)
    {
        log.push_back("create");
        // Read before the base handler runs and before this method adds its own child, so a child
        // found here could only come from the template.
        hFirstChildAtCreate = ::GetWindow(m_hWnd, GW_CHILD);
        int result = CDialog::OnCreate(pcs);
        // Being the first child made, it comes before the template's controls in the child order,
        // which the test walks with GetWindow.
        hMadeInCreate = ::CreateWindowExA(0, "Static", "made in OnCreate", WS_CHILD,
                                          0, 0, 10, 10, m_hWnd, NULL, NULL, NULL);
        return result;
    }
    void OnSize(UINT, int, int) { log.push_back("size"); Default(); }
    // Asks the default procedure first, then the base handler with the unpacked point. If the two
    // disagree it returns -2, which matches neither HTCLIENT nor HTCAPTION, so the sender's check
    // fails.
    LRESULT OnNcHitTest(CPoint point)
    {
        lastHitTest = Default();
        return CDialog::OnNcHitTest(point) == lastHitTest ? lastHitTest : -2;
    }
    void OnPress() { log.push_back("press"); }
    BOOL OnInitDialog() override
    {
        log.push_back("init");
        // The base call sets the check box from nChecked, so a subclass that calls this override
        // first finds the box already filled.
        return CDialog::OnInitDialog();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, 1002, nChecked); }

    DECLARE_MESSAGE_MAP()
};

// Button 1003 has no entry here; the test of a click without a handler depends on that.
BEGIN_MESSAGE_MAP(CProbeDlg, CDialog)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_NCHITTEST()
    ON_BN_CLICKED(1001, OnPress)
END_MESSAGE_MAP()

// Overrides OnSize, inherits the rest of the map.
class CDerivedDlg : public CProbeDlg {
public:
    // Calls neither the base handler nor Default(), so a WM_SIZE handled here leaves no "size" in
    // the log.
    void OnSize(UINT, int, int) { log.push_back("derived size"); }
    void OnQuiet() { log.push_back("quiet"); }

protected:
    DECLARE_MESSAGE_MAP()
};

// OnSize is not virtual: without its own ON_WM_SIZE entry here, the message would fall back to the
// base map and run the base version.
BEGIN_MESSAGE_MAP(CDerivedDlg, CProbeDlg)
    ON_WM_SIZE()
    ON_BN_CLICKED(1003, OnQuiet)
END_MESSAGE_MAP()

int Count(const std::vector<std::string>& log, const std::string& what)
{
    int n = 0;
    // Each comparison adds 1 or 0: for "size" in { "init", "size", "size" } the result is 2.
    for (const std::string& s : log)
        n += s == what;
    return n;
}

TEST(MessageRouting, CreateReachesTheMapBeforeTheTemplateControls)
{
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROBE));
    EXPECT_EQ(NULL, dlg.hFirstChildAtCreate);
    ASSERT_NE(nullptr, dlg.hMadeInCreate);
    EXPECT_EQ(dlg.hMadeInCreate, ::GetWindow(dlg.m_hWnd, GW_CHILD));
    EXPECT_EQ(::GetDlgItem(dlg.m_hWnd, 1001), ::GetWindow(dlg.hMadeInCreate, GW_HWNDNEXT));
    // Other messages may log entries between these two, so just the first entry and the number of
    // "init" are fixed.
    ASSERT_GE(dlg.log.size(), 2u);
    EXPECT_EQ("create", dlg.log.front());
    EXPECT_EQ(1, Count(dlg.log, "init"));
    dlg.DestroyWindow();
    EXPECT_EQ(NULL, dlg.m_hWnd);
}

TEST(MessageRouting, DerivedMapOverridesAndFallsBackToItsBase)
{
    CDerivedDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROBE));
    // Creation has already logged entries, which would spoil the counts below.
    dlg.log.clear();
    ::SendMessageA(dlg.m_hWnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(50, 50));
    ::SendMessageA(::GetDlgItem(dlg.m_hWnd, 1001), BM_CLICK, 0, 0);
    ::SendMessageA(::GetDlgItem(dlg.m_hWnd, 1003), BM_CLICK, 0, 0);
    PumpMessages();
    EXPECT_EQ(1, Count(dlg.log, "derived size"));
    EXPECT_EQ(0, Count(dlg.log, "size"));
    EXPECT_EQ(1, Count(dlg.log, "press"));     // from the base map
    EXPECT_EQ(1, Count(dlg.log, "quiet"));
    dlg.DestroyWindow();
}

TEST(MessageRouting, ClickOnAButtonWithoutEntryCallsNoHandler)
{
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROBE));
    dlg.log.clear();
    ::SendMessageA(::GetDlgItem(dlg.m_hWnd, 1003), BM_CLICK, 0, 0);
    ::SendMessageA(::GetDlgItem(dlg.m_hWnd, 1001), BM_CLICK, 0, 0);
    // The second click shows that clicks do reach the log; comparing the whole log shows that the
    // first one added nothing.
    EXPECT_EQ(std::vector<std::string>{"press"}, dlg.log);
    dlg.DestroyWindow();
}

TEST(MessageRouting, DefaultGivesTheDialogProceduresResult)
{
    CProbeDlg dlg;
    ASSERT_TRUE(dlg.Create(IDD_PROBE));
    dlg.ShowWindow(SW_SHOW);
    RECT rcClient;
    ::GetClientRect(dlg.m_hWnd, &rcClient);
    // WM_NCHITTEST carries screen coordinates, so the client point is converted before it is
    // packed.
    POINT inside = { rcClient.right - 3, rcClient.bottom - 20 };
    ::ClientToScreen(dlg.m_hWnd, &inside);
    LRESULT hit = ::SendMessageA(dlg.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y));
    EXPECT_EQ(HTCLIENT, hit);
    EXPECT_EQ(HTCLIENT, dlg.lastHitTest);

    RECT rcWindow;
    ::GetWindowRect(dlg.m_hWnd, &rcWindow);
    // Half way across and 8 pixels below the top edge, to land in the title bar away from its
    // corner buttons.
    POINT caption = { (rcWindow.left + rcWindow.right) / 2, rcWindow.top + 8 };
    hit = ::SendMessageA(dlg.m_hWnd, WM_NCHITTEST, 0, MAKELPARAM(caption.x, caption.y));
    EXPECT_EQ(HTCAPTION, hit);

    // A message without an entry reaches the dialog procedure unchanged.
    char text[32] = {};
    ::SendMessageA(dlg.m_hWnd, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ("Probe", text);
    dlg.DestroyWindow();
}

// Closes itself: the command is posted, not sent, so it waits in the queue until initialisation is
// over and the modal loop fetches it.
class CAutoOkDlg : public CProbeDlg {
public:
    int nResultToPost = IDOK;
    BOOL OnInitDialog() override
    {
        CProbeDlg::OnInitDialog();
        ::PostMessageA(m_hWnd, WM_COMMAND, MAKEWPARAM(nResultToPost, BN_CLICKED), 0);
        // Read before the box is cleared, to catch what the initial exchange put there. Clearing
        // it then makes the box differ from nChecked, so a later read back changes 1 to 0.
        bCheckedAtInit = ::IsDlgButtonChecked(m_hWnd, 1002) == BST_CHECKED;
        ::CheckDlgButton(m_hWnd, 1002, BST_UNCHECKED);
        return TRUE;
    }
    bool bCheckedAtInit = false;
};

TEST(DialogLife, ModalDialogRunsExchangesDataAndEnds)
{
    CAutoOkDlg dlg;
    dlg.nChecked = 1;
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_TRUE(dlg.bCheckedAtInit);    // UpdateData(FALSE) at initialisation
    EXPECT_EQ(0, dlg.nChecked);         // OK read the box back
    EXPECT_EQ(NULL, dlg.m_hWnd);        // the window is gone
    EXPECT_EQ(1, Count(dlg.log, "init"));
}

TEST(DialogLife, CancelEndsWithoutExchangingData)
{
    CAutoOkDlg dlg;
    dlg.nResultToPost = IDCANCEL;
    dlg.nChecked = 1;
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    // The box was cleared during initialisation, so a 0 here would mean that Cancel had read it
    // back.
    EXPECT_EQ(1, dlg.nChecked);
}

TEST(DialogLife, ModelessDialogIsOwnedByTheMainWindowAndEndDialogHidesIt)
{
    CProbeDlg main;
    ASSERT_TRUE(main.Create(IDD_PROBE));
    // Must be set before the second dialog is created, which names no parent and gets its owner
    // from here.
    TestApp().m_pMainWnd = &main;

    CProbeDlg second;
    ASSERT_TRUE(second.Create(IDD_PROBE));
    EXPECT_EQ(main.m_hWnd, ::GetWindow(second.m_hWnd, GW_OWNER));
    second.ShowWindow(SW_SHOW);
    EXPECT_TRUE(second.IsWindowVisible());
    ::SendMessageA(::GetDlgItem(second.m_hWnd, IDOK), BM_CLICK, 0, 0);
    // OK on a modeless dialog hides it, and the window itself stays valid until it is destroyed.
    EXPECT_FALSE(second.IsWindowVisible());
    EXPECT_TRUE(::IsWindow(second.m_hWnd));

    // Destroying the owner destroys the owned dialog first.
    HWND hSecond = second.m_hWnd;
    main.DestroyWindow();
    EXPECT_FALSE(::IsWindow(hSecond));
    EXPECT_EQ(NULL, second.m_hWnd);
    // The pointer refers to a local object and must not outlive it.
    TestApp().m_pMainWnd = NULL;
}

TEST(DialogLife, DestructorDestroysAStillOpenDialog)
{
    // Declared outside the block so that the handle can still be tested after the destructor has
    // run.
    HWND hWnd;
    {
        CProbeDlg dlg;
        ASSERT_TRUE(dlg.Create(IDD_PROBE));
        hWnd = dlg.m_hWnd;
    }
    EXPECT_FALSE(::IsWindow(hWnd));
}

// The lookup keeps the last window found; a window that lost its object, or
// a handle asked for after its window is gone, must not find the old one.
TEST(DialogLife, WindowLookupFollowsTheWindowsObject)
{
    CProbeDlg first;
    CProbeDlg second;
    ASSERT_TRUE(first.Create(IDD_PROBE));
    ASSERT_TRUE(second.Create(IDD_PROBE));
    const HWND hFirst = first.m_hWnd;
    EXPECT_EQ(&first, CWnd::FromHandlePermanent(hFirst));
    EXPECT_EQ(&second, CWnd::FromHandlePermanent(second.m_hWnd));
    // Makes the first window the last one found again, so destroying it next tests the remembered
    // entry itself.
    EXPECT_EQ(&first, CWnd::FromHandlePermanent(hFirst));

    first.DestroyWindow();
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hFirst));
    EXPECT_EQ(&second, CWnd::FromHandlePermanent(second.m_hWnd));
    const HWND hSecond = second.m_hWnd;
    second.DestroyWindow();
    EXPECT_EQ(nullptr, CWnd::FromHandlePermanent(hSecond));
}

TEST(DialogLife, MissingTemplateFailsCleanly)
{
    CProbeDlg dlg;
    EXPECT_FALSE(dlg.Create(4242));
    EXPECT_EQ(NULL, dlg.m_hWnd);
    CDialog modal(4242);
    // A modal run that never started gives -1, distinct from the button identifiers it returns
    // otherwise.
    EXPECT_EQ(-1, modal.DoModal());
}

TEST(Framework, EntryRunsTheLoopOnlyWhenInitInstanceSucceeds)
{
    // ExitInstance and Run return different numbers, so AfxWinMain's result tells which path it
    // took: 3 after a failed InitInstance, 7 from Run.
    struct CFailingApp : CWinApp {
        int nInit = 0, nRun = 0;
        BOOL InitInstance() override { ++nInit; return FALSE; }
        int Run() override { ++nRun; return 7; }
        int ExitInstance() override { return 3; }
    };
    struct CRunningApp : CFailingApp {
        BOOL InitInstance() override { ++nInit; return TRUE; }
    };
    {
        CFailingApp app;
        EXPECT_EQ(3, AfxWinMain(::GetModuleHandleA(NULL), SW_SHOW));
        EXPECT_EQ(1, app.nInit);
        EXPECT_EQ(0, app.nRun);
    }
    {
        CRunningApp app;
        EXPECT_EQ(7, AfxWinMain(::GetModuleHandleA(NULL), SW_SHOW));
        EXPECT_EQ(1, app.nRun);
    }
    // The local applications took the place of the shared one, which later tests need as the
    // current application.
    AfxGetModuleState()->m_pCurrentWinApp = &TestApp();
}

TEST(Framework, ApplicationIsNamedAfterTheExecutable)
{
    // The expected text is the name of the test executable, so renaming the executable means
    // changing it here too.
    EXPECT_STREQ("platform_dialog_test", TestApp().m_pszAppName);
    EXPECT_EQ(&TestApp(), AfxGetApp());
    CWinApp named("Given Name");
    EXPECT_STREQ("Given Name", named.m_pszAppName);
    AfxGetModuleState()->m_pCurrentWinApp = &TestApp();
}

}  // namespace
