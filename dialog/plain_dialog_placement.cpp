#include "dialog/plain_dialog_placement.h"

#include "dialog/placement_fit.h"
#include "dialog/placement_record.h"

namespace {

// Type and size are asked first, without a buffer: a read into a small
// buffer would still have the registry hand over the whole of a larger value.
bool ReadRecord(LPCWSTR pszKey, LPCWSTR pszValue, BYTE (&record)[PLACEMENT_RECORD_BYTES])
{
    HKEY hKey = NULL;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, pszKey, 0, KEY_QUERY_VALUE, &hKey) != ERROR_SUCCESS)
        return false;
    DWORD type = 0, size = 0;
    bool bRead = RegQueryValueExW(hKey, pszValue, NULL, &type, NULL, &size) == ERROR_SUCCESS
              && type == REG_BINARY && size == PLACEMENT_RECORD_BYTES;
    if (bRead) {
        size = PLACEMENT_RECORD_BYTES;
        bRead = RegQueryValueExW(hKey, pszValue, NULL, &type, record, &size) == ERROR_SUCCESS
             && type == REG_BINARY && size == PLACEMENT_RECORD_BYTES;
    }
    RegCloseKey(hKey);
    return bRead;
}

bool IsNamed(LPCWSTR pszKey, LPCWSTR pszValue)
{
    return pszKey && pszValue && pszKey[0] != L'\0';
}

}  // namespace

BOOL RestoreDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue)
{
    if (!IsWindow(hDlg) || !IsNamed(pszKey, pszValue))
        return FALSE;
    BYTE record[PLACEMENT_RECORD_BYTES];
    WINDOWPLACEMENT wp;
    if (!ReadRecord(pszKey, pszValue, record) || !DecodePlacementRecord(record, sizeof record, &wp))
        return FALSE;
    const SIZE noMinimum = { 0, 0 };
    wp = PlacementToRestore(hDlg, wp, noMinimum);
    return SetWindowPlacement(hDlg, &wp);
}

// Only a placement the window system filled in is stored.
BOOL SaveDialogPlacement(HWND hDlg, LPCWSTR pszKey, LPCWSTR pszValue)
{
    if (!IsWindow(hDlg) || !IsNamed(pszKey, pszValue))
        return FALSE;
    WINDOWPLACEMENT wp = {};
    wp.length = PLACEMENT_RECORD_BYTES;
    if (!GetWindowPlacement(hDlg, &wp))
        return FALSE;
    HKEY hKey = NULL;
    if (RegCreateKeyExW(HKEY_CURRENT_USER, pszKey, 0, NULL, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, NULL, &hKey, NULL) != ERROR_SUCCESS)
        return FALSE;
    const LONG rc = RegSetValueExW(hKey, pszValue, 0, REG_BINARY,
                                   reinterpret_cast<const BYTE*>(&wp), PLACEMENT_RECORD_BYTES);
    RegCloseKey(hKey);
    return rc == ERROR_SUCCESS;
}
