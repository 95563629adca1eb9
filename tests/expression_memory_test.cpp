// What a rule's parse holds in memory, measured as the peak of the program's
// live heap bytes (every operator new of this program is counted): one term
// at a time, however many terms the rule has.
#include <gtest/gtest.h>

#include <string>

#include "engine/rate_layout.h"
#include "kit/rate_values.h"
#include "runner/counting_heap.h"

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
    const size_t nBefore = counting_heap::Now().liveBytes;
    counting_heap::ResetPeak();
    const BOOL result = engine.ParseExpression(c.text.c_str(), NULL, &rates);
    const size_t nPeak = counting_heap::PeakBytes() - nBefore;

    EXPECT_TRUE(result);
    EXPECT_EQ(c.rates, AsArray(rates));
    EXPECT_EQ(nBefore, counting_heap::Now().liveBytes);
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
