// The readable text colour over plain COLORREFs, against the contrast
// ratios the WCAG formula gives for well-known pairs.
#include <gtest/gtest.h>

#include <windows.h>

#include "engine/text_contrast.h"

namespace {

// A ratio is (L1 + 0.05) / (L2 + 0.05) with the lighter colour's luminance on top, so white and
// black give 1.05 / 0.05 = 21, and a colour on itself gives 1.
TEST(ContrastRatio, GivesTheKnownRatios)
{
    const struct { COLORREF a; COLORREF b; double ratio; } cases[] = {
        { RGB(0, 0, 0), RGB(255, 255, 255), 21.0 },
        { RGB(255, 255, 255), RGB(0, 0, 0), 21.0 },     // either order
        { RGB(12, 34, 56), RGB(12, 34, 56), 1.0 },
        { RGB(118, 118, 118), RGB(255, 255, 255), 4.54 },   // the lightest grey that reads on white
        { RGB(119, 119, 119), RGB(255, 255, 255), 4.48 },
        { RGB(255, 0, 0), RGB(255, 255, 255), 4.00 },
        { RGB(0, 0, 255), RGB(255, 255, 255), 8.59 },
        { RGB(0, 0, 0), RGB(128, 0, 0), 1.92 },         // the demo's dark red
        { RGB(255, 255, 255), RGB(128, 0, 0), 10.95 },
    };
    // The table holds ratios rounded to two decimals, hence the 0.01; greys 118 and 119 differ by
    // 0.06, so they stay distinguishable. In a failure message the hex COLORREF reads blue, green,
    // red: dark red prints as 80.
    for (const auto& c : cases)
        EXPECT_NEAR(c.ratio, ContrastRatio(c.a, c.b), 0.01)
            << std::hex << c.a << " on " << c.b;
    EXPECT_DOUBLE_EQ(0.0, RelativeLuminance(RGB(0, 0, 0)));
    EXPECT_DOUBLE_EQ(1.0, RelativeLuminance(RGB(255, 255, 255)));
    // The high byte (a palette index flag) does not count.
    EXPECT_DOUBLE_EQ(RelativeLuminance(RGB(10, 200, 30)), RelativeLuminance(0x0F000000 | RGB(10, 200, 30)));
}

TEST(ReadableTextColour, KeepsTheSystemsColourWhereItReadsElseBlackOrWhite)
{
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // Greys 118 and 119 on white pin the threshold between 4.48 and 4.54. On grey 100 black
    // reaches only about 3.5 and white 5.9; on steel black's 4.67 is enough, so it is kept.
    const struct { const char* pszName; COLORREF text; COLORREF back; COLORREF expected; } cases[] = {
        { "black on the button face", black, RGB(240, 240, 240), black },
        { "black on dark red", black, RGB(128, 0, 0), white },
        { "black on navy", black, RGB(0, 0, 96), white },
        { "black on black", black, black, white },
        { "black on steel, just readable", black, RGB(110, 120, 130), black },
        { "black on a grey where white reads better", black, RGB(100, 100, 100), white },
        { "white on cream", white, RGB(255, 250, 205), black },
        { "white on dark red", white, RGB(128, 0, 0), white },
        { "blue on white", RGB(0, 0, 255), white, RGB(0, 0, 255) },
        { "red on white, 4:1", RGB(255, 0, 0), white, black },
        { "grey on white, 4.54:1", RGB(118, 118, 118), white, RGB(118, 118, 118) },
        { "grey on white, 4.48:1", RGB(119, 119, 119), white, black },
        { "grey on itself at the crossing", RGB(118, 118, 118), RGB(118, 118, 118), black },
        { "yellow on white", RGB(255, 255, 0), white, black },
    };
    for (const auto& c : cases) {
        const COLORREF chosen = ReadableTextColour(c.text, c.back);
        EXPECT_EQ(c.expected, chosen) << c.pszName;
        // Checked apart from the expected colour, so a wrong entry in the table can't pass with an
        // unreadable pair.
        EXPECT_GE(ContrastRatio(chosen, c.back), kReadableContrast) << c.pszName;
    }
}

// Whatever the background, the choice reads on it: every grey, and a walk
// through the colour cube.
TEST(ReadableTextColour, AlwaysReachesTheReadableContrast)
{
    // Text equal to its background has ratio 1 and is never kept, which forces the choice of black
    // or white. The hardest background has luminance near 0.179, where both give about 4.58.
    for (int v = 0; v < 256; ++v) {
        const COLORREF grey = RGB(v, v, v);
        EXPECT_GE(ContrastRatio(ReadableTextColour(grey, grey), grey), kReadableContrast) << v;
    }
    // 17 divides 255, so each channel takes 16 values including both ends: 4096 colours, with the
    // cube's corners among them.
    for (int r = 0; r < 256; r += 17)
        for (int g = 0; g < 256; g += 17)
            for (int b = 0; b < 256; b += 17) {
                const COLORREF back = RGB(r, g, b);
                EXPECT_GE(ContrastRatio(ReadableTextColour(back, back), back), kReadableContrast)
                    << r << ", " << g << ", " << b;
            }
}

}  // namespace
