// The bench's window-call counter on this test program's own user32 imports:
// every call is counted once and reaches user32 with its arguments and
// result intact, whatever its calling convention; a paused counter and the
// rectangle helpers count nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "bench/window_call_counter.h"

namespace {

long CountOf(const char* pszCall)
{
    const std::map<std::string, long> counts = WindowCallCounter::ByName();
    const auto it = counts.find(pszCall);
    return it == counts.end() ? 0 : it->second;
}

// Installed before any test function runs: a function that called an
// import before the patch may keep the import's old address in a register.
class WindowCallCounterTest : public testing::Test {
protected:
    static void SetUpTestSuite() { s_bInstalled = WindowCallCounter::Install(); }
    static bool s_bInstalled;
};

bool WindowCallCounterTest::s_bInstalled = false;

TEST_F(WindowCallCounterTest, CountsEachCallOnceAndPassesItOnIntact)
{
    ASSERT_TRUE(s_bInstalled);
    ASSERT_TRUE(WindowCallCounter::Install());     // once is enough
    const HWND hDesktop = GetDesktopWindow();
    const RECT rcScreen = { 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN) };

    const long nClientRects = CountOf("GetClientRect");
    for (int i = 0; i < 3; ++i) {
        RECT rc = {};
        EXPECT_TRUE(GetClientRect(hDesktop, &rc));
        EXPECT_TRUE(EqualRect(&rcScreen, &rc));
    }
    EXPECT_EQ(nClientRects + 3, CountOf("GetClientRect"));

    // A caller-cleans, variable-argument call through the same kind of stub.
    char sz[64];
    const long nPrints = CountOf("wsprintfA");
    EXPECT_EQ(11, wsprintfA(sz, "%d-%s-%d", 12345, "ab", -7));
    EXPECT_STREQ("12345-ab--7", sz);
    EXPECT_EQ(nPrints + 1, CountOf("wsprintfA"));

    long nTotal = 0;
    for (const auto& entry : WindowCallCounter::ByName())
        nTotal += entry.second;
    EXPECT_EQ(nTotal, WindowCallCounter::Total());
}

TEST_F(WindowCallCounterTest, CountsNothingWhilePausedNorForRectangleHelpers)
{
    ASSERT_TRUE(s_bInstalled);
    const HWND hDesktop = GetDesktopWindow();
    RECT rc;
    const long nTotal = WindowCallCounter::Total();
    {
        WindowCallCounter::Paused outer;
        {
            WindowCallCounter::Paused inner;
            GetClientRect(hDesktop, &rc);
        }
        GetClientRect(hDesktop, &rc);       // still paused: the pause nests
    }
    SetRect(&rc, 1, 2, 3, 4);
    OffsetRect(&rc, 1, 1);
    EXPECT_EQ(2, rc.left);
    EXPECT_EQ(nTotal, WindowCallCounter::Total());

    GetClientRect(hDesktop, &rc);
    EXPECT_EQ(nTotal + 1, WindowCallCounter::Total());
}

}  // namespace
