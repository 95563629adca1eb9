#include "demo/demo_app.h"

#include "demo/demo_dlg.h"
#include "platform/startup.h"

// Profile key under HKEY_CURRENT_USER\Software, in code page 936:
// "应用程序向导生成的本地应用程序".
static const char kRegistryKey[] =
    "\xD3\xA6\xD3\xC3\xB3\xCC\xD0\xF2\xCF\xF2\xB5\xBC\xC9\xFA\xB3\xC9"
    "\xB5\xC4\xB1\xBE\xB5\xD8\xD3\xA6\xD3\xC3\xB3\xCC\xD0\xF2";

static COLORREF s_crDefaultBack;

AFX_STARTUP(DEMO_APP_STARTUP_STEP) static void CaptureDefaultBack()
{
    s_crDefaultBack = GetSysColor(COLOR_BTNFACE);
    AfxNoteStartup(DEMO_APP_STARTUP_STEP);
}

CDemoApp theApp AFX_STARTUP_OBJECT(DEMO_APP_OBJECT_STARTUP_STEP);

BEGIN_MESSAGE_MAP(CDemoApp, CWinApp)
    ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

CDemoApp::CDemoApp()
{
    AfxNoteStartup(DEMO_APP_OBJECT_STARTUP_STEP);
}

CDemoApp::~CDemoApp()
{
}

BOOL CDemoApp::InitInstance()
{
    InitCommonControls();
    CWinApp::InitInstance();
    AfxEnableControlContainer(NULL);
    SetRegistryKey(kRegistryKey);

    CDemoDlg dlg(NULL);
    m_pMainWnd = &dlg;      // the second dialog is owned by the main window
    dlg.DoModal();
    m_pMainWnd = NULL;      // the object dies with this frame

    // No message loop: the application ends with its dialog.
    return FALSE;
}
