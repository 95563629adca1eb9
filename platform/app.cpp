/*
 * Keeps the application state in one static object that the accessors read and the CWinApp
 * constructor registers itself in. AfxWinMain therefore needs an application object constructed
 * before it runs: it stores the instance handle, calls InitInstance and, if that succeeds, enters
 * the message loop in Run. Message boxes draw their owner window and caption from the same state.
 */
#include "platform/app.h"

#include <cstring>
#include <string>

AFX_MODULE_STATE* AfxGetModuleState()
{
    // Made on first use, so it exists before any application object.
    static AFX_MODULE_STATE state = { NULL, ::GetModuleHandleA(NULL), ::GetModuleHandleA(NULL) };
    return &state;
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWnd* AfxGetMainWnd()
{
    CWinApp* pApp = AfxGetApp();
    return pApp ? pApp->m_pMainWnd : NULL;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

HINSTANCE AfxFindResourceHandle(LPCSTR pszName, LPCSTR pszType)
{
    HINSTANCE hRes = AfxGetResourceHandle();
    if (hRes && ::FindResourceA(hRes, pszName, pszType))
        return hRes;
    HINSTANCE hInst = AfxGetInstanceHandle();
    if (hInst && ::FindResourceA(hInst, pszName, pszType))
        return hInst;
    // Reached when neither module has the resource, so a non-null result does not prove that it
    // exists.
    return hRes ? hRes : hInst;
}

void AfxEnableControlContainer(void*)
{
}

static HWND MessageBoxOwner()
{
    // The calling thread's active window comes first, then the main window; with neither, the box
    // has no owner.
    HWND hOwner = ::GetActiveWindow();
    if (!hOwner) {
        CWnd* pMain = AfxGetMainWnd();
        hOwner = pMain ? pMain->m_hWnd : NULL;
    }
    return hOwner;
}

int AfxMessageBox(LPCSTR pszText, UINT nType, UINT)
{
    HWND hOwner = MessageBoxOwner();
    CWinApp* pApp = AfxGetApp();
    LPCSTR pszCaption = pApp && pApp->m_pszAppName ? pApp->m_pszAppName : NULL;
    return ::MessageBoxA(hOwner, pszText ? pszText : "", pszCaption, nType);
}

// The application's name is 8-bit text; widened through the code page it was
// written in, it is the same name.
int AfxMessageBoxW(LPCWSTR pszText, UINT nType, UINT)
{
    HWND hOwner = MessageBoxOwner();
    CWinApp* pApp = AfxGetApp();
    std::wstring caption;
    if (pApp && pApp->m_pszAppName) {
        const int n = ::MultiByteToWideChar(CP_ACP, 0, pApp->m_pszAppName, -1, NULL, 0);
        if (n > 0) {
            // Given length -1, the count includes the terminator: "App" gives 4, so the buffer
            // takes 4 characters and is then cut to 3.
            caption.resize(static_cast<size_t>(n));
            ::MultiByteToWideChar(CP_ACP, 0, pApp->m_pszAppName, -1, &caption[0], n);
            caption.resize(static_cast<size_t>(n - 1));
        }
    }
    return ::MessageBoxW(hOwner, pszText ? pszText : L"", caption.empty() ? NULL : caption.c_str(),
                         nType);
}

namespace {

std::string ApplicationName(HINSTANCE hInst)
{
    char title[256];
    if (::LoadStringA(hInst, AFX_IDS_APP_TITLE, title, sizeof title) > 0)
        return title;
    char path[MAX_PATH];
    DWORD n = ::GetModuleFileNameA(hInst, path, sizeof path);
    // A result that fills the buffer means the path was truncated, so its file name cannot be
    // used.
    if (n == 0 || n >= sizeof path)
        return "Application";
    const char* name = path;
    // CharNextA steps over whole characters, so a double-byte trail byte equal to a backslash is
    // not mistaken for a separator.
    for (const char* p = path; *p; p = ::CharNextA(p))
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    std::string result(name);
    size_t dot = result.rfind('.');
    // Only the last extension goes: my.app.exe becomes my.app. A name whose only dot comes first
    // is kept whole.
    if (dot != std::string::npos && dot > 0)
        result.erase(dot);
    return result;
}

}  // namespace

CWinApp::CWinApp(LPCSTR pszAppName)
    : m_pMainWnd(NULL), m_hInstance(AfxGetInstanceHandle()), m_pszAppName(NULL),
      m_pszRegistryKey(NULL), m_pszProfileName(NULL)
{
    AfxGetModuleState()->m_pCurrentWinApp = this;
    m_strAppName = pszAppName ? std::string(pszAppName) : ApplicationName(m_hInstance);
    // Both name pointers refer to m_strAppName's buffer, so changing that string later would leave
    // them dangling.
    m_pszAppName = m_strAppName.c_str();
    m_pszProfileName = m_pszAppName;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    // The entry is cleared only if it still names this object, because a later application object
    // may have replaced it.
    if (pState->m_pCurrentWinApp == this)
        pState->m_pCurrentWinApp = NULL;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    MSG msg;
    BOOL got;
    // GetMessageA returns 0 for WM_QUIT and -1 on error; testing for nonzero alone would loop on
    // the error with no valid message.
    while ((got = ::GetMessageA(&msg, NULL, 0, 0)) != 0 && got != -1) {
        if (!AfxPreTranslateMessage(&msg)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    ExitInstance();
    // The exit code is the one posted with WM_QUIT, or -1 after an error; ExitInstance's result is
    // not used here.
    return got == 0 ? static_cast<int>(msg.wParam) : -1;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void CWinApp::SetRegistryKey(LPCSTR pszKey)
{
    if (!pszKey || !*pszKey)
        return;
    m_strRegistryKey = pszKey;
    m_pszRegistryKey = m_strRegistryKey.c_str();
}

void CWinApp::OnHelp()
{
}

const AFX_MSGMAP* CWinApp::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {
        { 0, 0, 0, 0, AfxSig_end, static_cast<AFX_PMSG>(0) }
    };
    // Links to the base class's map, and the all-zero entry above ends this table.
    static const AFX_MSGMAP map = { &CCmdTarget::GetThisMessageMap, &entries[0] };
    return &map;
}

const AFX_MSGMAP* CWinApp::GetMessageMap() const
{
    return GetThisMessageMap();
}

int AfxWinMain(HINSTANCE hInstance, int)
{
    AFX_MODULE_STATE* pState = AfxGetModuleState();
    pState->m_hCurrentInstanceHandle = hInstance;
    pState->m_hCurrentResourceHandle = hInstance;
    CWinApp* pApp = AfxGetApp();
    if (!pApp)
        return -1;
    // When initialization fails the message loop is never entered, and ExitInstance supplies the
    // exit code.
    if (!pApp->InitInstance())
        return pApp->ExitInstance();
    return pApp->Run();
}
