// Counts what the program allocates. The global operator new and delete of
// this file replace the runtime's in every test program (the runner library
// comes first in the link), keep the counts and can be told to fail.
#ifndef TENSILO_TESTS_RUNNER_COUNTING_HEAP_H
#define TENSILO_TESTS_RUNNER_COUNTING_HEAP_H

#include <stddef.h>

namespace counting_heap {

struct Counts {
    long allocations;
    long frees;
    size_t liveBytes;
};

Counts Now();

// The most live bytes since the last ResetPeak.
size_t PeakBytes();
void ResetPeak();

// While on, every allocation fails (operator new throws, the nothrow forms
// return null).
void FailAllocations(bool bFail);

}  // namespace counting_heap

#endif
