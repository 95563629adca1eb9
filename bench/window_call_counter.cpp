#include "bench/window_call_counter.h"

#include <windows.h>
#include <string.h>

#include <vector>

namespace {

// Rectangle arithmetic in user32 that never reaches the window manager.
const char* const kPureHelpers[] = {
    "SetRect", "SetRectEmpty", "CopyRect", "IntersectRect", "UnionRect", "SubtractRect",
    "IsRectEmpty", "EqualRect", "InflateRect", "OffsetRect", "PtInRect",
    // The meter's subclass hands every message on with this: not the strategy's call.
    "CallWindowProcA",
};

// What a stub reads and writes lives in the block that holds the stubs: a
// 64-bit stub addresses memory relative to its own instruction pointer, with
// 32-bit displacements that could not reach the program's data from a block
// placed anywhere; a 32-bit stub uses absolute addresses.
struct ImportSlot {
    void* original;
    volatile LONG count;
};

enum { STUB_BYTES = 24, HEADER_BYTES = 16 };

// The pause flag, then one slot per import, then one stub per import.
unsigned char* s_pBlock = NULL;
int s_nSlots = 0;
std::vector<std::string>* s_pNames = NULL;
volatile LONG s_nPausedBeforeInstall = 0;

volatile LONG* PausedFlag()
{
    return s_pBlock ? reinterpret_cast<volatile LONG*>(s_pBlock) : &s_nPausedBeforeInstall;
}

ImportSlot* SlotAt(int i)
{
    return reinterpret_cast<ImportSlot*>(s_pBlock + HEADER_BYTES) + i;
}

unsigned char* StubAt(int i)
{
    return s_pBlock + HEADER_BYTES + s_nSlots * sizeof(ImportSlot) + i * STUB_BYTES;
}

bool IsPureHelper(const char* pszName)
{
    for (const char* pszHelper : kPureHelpers) {
        if (strcmp(pszName, pszHelper) == 0)
            return true;
    }
    return false;
}

// The memory operand of an instruction whose remaining nAfter bytes follow
// it: relative to the next instruction on 64-bit, absolute on 32-bit.
void PutAddress(unsigned char*& p, const volatile void* target, int nAfter)
{
#ifdef _WIN64
    const LONG_PTR next = reinterpret_cast<LONG_PTR>(p) + 4 + nAfter;
    const INT32 value = static_cast<INT32>(reinterpret_cast<LONG_PTR>(target) - next);
#else
    const DWORD value = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(target));
    (void)nAfter;
#endif
    memcpy(p, &value, 4);
    p += 4;
}

// cmp dword [paused], 0 / jne +6 / inc dword [count] / jmp [original]:
// no register and no stack slot is touched, so any calling convention passes.
void WriteStub(unsigned char* p, ImportSlot& slot)
{
    *p++ = 0x83; *p++ = 0x3D; PutAddress(p, PausedFlag(), 1); *p++ = 0x00;
    *p++ = 0x75; *p++ = 0x06;
    *p++ = 0xFF; *p++ = 0x05; PutAddress(p, &slot.count, 0);
    *p++ = 0xFF; *p++ = 0x25; PutAddress(p, &slot.original, 0);
}

IMAGE_IMPORT_DESCRIPTOR* User32Imports(unsigned char* base)
{
    const IMAGE_DOS_HEADER* dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    const IMAGE_NT_HEADERS* nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!dir.VirtualAddress)
        return NULL;
    for (auto* d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + dir.VirtualAddress); d->Name; ++d) {
        if (lstrcmpiA(reinterpret_cast<const char*>(base + d->Name), "user32.dll") == 0)
            return d;
    }
    return NULL;
}

}  // namespace

namespace WindowCallCounter {

bool Install()
{
    if (s_pBlock)
        return true;
    unsigned char* base = reinterpret_cast<unsigned char*>(GetModuleHandleA(NULL));
    IMAGE_IMPORT_DESCRIPTOR* d = User32Imports(base);
    if (!d || !d->OriginalFirstThunk)
        return false;
    auto* names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
    auto* slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
    int nSlots = 0;
    while (names[nSlots].u1.AddressOfData)
        ++nSlots;

    const SIZE_T nBytes = HEADER_BYTES + nSlots * (sizeof(ImportSlot) + STUB_BYTES);
    s_pBlock = static_cast<unsigned char*>(
        VirtualAlloc(NULL, nBytes, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
    if (!s_pBlock)
        return false;
    s_nSlots = nSlots;
    *PausedFlag() = s_nPausedBeforeInstall;
    s_pNames = new std::vector<std::string>(nSlots);
    for (int i = 0; i < nSlots; ++i) {
        ImportSlot& slot = *SlotAt(i);
        slot.count = 0;
        slot.original = reinterpret_cast<void*>(slots[i].u1.Function);
        if (IMAGE_SNAP_BY_ORDINAL(names[i].u1.Ordinal))
            continue;
        const auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names[i].u1.AddressOfData);
        (*s_pNames)[i] = reinterpret_cast<const char*>(byName->Name);
        if (IsPureHelper((*s_pNames)[i].c_str()))
            continue;
        unsigned char* stub = StubAt(i);
        WriteStub(stub, slot);
        DWORD oldProtect;
        VirtualProtect(&slots[i], sizeof(slots[i]), PAGE_READWRITE, &oldProtect);
        slots[i].u1.Function = reinterpret_cast<UINT_PTR>(stub);
        VirtualProtect(&slots[i], sizeof(slots[i]), oldProtect, &oldProtect);
    }
    FlushInstructionCache(GetCurrentProcess(), s_pBlock, nBytes);
    return true;
}

long Total()
{
    long n = 0;
    for (int i = 0; s_pBlock && i < s_nSlots; ++i)
        n += SlotAt(i)->count;
    return n;
}

std::map<std::string, long> ByName()
{
    std::map<std::string, long> counts;
    for (int i = 0; s_pBlock && i < s_nSlots; ++i) {
        if (SlotAt(i)->count)
            counts[(*s_pNames)[i]] += SlotAt(i)->count;
    }
    return counts;
}

void Pause()
{
    InterlockedIncrement(PausedFlag());
}

void Resume()
{
    InterlockedDecrement(PausedFlag());
}

}  // namespace WindowCallCounter
