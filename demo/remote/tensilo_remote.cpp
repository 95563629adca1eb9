/*
 * Finds another process's windows by polling the desktop, then drives and reads them with window
 * messages. Searches go through FindDialogs, which filters top-level windows by process,
 * visibility, class and caption; the waiting functions repeat such a search until a deadline. List
 * view texts need a block allocated inside the target process, because the pointers in those
 * requests are read there. Process starts the program, supplies the pid that narrows the search,
 * and ends the program on destruction if it is still running.
 */
#include "demo/remote/tensilo_remote.h"

#include <commctrl.h>

namespace tensilo_remote {

// The extern declaration in the header gives this const array external linkage; without it the
// name would be local to this source file.
const wchar_t kMainCaption[] = L"Tensilo";
// "关于 Tensilo"
const wchar_t kAboutCaption[] = L"\u5173\u4E8E Tensilo";

namespace {

// "应用程序向导生成的本地应用程序", the key that Tensilo gives its profile.
const wchar_t kRegistryKey[] =
    L"Software\\\u5E94\u7528\u7A0B\u5E8F\u5411\u5BFC\u751F\u6210\u7684\u672C\u5730\u5E94\u7528\u7A0B\u5E8F";

const DWORD kPollMs = 20;

// Deletes depth first, because RegDeleteKeyW refuses a key that still has subkeys. A key that does
// not exist counts as success.
bool DeleteKeyTree(HKEY hParent, const std::wstring& name)
{
    HKEY hKey;
    LONG rc = ::RegOpenKeyExW(hParent, name.c_str(), 0, KEY_READ | KEY_WRITE, &hKey);
    if (rc == ERROR_FILE_NOT_FOUND)
        return true;
    if (rc != ERROR_SUCCESS)
        return false;
    wchar_t child[256];
    DWORD cch = 256;
    // The index stays 0: deleting the first subkey moves the next one into its place. A failed
    // deletion must leave the loop, or the same subkey would come up forever; the final delete
    // then reports the failure.
    while (::RegEnumKeyExW(hKey, 0, child, &cch, NULL, NULL, NULL, NULL) == ERROR_SUCCESS) {
        if (!DeleteKeyTree(hKey, child))
            break;
        // The call replaced the buffer size with the length of the name, so it is set again before
        // the next one.
        cch = 256;
    }
    ::RegCloseKey(hKey);
    return ::RegDeleteKeyW(hParent, name.c_str()) == ERROR_SUCCESS;
}

// Carries the criteria into the EnumWindows callback and the matches out. The enumeration is
// synchronous, so the struct can live on the caller's stack.
struct DialogSearch {
    DWORD pid;
    const wchar_t* pszCaption;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND hWnd, LPARAM lParam)
{
    DialogSearch& search = *reinterpret_cast<DialogSearch*>(lParam);
    DWORD pid = 0;
    ::GetWindowThreadProcessId(hWnd, &pid);
    wchar_t cls[16];
    // "#32770" is the system's dialog class. The caption must match exactly.
    if ((search.pid == 0 || pid == search.pid) && ::IsWindowVisible(hWnd) &&
        ::GetClassNameW(hWnd, cls, 16) && lstrcmpW(cls, L"#32770") == 0 &&
        Text(hWnd) == search.pszCaption)
        search.found.push_back(hWnd);
    return TRUE;
}

// A block of memory inside another process, freed on destruction.
class RemoteBuffer {
public:
    // If opening the process or allocating fails, m_p stays null and Write and Read return false.
    RemoteBuffer(HWND hWndOfProcess, SIZE_T bytes) : m_hProcess(NULL), m_p(NULL)
    {
        DWORD pid = 0;
        ::GetWindowThreadProcessId(hWndOfProcess, &pid);
        m_hProcess = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE,
                                   FALSE, pid);
        if (m_hProcess)
            m_p = static_cast<BYTE*>(::VirtualAllocEx(m_hProcess, NULL, bytes,
                                                      MEM_COMMIT, PAGE_READWRITE));
    }
    ~RemoteBuffer()
    {
        // The memory is released before the handle that gives access to it is closed.
        if (m_p)
            ::VirtualFreeEx(m_hProcess, m_p, 0, MEM_RELEASE);
        if (m_hProcess)
            ::CloseHandle(m_hProcess);
    }
    // A copy would free the same block and close the same handle twice.
    RemoteBuffer(const RemoteBuffer&) = delete;
    RemoteBuffer& operator=(const RemoteBuffer&) = delete;

