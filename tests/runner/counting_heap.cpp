/*
 * Routes the global new and delete forms defined here through CountedAlloc and CountedFree, which
 * share one set of counters. The requested size travels in a header before each block, so a free
 * subtracts exactly what its allocation added. Blocks come from malloc because using new here
 * would recurse.
 */
#include "runner/counting_heap.h"

#include <new>
#include <stdlib.h>
#include <string.h>

namespace {

counting_heap::Counts g_counts = {};
size_t g_nPeakBytes = 0;
bool g_bFail = false;
// Each block starts with its size; 16 bytes keep the caller's part aligned.
const size_t kHeader = 16;

void* CountedAlloc(size_t n)
{
    // Counted before any failure, so refused requests raise allocations but never liveBytes or
    // frees.
    ++g_counts.allocations;
    if (g_bFail)
        return NULL;
    // A request for 100 bytes takes 116 from malloc but adds only 100 to liveBytes.
    unsigned char* p = static_cast<unsigned char*>(malloc(kHeader + n));
    if (!p)
        return NULL;
    memcpy(p, &n, sizeof n);
    g_counts.liveBytes += n;
    if (g_counts.liveBytes > g_nPeakBytes)
        g_nPeakBytes = g_counts.liveBytes;
    return p + kHeader;
}

void* CountedAllocOrThrow(size_t n)
{
    if (void* p = CountedAlloc(n))
        return p;
    throw std::bad_alloc();
}

void CountedFree(void* pBlock)
{
    if (!pBlock)
        return;
    ++g_counts.frees;
    unsigned char* p = static_cast<unsigned char*>(pBlock) - kHeader;
    size_t n;
    memcpy(&n, p, sizeof n);
    g_counts.liveBytes -= n;
    free(p);
}

}  // namespace

namespace counting_heap {

Counts Now() { return g_counts; }
size_t PeakBytes() { return g_nPeakBytes; }
// Restarts from the current live bytes, not zero, since blocks still held belong to the next peak.
void ResetPeak() { g_nPeakBytes = g_counts.liveBytes; }
void FailAllocations(bool bFail) { g_bFail = bFail; }

}  // namespace counting_heap

void* operator new(size_t n) { return CountedAllocOrThrow(n); }
void* operator new[](size_t n) { return CountedAllocOrThrow(n); }
void* operator new(size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
// The size argument goes unused; the header already holds it.
void operator delete(void* p, size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, size_t) noexcept { CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
