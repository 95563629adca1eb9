/*
 * Reads and writes a dialog's placement record and DPI as two values in the current user's
 * registry hive. Both entry points check the handle and the names, build a storage object on the
 * stack and pass it, with the dialog's route, to RestorePlacement or SavePlacement. No registry
 * handle is held between calls: each read or write opens the key, handles one value and closes the
 * key again.
 */
#include "dialog/plain_dialog_placement.h"

#include "dialog/placement_core.h"
#include "dialog/plain_dialog_route.h"

namespace {

// HKEY_CURRENT_USER\<key> holds the record as value <value> and the DPI as
// value <value>Dpi, as the frame keeps them in its profile section.
class RegistryPlacement : public PlacementStorage {
public:
    // Both names are kept by pointer, so they must outlive the object. The buffer's size is passed
    // in characters, not bytes.
    RegistryPlacement(LPCWSTR pszKey, LPCWSTR pszValue)
        : m_pszKey(pszKey), m_pszValue(pszValue),
          m_bHasDpiValue(PlacementDpiEntry(pszValue, m_szDpiValue,
                                           sizeof m_szDpiValue / sizeof m_szDpiValue[0])) {}

    bool ReadRecord(BYTE (&record)[PLACEMENT_RECORD_BYTES]) override
    {
        return Read(m_pszValue, REG_BINARY, record, sizeof record);
    }
    bool WriteRecord(const BYTE (&record)[PLACEMENT_RECORD_BYTES]) override
    {
        return Write(m_pszValue, REG_BINARY, record, sizeof record);
    }
    UINT ReadDpi() override
    {
        DWORD dpi = 0;
        // Zero stands for a name that did not fit, a missing value and one of another type or size
        // alike.
        if (!m_bHasDpiValue || !Read(m_szDpiValue, REG_DWORD, reinterpret_cast<BYTE*>(&dpi),
                                     sizeof dpi))
            return 0;
        return dpi;
    }
    bool WriteDpi(UINT dpi) override
    {
        const DWORD value = dpi;
        return m_bHasDpiValue
            && Write(m_szDpiValue, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    }

private:
    // Type and size are asked first, without a buffer: a read into a small
    // buffer would still have the registry hand over the whole of a larger
    // value.
    bool Read(LPCWSTR pszName, DWORD type, BYTE* pData, DWORD nBytes) const
    {
        HKEY hKey = NULL;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, m_pszKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
            return false;
        DWORD typeFound = 0, size = 0;
        bool bRead = RegQueryValueExW(hKey, pszName, NULL, &typeFound, NULL, &size) == ERROR_SUCCESS
                  && typeFound == type && size == nBytes;
        if (bRead) {
            // The value may change between the two queries, so type and size are checked again;
            // size is set first because the call takes it as the buffer's capacity.
            size = nBytes;
            bRead = RegQueryValueExW(hKey, pszName, NULL, &typeFound, pData, &size) == ERROR_SUCCESS
                 && typeFound == type && size == nBytes;
        }
        RegCloseKey(hKey);
        return bRead;
    }
    // The key is created when it does not exist.
    bool Write(LPCWSTR pszName, DWORD type, const BYTE* pData, DWORD nBytes) const
    {
        HKEY hKey = NULL;
        if (RegCreateKeyExW(HKEY_CURRENT_USER, m_pszKey, 0, NULL, REG_OPTION_NON_VOLATILE,
                            KEY_SET_VALUE, NULL, &hKey, NULL) != ERROR_SUCCESS)
            return false;
        const LONG rc = RegSetValueExW(hKey, pszName, 0, type, pData, nBytes);
        RegCloseKey(hKey);
        return rc == ERROR_SUCCESS;
    }

    LPCWSTR m_pszKey;
    LPCWSTR m_pszValue;
    // Room for 252 characters of name, the three of "Dpi" and the terminating null: 252 + 3 + 1 =
    // 256.
    wchar_t m_szDpiValue[256];
    bool m_bHasDpiValue;
};

// An empty key would mean HKEY_CURRENT_USER itself and is refused; an empty value name passes and
// means the key's default value.
bool IsNamed(LPCWSTR pszKey, LPCWSTR pszValue)
{
    return pszKey && pszValue && pszKey[0] != L'\0';
}

}  // namespace

BOOL RestoreDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue)
{
    if (!IsWindow(hDlg) || !IsNamed(pszKey, pszValue))
        return FALSE;
    RegistryPlacement storage(pszKey, pszValue);
    return RestorePlacement(hDlg, storage, PlainDialogRoute(hDlg));
}

BOOL SaveDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue)
{
    if (!IsWindow(hDlg) || !IsNamed(pszKey, pszValue))
        return FALSE;
    RegistryPlacement storage(pszKey, pszValue);
    return SavePlacement(hDlg, storage, PlainDialogRoute(hDlg));
}