    BYTE* Address() const { return m_p; }
    bool Write(SIZE_T offset, const void* pData, SIZE_T bytes)
    {
        return m_p && ::WriteProcessMemory(m_hProcess, m_p + offset, pData, bytes, NULL);
    }
    bool Read(SIZE_T offset, void* pData, SIZE_T bytes) const
    {
        return m_p && ::ReadProcessMemory(m_hProcess, m_p + offset, pData, bytes, NULL);
    }

private:
    HANDLE m_hProcess;
    BYTE* m_p;
};

const SIZE_T kTextOffset = 512;     // past any of the request structures
const int kTextChars = 256;

// Sends a request whose structure carries a text buffer, both placed in the
// control's process, and reads the text back.
template <class Request>
std::string RemoteTextRequest(HWND hCtrl, UINT message, WPARAM wParam, Request request)
{
    // The block is 768 bytes: the request at 0, the text at 512. pszText holds an address valid
    // only in the target process. Had the allocation failed, the first Write returns false and
    // nothing is sent.
    RemoteBuffer buffer(hCtrl, kTextOffset + kTextChars);
    request.pszText = reinterpret_cast<LPSTR>(buffer.Address() + kTextOffset);
    request.cchTextMax = kTextChars;
    // Seeds an empty string, so a control that writes no text yields an empty result.
    char empty = 0;
    if (!buffer.Write(0, &request, sizeof request) || !buffer.Write(kTextOffset, &empty, 1))
        return "<no access>";
    ::SendMessageA(hCtrl, message, wParam, reinterpret_cast<LPARAM>(buffer.Address()));
    // At most 255 characters are read into 256 zeroed ones, so the text stays terminated.
    char text[kTextChars] = {};
    buffer.Read(kTextOffset, text, kTextChars - 1);
    return text;
}

}  // namespace

std::wstring ProfileKeyPath(const std::wstring& appName)
{
    return std::wstring(kRegistryKey) + L"\\" + appName;
}

bool DeleteProfile(const std::wstring& appName)
{
    return DeleteKeyTree(HKEY_CURRENT_USER, ProfileKeyPath(appName));
}

