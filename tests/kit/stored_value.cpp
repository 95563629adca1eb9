/*
 * Queries one registry value into a buffer of the greatest accepted size, then cuts the buffer to
 * the byte count that the query reported.
 */
#include "kit/stored_value.h"

bool ReadStoredValue(const std::wstring& keyPath, const wchar_t* pszEntry, StoredValue* pValue)
{
    HKEY hKey;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &hKey) != ERROR_SUCCESS)
        return false;
    // A larger value gives ERROR_MORE_DATA and is not read.
    pValue->data.resize(kMaxStoredValueBytes);
    DWORD size = kMaxStoredValueBytes;
    const LONG rc = RegQueryValueExW(hKey, pszEntry, NULL, &pValue->type, pValue->data.data(),
                                     &size);
    RegCloseKey(hKey);
    // After ERROR_MORE_DATA size holds the length needed, so a failure empties data.
    pValue->data.resize(rc == ERROR_SUCCESS ? size : 0);
    return rc == ERROR_SUCCESS;
}
