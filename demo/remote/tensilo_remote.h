// Works a running Tensilo from another process, the way a user would: finds
// its windows, clicks its buttons, resizes it, reads its controls and its
// profile. Used by the end-to-end tests and by the scripted demo tour.
#ifndef TENSILO_DEMO_REMOTE_TENSILO_REMOTE_H
#define TENSILO_DEMO_REMOTE_TENSILO_REMOTE_H

#include <windows.h>

#include <string>
#include <vector>

namespace tensilo_remote {

// Captions of Tensilo's dialogs.
extern const wchar_t kMainCaption[];        // main and second dialog
extern const wchar_t kAboutCaption[];       // "关于 Tensilo"

// The profile key of an application: HKCU\Software\<Tensilo's key>\<name>.
std::wstring ProfileKeyPath(const std::wstring& appName);
// Removes the application's whole profile; true when it is gone.
bool DeleteProfile(const std::wstring& appName);

// Every visible top-level dialog of the process (pid 0: of any process)
// with that caption, in z-order.
std::vector<HWND> FindDialogs(DWORD pid, const wchar_t* pszCaption);
// Waits (up to timeoutMs) for such a dialog other than the excluded one;
// null when none came.
HWND WaitForDialog(DWORD pid, const wchar_t* pszCaption, DWORD timeoutMs,
                   HWND hExclude = NULL);
// Waits (up to timeoutMs) until the window is gone or hidden.
bool WaitUntilHidden(HWND hWnd, DWORD timeoutMs);

// Waits until the window's thread has handled everything sent before.
void Sync(HWND hWnd);

// A control's rectangle in its dialog's client coordinates.
RECT ControlRect(HWND hDlg, int nID);
RECT ClientRect(HWND hWnd);
// A button click as the button itself makes it (press and release).
void Click(HWND hDlg, int nID);
bool IsChecked(HWND hDlg, int nID);
std::wstring Text(HWND hWnd);
std::wstring ControlText(HWND hDlg, int nID);
// Grows (or shrinks) the window so that its client area changes by dx, dy.
void ResizeClientBy(HWND hWnd, int dx, int dy);
// The size grip: the dialog's scroll bar child with SBS_SIZEGRIP.
HWND SizeGrip(HWND hDlg);
// The colour on screen at a client point of the window.
COLORREF ScreenColor(HWND hWnd, POINT ptClient);

// Texts of a list view in another process, read through a buffer in it.
std::string ListItemText(HWND hList, int nItem, int nSubItem);
std::string ListColumnHeading(HWND hList, int nColumn);

// A path that the Windows calls take: an absolute Unix path is reached
// through wine's drive Z:, any other path is taken as it is.
std::string WindowsPath(const std::string& path);

// Tensilo.exe run in its own process.
class Process {
public:
    // pszExe: a Windows path or an absolute Unix path (mapped through Z:).
    explicit Process(const std::string& exe);
    ~Process();             // ends the process if it still runs
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    bool Started() const { return m_pi.hProcess != NULL; }
    DWORD Id() const { return m_pi.dwProcessId; }
    // The main dialog, once it is visible; null if it does not come.
    HWND WaitForMainDialog(DWORD timeoutMs = 20000);
    // True when the process ended within the time; its exit code in *pCode.
    bool WaitForExit(DWORD timeoutMs, DWORD* pCode = NULL);
    bool Running() const;

private:
    PROCESS_INFORMATION m_pi;
};

}  // namespace tensilo_remote

#endif
