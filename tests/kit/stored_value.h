// Reads a profile value back as the registry holds it, of any type, for
// tests that check what a program stored.
#ifndef TENSILO_TESTS_KIT_STORED_VALUE_H
#define TENSILO_TESTS_KIT_STORED_VALUE_H

#include <windows.h>

#include <string>
#include <vector>

struct StoredValue {
    DWORD type;
    std::vector<BYTE> data;
};

// Hostile profiles hold values of megabytes; no test needs to see one whole.
const DWORD kMaxStoredValueBytes = 4096;

// The value pszEntry of HKEY_CURRENT_USER\keyPath; false when the key or the
// value is missing or the value is larger than kMaxStoredValueBytes.
bool ReadStoredValue(const std::wstring& keyPath, const wchar_t* pszEntry, StoredValue* pValue);

#endif
