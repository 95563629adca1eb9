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

#endif