std::vector<HWND> FindDialogs(DWORD pid, const wchar_t* pszCaption)
{
    DialogSearch search = { pid, pszCaption, {} };
    ::EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForDialog(DWORD pid, const wchar_t* pszCaption, DWORD timeoutMs, HWND hExclude)
{
    DWORD start = ::GetTickCount();
    // Looks at least once, even with a timeout of 0. The unsigned subtraction survives the tick
    // counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
    do {
        for (HWND hWnd : FindDialogs(pid, pszCaption))
            if (hWnd != hExclude)
                return hWnd;
        ::Sleep(kPollMs);
    } while (::GetTickCount() - start < timeoutMs);
    return NULL;
}

bool WaitUntilHidden(HWND hWnd, DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    while (::IsWindow(hWnd) && ::IsWindowVisible(hWnd)) {
        if (::GetTickCount() - start >= timeoutMs)
            return false;
        ::Sleep(kPollMs);
    }
    return true;
}

void Sync(HWND hWnd)
{
    // WM_NULL has no effect of its own; only its return matters. The wait is limited to ten
    // seconds, and the caller is not told whether it ran out.
    DWORD_PTR result;
    ::SendMessageTimeoutW(hWnd, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &result);
}

RECT ControlRect(HWND hDlg, int nID)
{
    RECT rc = {};
    HWND hCtrl = ::GetDlgItem(hDlg, nID);
    // Both corners are mapped from screen to client coordinates. A missing control gives an
    // all-zero rectangle.
    if (hCtrl && ::GetWindowRect(hCtrl, &rc))
        ::MapWindowPoints(NULL, hDlg, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

RECT ClientRect(HWND hWnd)
{
    RECT rc = {};
    ::GetClientRect(hWnd, &rc);
    return rc;
}

void Click(HWND hDlg, int nID)
{
    HWND hButton = ::GetDlgItem(hDlg, nID);
    // SendMessageW returns only after the click was handled, so a button that opens a modal dialog
    // holds the caller until that dialog ends.
    if (hButton)
        ::SendMessageW(hButton, BM_CLICK, 0, 0);
}

bool IsChecked(HWND hDlg, int nID)
{
    return ::SendDlgItemMessageW(hDlg, nID, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::wstring Text(HWND hWnd)
{
    wchar_t text[512] = {};
    ::GetWindowTextW(hWnd, text, 512);
    return text;
}

std::wstring ControlText(HWND hDlg, int nID)
{
    HWND hCtrl = ::GetDlgItem(hDlg, nID);
    return hCtrl ? Text(hCtrl) : L"<no control>";
}

void ResizeClientBy(HWND hWnd, int dx, int dy)
{
    // The frame keeps its thickness, so adding dx to the outer width adds it to the client width:
    // 300 outside and 284 inside become 350 and 334 for dx 50.
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    ::SetWindowPos(hWnd, NULL, 0, 0, rc.right - rc.left + dx, rc.bottom - rc.top + dy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Sync(hWnd);
}

HWND SizeGrip(HWND hDlg)
{
    for (HWND hChild = ::GetWindow(hDlg, GW_CHILD); hChild;
         hChild = ::GetWindow(hChild, GW_HWNDNEXT)) {
        char cls[32];
        // The class is tested first, because the SBS_SIZEGRIP bit means something else in other
        // classes' styles.
        if (::GetClassNameA(hChild, cls, sizeof cls) && lstrcmpiA(cls, "ScrollBar") == 0 &&
            (::GetWindowLongA(hChild, GWL_STYLE) & SBS_SIZEGRIP))
            return hChild;
    }
    return NULL;
}

COLORREF ScreenColor(HWND hWnd, POINT ptClient)
{
    ::ClientToScreen(hWnd, &ptClient);
    // The screen's own DC shows what is displayed there, including a window that covers this one.
    HDC hScreen = ::GetDC(NULL);
    COLORREF color = ::GetPixel(hScreen, ptClient.x, ptClient.y);
    ::ReleaseDC(NULL, hScreen);
    return color;
}

std::string ListItemText(HWND hList, int nItem, int nSubItem)
{
    LVITEMA item = {};
    item.iSubItem = nSubItem;
    return RemoteTextRequest(hList, LVM_GETITEMTEXTA, nItem, item);
}

std::string ListColumnHeading(HWND hList, int nColumn)
{
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT;
    return RemoteTextRequest(hList, LVM_GETCOLUMNA, nColumn, column);
}

// ---- Process --------------------------------------------------------------

std::string WindowsPath(const std::string& path)
{
    if (path.empty() || path[0] != '/')
        return path;
    // "/opt/a.exe" becomes "Z:\opt\a.exe".
    std::string result = "Z:" + path;
    for (char& c : result)
        if (c == '/')
            c = '\\';
    return result;
}

Process::Process(const std::string& exe) : m_pi()
{
    // The quotes keep a path with spaces in one piece, and CreateProcessA takes a writable command
    // line.
    std::string command = "\"" + WindowsPath(exe) + "\"";
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    if (!::CreateProcessA(NULL, &command[0], NULL, NULL, FALSE, 0, NULL, NULL, &si, &m_pi))
        m_pi = PROCESS_INFORMATION();
}

Process::~Process()
{
    if (!m_pi.hProcess)
        return;
    if (Running()) {
        ::TerminateProcess(m_pi.hProcess, 1);
        ::WaitForSingleObject(m_pi.hProcess, 10000);
    }
    ::CloseHandle(m_pi.hThread);
    ::CloseHandle(m_pi.hProcess);
}

HWND Process::WaitForMainDialog(DWORD timeoutMs)
{
    DWORD start = ::GetTickCount();
    do {
        // The second dialog has the same caption but an owner, so the ownerless one is the main
        // dialog. The loop also ends early once the process has exited.
        for (HWND hWnd : FindDialogs(m_pi.dwProcessId, kMainCaption))
            if (!::GetWindow(hWnd, GW_OWNER))
                return hWnd;
        ::Sleep(kPollMs);
    } while (Running() && ::GetTickCount() - start < timeoutMs);
    return NULL;
}

bool Process::WaitForExit(DWORD timeoutMs, DWORD* pCode)
{
    if (!m_pi.hProcess || ::WaitForSingleObject(m_pi.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    if (pCode)
        ::GetExitCodeProcess(m_pi.hProcess, pCode);
    return true;
}

bool Process::Running() const
{
    // A zero timeout only polls: WAIT_TIMEOUT means the process has not ended.
    return m_pi.hProcess && ::WaitForSingleObject(m_pi.hProcess, 0) == WAIT_TIMEOUT;
}

}  // namespace tensilo_remote
