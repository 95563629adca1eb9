// How much memory a process has touched at most, as the window system
// counts it (wine reads it from the host's own process accounting).
#ifndef TENSILO_TESTS_KIT_PROCESS_MEMORY_H
#define TENSILO_TESTS_KIT_PROCESS_MEMORY_H

#include <windows.h>

// The process's peak working set in bytes; 0 when it can't be read.
SIZE_T PeakWorkingSetBytes(HANDLE hProcess);

#endif
