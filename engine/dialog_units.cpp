/*
 * Converts dialog units, font heights and rectangles to pixels and back with integer arithmetic
 * that keeps no state. Products and sums are formed in 64 bits and brought back into int range by
 * Saturated. The scaling towards pixels or another DPI goes through MulDivRounded. The way back
 * goes through InverseOfScale, which tries candidates with that same MulDivRounded, so an answer
 * is given only if it converts forward to the very same pixels.
 */
#include "engine/dialog_units.h"

#include <limits.h>
#include <stdint.h>

namespace {

int Saturated(int64_t value)
{
    return value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : static_cast<int>(value);
}

// The one whole number u with MulDivRounded(u, nBase, nPerBase) == nPixels,
// searched around the exact quotient.
bool InverseOfScale(int nPixels, int nBase, int nPerBase, int* pResult)
{
    if (nBase <= 0 || nPerBase <= 0)
        return false;
    // The division truncates, so the guess is only near the answer. With 7 pixels at 6 per 4 units
    // it is 28 / 6 = 4, but 4 units give 6 pixels and 5 give 8, so the search fails.
    const int64_t guess = static_cast<int64_t>(nPixels) * nPerBase / nBase;
    int nFound = 0;
    int64_t found = 0;
    // The numbers that fit span about nPerBase / nBase around the quotient. A single fit therefore
    // lies inside this window, and a wider span shows at least two: at 3 pixels per 4 units, both
    // 2 and 3 units give 2 pixels.
    for (int64_t u = guess - 2; u <= guess + 2; ++u) {
        if (u < INT_MIN || u > INT_MAX)
            continue;
        if (MulDivRounded(static_cast<int>(u), nBase, nPerBase) == nPixels) {
            ++nFound;
            found = u;
        }
    }
    if (nFound != 1)
        return false;
    *pResult = static_cast<int>(found);
    return true;
}

}  // namespace

int MulDivRounded(int value, int numerator, int denominator)
{
    if (denominator <= 0)
        return value;
    const int64_t product = static_cast<int64_t>(value) * numerator;
    const int64_t half = denominator / 2;
    // Integer division drops the fraction towards zero, so a negative product is rounded by its
    // magnitude and negated again: -6 / 4 becomes -((6 + 2) / 4) = -2, the mirror of 6 / 4.
    const int64_t quotient = product >= 0 ? (product + half) / denominator
                                          : -((-product + half) / denominator);
    return Saturated(quotient);
}

DialogBaseUnits BaseUnitsOfFont(int cxAlphabet, int cyFont)
{
    DialogBaseUnits base;
    // The division by 26 truncates before the 1 is added: an extent of 337 gives (12 + 1) / 2 = 6,
    // and 338 gives (13 + 1) / 2 = 7.
    base.cx = (cxAlphabet / 26 + 1) / 2;
    base.cy = cyFont;
    if (base.cx < 1)
        base.cx = 1;
    if (base.cy < 1)
        base.cy = 1;
    return base;
}

RECT DialogRectToPixels(const DialogUnitRect& units, DialogBaseUnits base)
{
    RECT rc;
    rc.left = MulDivRounded(units.x, base.cx, 4);
    rc.top = MulDivRounded(units.y, base.cy, 8);
    // The width is rounded apart from x, so it is the same wherever the item stands. With base.cx
    // 6, x 1 and cx 1, left is 2 and right 4; scaling x + cx at once would give 3.
    rc.right = Saturated(static_cast<int64_t>(rc.left) + MulDivRounded(units.cx, base.cx, 4));
    rc.bottom = Saturated(static_cast<int64_t>(rc.top) + MulDivRounded(units.cy, base.cy, 8));
    return rc;
}

bool DialogUnitsOfPixels(int nPixels, int nBase, int nPerBase, int* pUnits)
{
    return InverseOfScale(nPixels, nBase, nPerBase, pUnits);
}

