// CWinApp, the application object, and the framework's global functions.
#ifndef TENSILO_PLATFORM_APP_H
#define TENSILO_PLATFORM_APP_H

#include "platform/wnd.h"

#include <string>

// Resource string naming the application, when the module has it.
#define AFX_IDS_APP_TITLE 0xE000
#ifndef ID_HELP
#define ID_HELP 0xE146
#endif

class CWinApp : public CCmdTarget {
public:
    // Registers this object as the application; pszAppName null names the
    // application after AFX_IDS_APP_TITLE, else after the executable.
    explicit CWinApp(LPCSTR pszAppName = NULL);
    virtual ~CWinApp();

    virtual BOOL InitInstance();
    // The message loop; returns the exit code.
    virtual int Run();
    virtual int ExitInstance();

    // From now on the profile lives under HKCU\Software\<pszKey>\<app name>.
    void SetRegistryKey(LPCSTR pszKey);

    // Profile values under <registry key>\<app name>\<section>\<entry>.
    // Without a registry key there is no profile: reads give the default or
    // FALSE, writes fail.
    UINT GetProfileIntA(LPCSTR pszSection, LPCSTR pszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR pszSection, LPCSTR pszEntry, int nValue);
    // FALSE when absent or not binary; else *ppData is allocated with
    // new BYTE[] (the caller deletes it with delete[]) and *pBytes its size.
    BOOL GetProfileBinary(LPCSTR pszSection, LPCSTR pszEntry, LPBYTE* ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCSTR pszSection, LPCSTR pszEntry, LPBYTE pData, UINT nBytes);
    // Reads a binary value into pData (nBytes long) only when it is exactly
    // nBytes long: type and size are asked for first, and a value of another
    // size or type is refused without being read, however large it is.
    BOOL GetProfileBinaryOfSize(LPCSTR pszSection, LPCSTR pszEntry, LPBYTE pData, UINT nBytes);

    // Target of ID_HELP. No help file is shipped, so it shows nothing.
    void OnHelp();

    CWnd* m_pMainWnd;
    HINSTANCE m_hInstance;
    LPCSTR m_pszAppName;
    LPCSTR m_pszRegistryKey;    // null until SetRegistryKey
    LPCSTR m_pszProfileName;

protected:
    DECLARE_MESSAGE_MAP()

private:
    HKEY OpenSectionKey(LPCSTR pszSection, bool bCreate) const;

    std::string m_strAppName;
    std::string m_strRegistryKey;
};

struct AFX_MODULE_STATE {
    CWinApp* m_pCurrentWinApp;
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
};

AFX_MODULE_STATE* AfxGetModuleState();
CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The module that holds the resource (the resource module, else the exe).
HINSTANCE AfxFindResourceHandle(LPCSTR pszName, LPCSTR pszType);

// Tensilo hosts no embedded controls: this exists for start-up code written
// against the framework and does nothing.
void AfxEnableControlContainer(void* pOccManager = NULL);

// A modal message box owned by the active window (else the main window),
// captioned with the application name.
int AfxMessageBox(LPCSTR pszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The same box for UTF-16 text, owned and titled as the one above.
int AfxMessageBoxW(LPCWSTR pszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// The entry point's work: InitInstance, then the message loop only when it
// returns TRUE.
int AfxWinMain(HINSTANCE hInstance, int nCmdShow);

#endif
