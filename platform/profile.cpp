// The application profile in the registry:
// HKEY_CURRENT_USER\Software\<registry key>\<application name>\<section>.
#include "platform/app.h"

#include <string>

// Builds the path and opens the key for the profile methods, which must close it with RegCloseKey.
// With bCreate, missing keys along the path are made as well; without it only read access is asked
// for and a missing section gives null. Registry key A, profile name B and section C give
// Software\A\B\C.
HKEY CWinApp::OpenSectionKey(LPCSTR pszSection, bool bCreate) const
{
    if (!m_pszRegistryKey || !pszSection)
        return NULL;
    std::string path = std::string("Software\\") + m_pszRegistryKey + "\\" +
                       m_pszProfileName + "\\" + pszSection;
    HKEY hKey = NULL;
    LONG rc = bCreate
        ? ::RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, NULL, REG_OPTION_NON_VOLATILE,
                            KEY_READ | KEY_WRITE, NULL, &hKey, NULL)
        : ::RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &hKey);
    return rc == ERROR_SUCCESS ? hKey : NULL;
}

namespace {

// Reads a value only if it has exactly this type and size. Type and size are
// asked first, without a buffer: a read into a small buffer would still have
// the registry hand over the whole of a larger value.
bool ReadValueOfExactSize(HKEY hKey, LPCSTR pszEntry, DWORD type, LPBYTE pData, DWORD nBytes)
{
    DWORD typeFound = 0, size = 0;
    if (::RegQueryValueExA(hKey, pszEntry, NULL, &typeFound, NULL, &size) != ERROR_SUCCESS ||
        typeFound != type || size != nBytes)
        return false;
    // The value can change between the two calls, so type and size are tested again. read goes in
    // as the capacity of the buffer and comes out as the number of bytes stored.
    DWORD read = nBytes;
    return ::RegQueryValueExA(hKey, pszEntry, NULL, &typeFound, pData, &read) == ERROR_SUCCESS &&
           typeFound == type && read == nBytes;
}

}  // namespace

UINT CWinApp::GetProfileIntA(LPCSTR pszSection, LPCSTR pszEntry, int nDefault)
{
    HKEY hKey = OpenSectionKey(pszSection, false);
    if (!hKey)
        return static_cast<UINT>(nDefault);
    DWORD value = 0;
    const bool bRead = ReadValueOfExactSize(hKey, pszEntry, REG_DWORD,
                                            reinterpret_cast<LPBYTE>(&value), sizeof value);
    ::RegCloseKey(hKey);
    // The stored 32 bits come back unchanged: -1 was written as 0xFFFFFFFF and is -1 again once
    // the caller converts it to int.
    return bRead ? value : static_cast<UINT>(nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCSTR pszSection, LPCSTR pszEntry, int nValue)
{
    HKEY hKey = OpenSectionKey(pszSection, true);
    // A null entry would address the key's unnamed default value, so it is refused; the key may be
    // open by then and has to be closed.
    if (!hKey || !pszEntry) {
        if (hKey)
            ::RegCloseKey(hKey);
        return FALSE;
    }
    DWORD value = static_cast<DWORD>(nValue);
    LONG rc = ::RegSetValueExA(hKey, pszEntry, 0, REG_DWORD,
                               reinterpret_cast<const BYTE*>(&value), sizeof value);
    ::RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
}

BOOL CWinApp::GetProfileBinary(LPCSTR pszSection, LPCSTR pszEntry, LPBYTE* ppData, UINT* pBytes)
{
    if (!ppData || !pBytes)
        return FALSE;
    *ppData = NULL;
    *pBytes = 0;
    HKEY hKey = OpenSectionKey(pszSection, false);
    if (!hKey)
        return FALSE;
    DWORD type = 0, size = 0;
    LONG rc = ::RegQueryValueExA(hKey, pszEntry, NULL, &type, NULL, &size);
    BOOL ok = FALSE;
    if (rc == ERROR_SUCCESS && type == REG_BINARY) {
        // At least one byte is allocated, so that an empty value still yields a pointer for the
        // caller to delete.
        LPBYTE pData = new BYTE[size ? size : 1];
        DWORD read = size;
        // If the value has grown since its size was asked, this fails with ERROR_MORE_DATA; the
        // buffer is freed and the caller sees null and 0.
        rc = ::RegQueryValueExA(hKey, pszEntry, NULL, &type, pData, &read);
        if (rc == ERROR_SUCCESS && type == REG_BINARY && read <= size) {
            *ppData = pData;
            *pBytes = read;
            ok = TRUE;
        } else {
            delete[] pData;
        }
    }
    ::RegCloseKey(hKey);
    return ok;
}

BOOL CWinApp::GetProfileBinaryOfSize(LPCSTR pszSection, LPCSTR pszEntry, LPBYTE pData,
                                     UINT nBytes)
{
    if (!pData)
        return FALSE;
    HKEY hKey = OpenSectionKey(pszSection, false);
    if (!hKey)
        return FALSE;
    const bool bRead = ReadValueOfExactSize(hKey, pszEntry, REG_BINARY, pData, nBytes);
    ::RegCloseKey(hKey);
    return bRead;
}

BOOL CWinApp::WriteProfileBinary(LPCSTR pszSection, LPCSTR pszEntry, LPBYTE pData, UINT nBytes)
{
    // Tested before OpenSectionKey, so that a refused call creates no key. Null data is accepted
    // with nBytes 0 and stores an empty value.
    if (!pszEntry || (!pData && nBytes))
        return FALSE;
    HKEY hKey = OpenSectionKey(pszSection, true);
    if (!hKey)
        return FALSE;
    LONG rc = ::RegSetValueExA(hKey, pszEntry, 0, REG_BINARY, pData, nBytes);
    ::RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
}
