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

struct CountedImport {
    std::string name;
    volatile LONG count;
    void* original;
};

// The stubs read these by absolute address, so neither may move once made.
std::vector<CountedImport>* s_pImports = NULL;
volatile LONG s_nPaused = 0;
bool s_bInstalled = false;

bool IsPureHelper(const char* pszName)
{
    for (const char* pszHelper : kPureHelpers) {
        if (strcmp(pszName, pszHelper) == 0)
            return true;
    }
    return false;
}

void Put32(unsigned char*& p, const volatile void* address)
{
    const DWORD value = static_cast<DWORD>(reinterpret_cast<UINT_PTR>(address));
    memcpy(p, &value, 4);
    p += 4;
}

// cmp dword [paused], 0 / jne +6 / inc dword [count] / jmp [original]:
// no register and no stack slot is touched, so any calling convention passes.
enum { STUB_BYTES = 24 };
void WriteStub(unsigned char* p, CountedImport& import)
{
    *p++ = 0x83; *p++ = 0x3D; Put32(p, &s_nPaused); *p++ = 0x00;
    *p++ = 0x75; *p++ = 0x06;
    *p++ = 0xFF; *p++ = 0x05; Put32(p, &import.count);
    *p++ = 0xFF; *p++ = 0x25; Put32(p, &import.original);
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
    if (s_bInstalled)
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

    s_pImports = new std::vector<CountedImport>(nSlots);
    auto* stubs = static_cast<unsigned char*>(
        VirtualAlloc(NULL, nSlots * STUB_BYTES, MEM_COMMIT | MEM_RESERVE, PAGE_EXECUTE_READWRITE));
    if (!stubs)
        return false;
    for (int i = 0; i < nSlots; ++i) {
        CountedImport& import = (*s_pImports)[i];
        import.count = 0;
        import.original = reinterpret_cast<void*>(slots[i].u1.Function);
        if (IMAGE_SNAP_BY_ORDINAL(names[i].u1.Ordinal))
            continue;
        const auto* byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names[i].u1.AddressOfData);
        import.name = reinterpret_cast<const char*>(byName->Name);
        if (IsPureHelper(import.name.c_str()))
            continue;
        unsigned char* stub = stubs + i * STUB_BYTES;
        WriteStub(stub, import);
        DWORD oldProtect;
        VirtualProtect(&slots[i], sizeof(slots[i]), PAGE_READWRITE, &oldProtect);
        slots[i].u1.Function = reinterpret_cast<UINT_PTR>(stub);
        VirtualProtect(&slots[i], sizeof(slots[i]), oldProtect, &oldProtect);
    }
    FlushInstructionCache(GetCurrentProcess(), stubs, nSlots * STUB_BYTES);
    s_bInstalled = true;
    return true;
}

long Total()
{
    long n = 0;
    if (s_pImports) {
        for (const CountedImport& import : *s_pImports)
            n += import.count;
    }
    return n;
}

std::map<std::string, long> ByName()
{
    std::map<std::string, long> counts;
    if (s_pImports) {
        for (const CountedImport& import : *s_pImports) {
            if (import.count)
                counts[import.name] += import.count;
        }
    }
    return counts;
}

void Pause()
{
    InterlockedIncrement(&s_nPaused);
}

void Resume()
{
    InterlockedDecrement(&s_nPaused);
}

}  // namespace WindowCallCounter
