#include "kit/system_dpi.h"

#include "demo/remote/tensilo_remote.h"

namespace {

const char kDesktopKey[] = "Control Panel\\Desktop";
const char kLogPixels[] = "LogPixels";

bool WriteLogPixels(DWORD dpi)
{
    HKEY hKey;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, NULL, 0, KEY_SET_VALUE, NULL, &hKey,
                        NULL) != ERROR_SUCCESS)
        return false;
    const LONG result = RegSetValueExA(hKey, kLogPixels, 0, REG_DWORD,
                                       reinterpret_cast<const BYTE*>(&dpi), sizeof dpi);
    RegCloseKey(hKey);
    return result == ERROR_SUCCESS;
}

std::string ReadFileText(const char* pszPath)
{
    std::string text;
    HANDLE hFile = CreateFileA(pszPath, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL,
                               OPEN_EXISTING, 0, NULL);
    if (hFile == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD nRead = 0;
    while (ReadFile(hFile, buffer, sizeof buffer, &nRead, NULL) && nRead > 0)
        text.append(buffer, nRead);
    CloseHandle(hFile);
    std::string lf;
    for (char c : text)
        if (c != '\r')
            lf += c;
    return lf;
}

}  // namespace

ScopedSystemDpi::ScopedSystemDpi(DWORD dpi) : m_bSet(false), m_bHadValue(false), m_nPrevious(0)
{
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_QUERY_VALUE, &hKey)
        == ERROR_SUCCESS) {
        DWORD type = 0, nBytes = sizeof m_nPrevious;
        m_bHadValue = RegQueryValueExA(hKey, kLogPixels, NULL, &type,
                                       reinterpret_cast<BYTE*>(&m_nPrevious), &nBytes)
                          == ERROR_SUCCESS
                      && type == REG_DWORD && nBytes == sizeof m_nPrevious;
        RegCloseKey(hKey);
    }
    m_bSet = WriteLogPixels(dpi);
}

ScopedSystemDpi::~ScopedSystemDpi()
{
    if (m_bHadValue) {
        WriteLogPixels(m_nPrevious);
        return;
    }
    HKEY hKey;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, KEY_SET_VALUE, &hKey)
        == ERROR_SUCCESS) {
        RegDeleteValueA(hKey, kLogPixels);
        RegCloseKey(hKey);
    }
}

namespace {

// One start of the program with its output in a file. False when it did not
// start or ended with another code than 0.
bool RunOnce(const std::string& exe, const std::string& arguments, std::string* pOutput)
{
    // The output goes to a file, not a pipe: a program that hangs can then
    // be ended after the wait, and no buffer between the two can fill up.
    char szDir[MAX_PATH], szPath[MAX_PATH];
    if (!GetTempPathA(sizeof szDir, szDir) || !GetTempFileNameA(szDir, "dpi", 0, szPath))
        return false;
    SECURITY_ATTRIBUTES inherit = { sizeof inherit, NULL, TRUE };
    HANDLE hOut = CreateFileA(szPath, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inherit, CREATE_ALWAYS, 0, NULL);
    if (hOut == INVALID_HANDLE_VALUE)
        return false;
    STARTUPINFOA si = {};
    si.cb = sizeof si;
    si.dwFlags = STARTF_USESTDHANDLES;
    si.hStdOutput = hOut;
    si.hStdError = hOut;
    si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::string command = "\"" + tensilo_remote::WindowsPath(exe) + "\" " + arguments;
    PROCESS_INFORMATION pi = {};
    const BOOL bStarted = CreateProcessA(NULL, &command[0], NULL, NULL, TRUE, 0, NULL, NULL,
                                         &si, &pi);
    CloseHandle(hOut);
    DWORD code = 1;
    if (bStarted) {
        if (WaitForSingleObject(pi.hProcess, 60000) != WAIT_OBJECT_0)
            TerminateProcess(pi.hProcess, 1);
        WaitForSingleObject(pi.hProcess, 10000);
        GetExitCodeProcess(pi.hProcess, &code);
        CloseHandle(pi.hThread);
        CloseHandle(pi.hProcess);
    }
    *pOutput = ReadFileText(szPath);
    DeleteFileA(szPath);
    return bStarted && code == 0;
}

}  // namespace

bool RunAtSystemDpi(DWORD dpi, const std::string& exe, const std::string& arguments,
                    std::string* pOutput)
{
    ScopedSystemDpi systemDpi(dpi);
    if (!systemDpi.Set())
        return false;
    if (RunOnce(exe, arguments, pOutput))
        return true;
    // A program that failed without a word never ran its own code: on a
    // loaded machine wine now and then does not start one. It is started
    // once more; one that said why it failed is not.
    return pOutput->empty() && RunOnce(exe, arguments, pOutput);
}
