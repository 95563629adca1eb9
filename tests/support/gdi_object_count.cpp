#include "support/gdi_object_count.h"

#include <windows.h>

namespace {

// Layout of the 32-bit shared handle table: the PEB points to it, it has a
// fixed number of 24-byte entries, and a live entry has a non-zero type byte.
const size_t kPebGdiTableOffset = 0x94;
const int kTableEntries = 65536;
const size_t kEntryBytes = 24;
const size_t kEntryTypeOffset = 14;

const BYTE* GdiHandleTable()
{
    // The thread block's PEB pointer, read straight from fs: NtCurrentTeb's
    // inline form trips -Warray-bounds.
    const BYTE* pPeb = NULL;
    __asm__("movl %%fs:0x30, %0" : "=r"(pPeb));
    return pPeb ? *reinterpret_cast<const BYTE* const*>(pPeb + kPebGdiTableOffset) : NULL;
}

}  // namespace

int CountGdiObjects()
{
    const DWORD nReported = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    if (nReported != 0)
        return static_cast<int>(nReported);
    const BYTE* pTable = GdiHandleTable();
    if (!pTable)
        return -1;
    int nLive = 0;
    for (int i = 0; i < kTableEntries; ++i)
        nLive += pTable[i * kEntryBytes + kEntryTypeOffset] != 0;
    return nLive;
}