bool PixelRectToDialogUnits(const RECT& rc, DialogBaseUnits base, DialogUnitRect* pUnits)
{
    // Width and height are inverted instead of right and bottom, because DialogRectToPixels rounds
    // them on their own. *pUnits is written only when all four values are found.
    const int64_t width = static_cast<int64_t>(rc.right) - rc.left;
    const int64_t height = static_cast<int64_t>(rc.bottom) - rc.top;
    if (width < 0 || height < 0 || width > INT_MAX || height > INT_MAX)
        return false;
    DialogUnitRect units;
    if (!InverseOfScale(rc.left, base.cx, 4, &units.x)
        || !InverseOfScale(rc.top, base.cy, 8, &units.y)
        || !InverseOfScale(static_cast<int>(width), base.cx, 4, &units.cx)
        || !InverseOfScale(static_cast<int>(height), base.cy, 8, &units.cy))
        return false;
    *pUnits = units;
    return true;
}

SIZE DialogSizeToPixels(const DialogSize& size, DialogBaseUnits base)
{
    SIZE pixels;
    pixels.cx = MulDivRounded(size.pixels.cx, base.cx, size.base.cx);
    pixels.cy = MulDivRounded(size.pixels.cy, base.cy, size.base.cy);
    return pixels;
}

UINT SoundDpi(UINT dpi)
{
    if (dpi == 0)
        return 0;
    const UINT low = MIN_SOUND_DPI, high = MAX_SOUND_DPI;
    return dpi < low ? low : dpi > high ? high : dpi;
}

UINT DpiOfMessage(WPARAM wParam)
{
    return SoundDpi(LOWORD(wParam));
}

// Negated in 64 bits: the negation of INT_MIN is no int.
int FontHeightForDpi(int nPoints, UINT dpi)
{
    if (dpi > INT_MAX)
        return 0;
    return Saturated(-static_cast<int64_t>(MulDivRounded(nPoints, static_cast<int>(dpi), 72)));
}

int PointsOfFontHeight(int nHeight, UINT dpi)
{
    // Only the magnitude counts. At 96 DPI a height of -12 gives 9 points, while -10 gives 0,
    // since 7 points make 9 pixels and 8 make 11.
    int nPoints = 0;
    const int64_t nPixels = nHeight < 0 ? -static_cast<int64_t>(nHeight) : nHeight;
    if (dpi == 0 || dpi > INT_MAX || nPixels > INT_MAX
        || !InverseOfScale(static_cast<int>(nPixels), static_cast<int>(dpi), 72, &nPoints))
        return 0;
    return nPoints;
}

RECT ScaledForDpi(const RECT& rc, UINT fromDpi, UINT toDpi)
{
    if (fromDpi == 0 || toDpi == 0 || fromDpi > INT_MAX || toDpi > INT_MAX)
        return rc;
    const int to = static_cast<int>(toDpi);
    const int from = static_cast<int>(fromDpi);
    RECT scaled;
    // Edges are scaled one by one, so rectangles that share an edge still share it, though equal
    // widths may come out different: from 96 to 120 DPI, 1 to 3 becomes 1 to 4, but 2 to 4 becomes
    // 3 to 5.
    scaled.left = MulDivRounded(rc.left, to, from);
    scaled.top = MulDivRounded(rc.top, to, from);
    scaled.right = MulDivRounded(rc.right, to, from);
    scaled.bottom = MulDivRounded(rc.bottom, to, from);
    return scaled;
}

SIZE WindowSizeForClient(SIZE client, const RECT& rcFrame)
{
    SIZE size;
    // The frame's left and top are normally negative, so subtracting them adds to the size: a
    // client width of 200 with a frame from -8 to 8 gives 216.
    size.cx = Saturated(static_cast<int64_t>(client.cx) + rcFrame.right - static_cast<int64_t>(rcFrame.left));
    size.cy = Saturated(static_cast<int64_t>(client.cy) + rcFrame.bottom - static_cast<int64_t>(rcFrame.top));
    return size;
}
