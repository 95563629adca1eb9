#include "kit/process_memory.h"

#include <psapi.h>

namespace {

typedef BOOL(WINAPI* MemoryInfoFunction)(HANDLE, PPROCESS_MEMORY_COUNTERS, DWORD);

// Looked up by name: kernel32 has it under this name on every system the
// tests run on, and the test programs then need no extra import library.
MemoryInfoFunction MemoryInfo()
{
    static const MemoryInfoFunction pfn = reinterpret_cast<MemoryInfoFunction>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"),
                                               "K32GetProcessMemoryInfo")));
    return pfn;
}

}  // namespace

SIZE_T PeakWorkingSetBytes(HANDLE hProcess)
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    const MemoryInfoFunction pfn = MemoryInfo();
    if (!pfn || !pfn(hProcess, &counters, sizeof counters))
        return 0;
    return counters.PeakWorkingSetSize;
}
