// Dialog units and DPI arithmetic over plain values, against the numbers the
// dialog manager and kernel32's MulDiv give under wine.
#include <gtest/gtest.h>

#include <windows.h>

#include <climits>

#include "engine/dialog_units.h"

namespace {

TEST(MulDivRounded, AgreesWithTheSystemsMulDiv)
{
    const int values[] = { 0, 1, -1, 2, -2, 3, 5, -5, 7, 162, -162, 403, 1001, -1001, 65535 };
    const int ratios[][2] = { { 7, 4 }, { 13, 8 }, { 10, 7 }, { 3, 2 }, { 144, 96 }, { 96, 144 },
                              { 1, 3 }, { 2, 3 }, { -3, 2 }, { 19, 8 }, { 24, 13 } };
    for (int value : values)
        for (const auto& ratio : ratios)
            EXPECT_EQ(MulDiv(value, ratio[0], ratio[1]), MulDivRounded(value, ratio[0], ratio[1]))
                << value << " * " << ratio[0] << " / " << ratio[1];
}

TEST(MulDivRounded, SaturatesAndKeepsTheValueForNoDenominator)
{
    EXPECT_EQ(INT_MAX, MulDivRounded(INT_MAX, 2, 1));
    EXPECT_EQ(INT_MIN, MulDivRounded(INT_MIN, 2, 1));
    EXPECT_EQ(INT_MAX, MulDivRounded(INT_MIN, -1, 1));
    EXPECT_EQ(17, MulDivRounded(17, 5, 0));
    EXPECT_EQ(17, MulDivRounded(17, 5, -3));
}

// A 200 x 100 template in MS Shell Dlg 8 measured under wine: the client
// sizes at 96, 120, 144 and 192 dpi, and the base units that give them.
TEST(DialogRectToPixels, GivesTheClientSizesMeasuredAtEachDpi)
{
    const struct { DialogBaseUnits base; LONG cx; LONG cy; } cases[] = {
        { { 7, 13 }, 350, 163 }, { { 8, 15 }, 400, 188 },
        { { 10, 19 }, 500, 238 }, { { 13, 24 }, 650, 300 },
    };
    const DialogUnitRect units = { 0, 0, 200, 100 };
    for (const auto& c : cases) {
        const RECT rc = DialogRectToPixels(units, c.base);
        EXPECT_EQ(c.cx, rc.right) << c.base.cx;
        EXPECT_EQ(c.cy, rc.bottom) << c.base.cy;
    }
}

// Position and size are rounded each on its own, as the dialog manager
// does: the right edge is not the rounded sum.
TEST(DialogRectToPixels, RoundsPositionAndSizeSeparately)
{
    const DialogUnitRect units = { 1, 1, 1, 1 };
    const DialogBaseUnits base = { 6, 12 };     // 1.5 px per unit either way
    const RECT rc = DialogRectToPixels(units, base);
    EXPECT_EQ(2, rc.left);
    EXPECT_EQ(4, rc.right);     // 2 + 2, where 2 units would give 3
    EXPECT_EQ(2, rc.top);
    EXPECT_EQ(4, rc.bottom);
}

TEST(DialogUnitsOfPixels, InvertsEveryPlacementOfWholeUnits)
{
    for (int base = 4; base <= 26; ++base) {
        for (int perBase : { 4, 8 }) {
            if (base < perBase)
                continue;
            for (int units = -50; units <= 400; ++units) {
                int found = INT_MIN;
                ASSERT_TRUE(DialogUnitsOfPixels(MulDivRounded(units, base, perBase), base,
                                                perBase, &found))
                    << units << " at " << base << "/" << perBase;
                EXPECT_EQ(units, found);
            }
        }
    }
}

TEST(DialogUnitsOfPixels, RefusesPixelsThatNoOrSeveralUnitsGive)
{
    int units = 12345;
    EXPECT_FALSE(DialogUnitsOfPixels(1, 13, 4, &units));   // 0 -> 0, 1 -> 3
    EXPECT_FALSE(DialogUnitsOfPixels(5, 2, 4, &units));    // 9 and 10 both give 5
    EXPECT_FALSE(DialogUnitsOfPixels(5, 0, 4, &units));
    EXPECT_FALSE(DialogUnitsOfPixels(5, 7, 0, &units));
    EXPECT_FALSE(DialogUnitsOfPixels(INT_MAX, 7, 4, &units));
    EXPECT_EQ(12345, units);
}

TEST(PixelRectToDialogUnits, RoundTripsAndRefusesMovedRectangles)
{
    const DialogBaseUnits base = { 7, 13 };
    const DialogUnitRect units = { 56, 24, 130, 80 };
    DialogUnitRect back = {};
    ASSERT_TRUE(PixelRectToDialogUnits(DialogRectToPixels(units, base), base, &back));
    EXPECT_EQ(units.x, back.x);
    EXPECT_EQ(units.y, back.y);
    EXPECT_EQ(units.cx, back.cx);
    EXPECT_EQ(units.cy, back.cy);

    const RECT moved = { 1, 0, 100, 20 };       // x = 1 px: no whole unit
    EXPECT_FALSE(PixelRectToDialogUnits(moved, base, &back));
    const RECT inverted = { 50, 50, 10, 10 };
    EXPECT_FALSE(PixelRectToDialogUnits(inverted, base, &back));
    const RECT huge = { INT_MIN, 0, INT_MAX, 10 };
    EXPECT_FALSE(PixelRectToDialogUnits(huge, base, &back));
}

TEST(BaseUnitsOfFont, HalvesTheRoundedAverageAndNeverGivesZero)
{
    EXPECT_EQ(7, BaseUnitsOfFont(338, 13).cx);     // 338 / 26 = 13, (13 + 1) / 2
    EXPECT_EQ(13, BaseUnitsOfFont(338, 13).cy);
    EXPECT_EQ(6, BaseUnitsOfFont(311, 13).cx);     // 11 -> 6
    EXPECT_EQ(1, BaseUnitsOfFont(0, 0).cx);
    EXPECT_EQ(1, BaseUnitsOfFont(-500, -3).cy);
}

// The size is always converted from the pixels the user gave: a chain of
// base units ends on the same pixels as a single conversion, for any chain.
TEST(DialogSizeToPixels, ConvertsFromTheSameOriginWithoutDrift)
{
    const DialogSize user = { { 403, 190 }, { 7, 13 } };
    const DialogBaseUnits chain[] = { { 8, 15 }, { 13, 24 }, { 7, 13 }, { 10, 19 }, { 7, 13 } };
    for (int round = 0; round < 10; ++round) {
        for (const DialogBaseUnits& base : chain) {
            const SIZE px = DialogSizeToPixels(user, base);
            EXPECT_EQ(MulDiv(403, base.cx, 7), px.cx);
            EXPECT_EQ(MulDiv(190, base.cy, 13), px.cy);
        }
    }
    const SIZE back = DialogSizeToPixels(user, user.base);
    EXPECT_EQ(403, back.cx);
    EXPECT_EQ(190, back.cy);
}

TEST(SoundDpi, KeepsNoDpiAndClampsTheRest)
{
    const UINT cases[][2] = { { 0, 0 }, { 1, 48 }, { 47, 48 }, { 48, 48 }, { 96, 96 },
                              { 144, 144 }, { 480, 480 }, { 481, 480 }, { 100000, 480 },
                              { 0xFFFFFFFFu, 480 } };
    for (const auto& c : cases)
        EXPECT_EQ(c[1], SoundDpi(c[0])) << c[0];
}

TEST(DpiOfMessage, TakesTheHorizontalDpi)
{
    EXPECT_EQ(144u, DpiOfMessage(MAKEWPARAM(144, 144)));
    EXPECT_EQ(120u, DpiOfMessage(MAKEWPARAM(120, 192)));
    EXPECT_EQ(0u, DpiOfMessage(MAKEWPARAM(0, 144)));
    EXPECT_EQ(480u, DpiOfMessage(MAKEWPARAM(0xFFFF, 0xFFFF)));
}

TEST(FontHeightForDpi, MatchesPointsAndBack)
{
    const int cases[][3] = { { 8, 96, -11 }, { 8, 120, -13 }, { 8, 144, -16 }, { 8, 192, -21 },
                             { 9, 96, -12 }, { 9, 144, -18 }, { 10, 480, -67 } };
    for (const auto& c : cases) {
        const UINT dpi = static_cast<UINT>(c[1]);
        EXPECT_EQ(c[2], FontHeightForDpi(c[0], dpi)) << c[0] << " pt at " << c[1];
        EXPECT_EQ(c[0], PointsOfFontHeight(c[2], dpi));
        EXPECT_EQ(c[0], PointsOfFontHeight(-c[2], dpi));
    }
    EXPECT_EQ(0, PointsOfFontHeight(-11, 48));      // 16 and 17 points both give 11 px
    EXPECT_EQ(0, PointsOfFontHeight(-11, 0));
}

// Heights and points at the ends of the int range: a height of INT_MIN,
// or one that saturates to it, is not negated into an overflow.
TEST(FontHeightForDpi, IsDefinedForEveryInt)
{
    const struct { int nPoints; UINT dpi; int nHeight; } heights[] = {
        { INT_MAX, 96, -INT_MAX },      // saturated to INT_MAX pixels, negated
        { INT_MIN, 96, INT_MAX },       // saturated to INT_MIN pixels: no int is its negation
        { INT_MIN, 72, INT_MAX },
        { INT_MIN, 1, 29826162 },       // -2^31 / 72, rounded, negated
        { -8, 96, 11 },
        { 0, 480, 0 },
        { 8, 0, 0 },
        { 8, 0x80000000u, 0 },          // a DPI beyond the int range
    };
    for (const auto& c : heights)
        EXPECT_EQ(c.nHeight, FontHeightForDpi(c.nPoints, c.dpi)) << c.nPoints << " pt at " << c.dpi;

    const struct { int nHeight; UINT dpi; int nPoints; } points[] = {
        { INT_MIN, 96, 0 },             // 2^31 pixels is no int
        { INT_MIN, 72, 0 },
        { INT_MIN + 1, 72, INT_MAX },   // 2^31 - 1 pixels at one pixel a point
        { INT_MAX, 72, INT_MAX },
        { INT_MIN + 1, 0x80000000u, 0 },
        { -11, 96, 8 },
    };
    for (const auto& c : points)
        EXPECT_EQ(c.nPoints, PointsOfFontHeight(c.nHeight, c.dpi)) << c.nHeight << " px at " << c.dpi;
}

TEST(ScaledForDpi, ScalesEachEdgeAndLeavesNoDpiAlone)
{
    const RECT rc = { 10, 21, 111, 45 };
    const RECT at144 = ScaledForDpi(rc, 96, 144);
    EXPECT_EQ(15, at144.left);
    EXPECT_EQ(32, at144.top);       // 31.5 rounds up
    EXPECT_EQ(167, at144.right);    // 166.5
    EXPECT_EQ(68, at144.bottom);    // 67.5
    const RECT same = ScaledForDpi(rc, 0, 144);
    EXPECT_EQ(rc.right, same.right);
    EXPECT_EQ(rc.bottom, ScaledForDpi(rc, 96, 0).bottom);
}

TEST(WindowSizeForClient, AddsTheFrameAndSaturates)
{
    const RECT frame = { -8, -31, 8, 8 };
    const SIZE client = { 350, 163 };
    EXPECT_EQ(366, WindowSizeForClient(client, frame).cx);
    EXPECT_EQ(202, WindowSizeForClient(client, frame).cy);
    const SIZE huge = { INT_MAX, INT_MAX };
    EXPECT_EQ(INT_MAX, WindowSizeForClient(huge, frame).cx);
}

}  // namespace
