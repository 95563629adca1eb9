// Window placement records: a window's own, one made up for a test, and one
// read back from the bytes a profile holds (exactly 44 of them).
#ifndef TENSILO_TESTS_KIT_PLACEMENT_H
#define TENSILO_TESTS_KIT_PLACEMENT_H

#include <windows.h>

#include <vector>

WINDOWPLACEMENT PlacementOf(HWND hWnd);

// A record with its length set and no minimized or maximized position.
WINDOWPLACEMENT PlacementRecord(UINT showCmd, UINT flags, const RECT& rcNormal);

// True, and the record in *pwp, when the bytes are exactly one record.
bool PlacementFromBytes(const std::vector<BYTE>& bytes, WINDOWPLACEMENT* pwp);

// Stored values that are not a placement record, or just one: every
// registry type, at every size from empty to just past a record and around
// twice a record, each cut from a sound record repeated. Only REG_BINARY
// at exactly the record's size holds one.
struct StoredValueCase {
    DWORD type;
    DWORD nBytes;
};
std::vector<StoredValueCase> HostileStoredValueCases();
// The same for the DPI stored beside a record: every type at every size
// from empty to just past two integers. Only REG_DWORD of 4 bytes holds one.
std::vector<StoredValueCase> HostileDpiValueCases();
// The record repeated: enough bytes for the largest case.
std::vector<BYTE> RepeatedRecord(const WINDOWPLACEMENT& wp);

#endif
