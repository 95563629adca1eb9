// What a rule's parse holds in memory, measured as the peak of the program's
// live heap bytes (every operator new of this program is counted): one term
// at a time, however many terms the rule has.
#include <gtest/gtest.h>

#include <new>
#include <stdlib.h>
#include <string.h>
#include <string>

#include "engine/rate_layout.h"
#include "support/rate_values.h"

// ---- Counting live bytes -------------------------------------------------
namespace {
size_t g_nLiveBytes = 0;
size_t g_nPeakBytes = 0;
const size_t kHeader = 16;      // keeps the caller's block 8-aligned

void* CountedAlloc(size_t n)
{
    BYTE* p = static_cast<BYTE*>(malloc(kHeader + n));
    if (!p)
        return NULL;
    memcpy(p, &n, sizeof n);
    g_nLiveBytes += n;
    if (g_nLiveBytes > g_nPeakBytes)
        g_nPeakBytes = g_nLiveBytes;
    return p + kHeader;
}

void CountedFree(void* pBlock)
{
    if (!pBlock)
        return;
    BYTE* p = static_cast<BYTE*>(pBlock) - kHeader;
    size_t n;
    memcpy(&n, p, sizeof n);
    g_nLiveBytes -= n;
    free(p);
}
}  // namespace

void* operator new(size_t n)
{
    if (void* p = CountedAlloc(n))
        return p;
    throw std::bad_alloc();
}
void* operator new[](size_t n)
{
    if (void* p = CountedAlloc(n))
        return p;
    throw std::bad_alloc();
}
void* operator new(size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void* operator new[](size_t n, const std::nothrow_t&) noexcept { return CountedAlloc(n); }
void operator delete(void* p) noexcept { CountedFree(p); }
void operator delete[](void* p) noexcept { CountedFree(p); }
void operator delete(void* p, size_t) noexcept { CountedFree(p); }
void operator delete[](void* p, size_t) noexcept { CountedFree(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { CountedFree(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { CountedFree(p); }

namespace {

std::string Repeated(const std::string& piece, size_t n)
{
    std::string text;
    text.reserve(piece.size() * n);
    for (size_t i = 0; i < n; ++i)
        text += piece;
    return text;
}

struct MemoryCase {
    const char* pszName;
    std::string text;
    size_t longestTerm;     // in characters, spaces included
    Rates rates;            // from four 7.0
};

void PrintTo(const MemoryCase& c, std::ostream* os) { *os << c.pszName; }

class ExpressionMemoryTest : public testing::TestWithParam<MemoryCase> {};

// The rules hold no scaling term, so they need no window and show no box.
TEST_P(ExpressionMemoryTest, PeakIsBoundedByTheLongestTerm)
{
    const MemoryCase& c = GetParam();
    CRateLayout engine;
    RateSet rates = { 7.0, 7.0, 7.0, 7.0 };
    const size_t nBefore = g_nLiveBytes;
    g_nPeakBytes = g_nLiveBytes;
    const BOOL result = engine.ParseExpression(c.text.c_str(), NULL, &rates);
    const size_t nPeak = g_nPeakBytes - nBefore;

    EXPECT_TRUE(result);
    EXPECT_EQ(c.rates, AsArray(rates));
    EXPECT_EQ(nBefore, g_nLiveBytes);
    // A term is held twice at most (the term and its keyword), with the
    // string's spare capacity and a little bookkeeping.
    EXPECT_LE(nPeak, 4 * c.longestTerm + 1024)
        << nPeak << " bytes for " << c.text.size() << " characters";
}

const std::string kLongFactor = "0." + std::string(100000, '0') + "25";

INSTANTIATE_TEST_SUITE_P(Rules, ExpressionMemoryTest, testing::Values(
    MemoryCase{ "OnlySeparators", std::string(3000000, '+'), 0, { { 7, 7, 7, 7 } } },
    MemoryCase{ "ShortTerms", Repeated("0.5x + ", 400000) + "sy", 5, { { 0.5, 0.5, 0, 1 } } },
    MemoryCase{ "OneLongTermAmongShortOnes",
                Repeated("Y+", 200000) + kLongFactor + "X+" + Repeated("SY+", 200000) + "Y",
                kLongFactor.size() + 1, { { 0.0, 0.0, 1, 1 } } }));

}  // namespace
