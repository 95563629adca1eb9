#include "kit/gdi_object_count.h"

#include <windows.h>

namespace {

// Layout of the shared handle table: the PEB points to it, it has a fixed
// number of 24-byte entries, and a live entry has a non-zero type byte. The
// entries are the same in 32- and 64-bit processes (wine shares the table
// between them); only the PEB's place and the pointer's offset in it differ.
#ifdef _WIN64
const size_t kPebGdiTableOffset = 0xF8;
#else
const size_t kPebGdiTableOffset = 0x94;
#endif
const int kTableEntries = 65536;
const size_t kEntryBytes = 24;
const size_t kEntryTypeOffset = 14;

const BYTE* GdiHandleTable()
{
    // The thread block's PEB pointer, read straight from the segment that
    // holds the thread block: NtCurrentTeb's inline form trips -Warray-bounds.
    const BYTE* pPeb = NULL;
#ifdef _WIN64
    __asm__("movq %%gs:0x60, %0" : "=r"(pPeb));
#else
    __asm__("movl %%fs:0x30, %0" : "=r"(pPeb));
#endif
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
