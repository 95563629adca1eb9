/*
 * Works out where the border pieces of a group box or frame static lie and which areas change
 * between two positions, with no state kept between calls. GroupBoxParts fills a part array,
 * AddGroupBoxEdge then alters that array in place, and ClipPartsToWhole cuts the pieces to part 0.
 * The other functions compare, cut and grow rectangles. They share HasNoArea as the test for
 * emptiness and MakeRect for saturation, so coordinates must be widened to 64 bits before they are
 * added or subtracted.
 */
#include "engine/layout_geometry.h"

#include <stdint.h>

#include <algorithm>

#include "engine/rate_arithmetic.h"

namespace {

RECT MakeRect(int64_t left, int64_t top, int64_t right, int64_t bottom)
{
    RECT rc;
    rc.left = SaturateToInt32(left);
    rc.top = SaturateToInt32(top);
    rc.right = SaturateToInt32(right);
    rc.bottom = SaturateToInt32(bottom);
    return rc;
}

const RECT kEmptyRect = { 0, 0, 0, 0 };

// An inverted rectangle counts as empty too. The edges are compared, not subtracted, so no width
// can overflow.
bool HasNoArea(const RECT& rc)
{
    return rc.right <= rc.left || rc.bottom <= rc.top;
}

LONG Shifted(LONG value, int64_t by)
{
    return SaturateToInt32(value + by);
}

}  // namespace

int EdgeThickness(DWORD exStyle)
{
    int d = 0;
    if (exStyle & WS_EX_CLIENTEDGE)
        d += 2;
    if (exStyle & WS_EX_DLGMODALFRAME)
        d += 3;
    else if (exStyle & WS_EX_STATICEDGE)
        d += 1;
    return d;
}

CaptionPlacement PlaceCaption(DWORD style, const RECT& rc, int captionWidth)
{
    // Negative when the caption is wider than the box. For a box 100 wide and a caption of 30,
    // spare is 70 and k is 35 centred, 63 right-aligned and 7 left-aligned.
    const int64_t spare = static_cast<int64_t>(rc.right) - rc.left - captionWidth;
    CaptionPlacement placement;
    // BS_CENTER is the bits of BS_LEFT and BS_RIGHT together, so it serves as the mask; BS_LEFT,
    // or neither bit, falls to the default.
    switch (style & BS_CENTER) {
    case BS_CENTER:
        placement.k = SaturateToInt32(spare / 2);    // C++ division truncates toward zero
        placement.a = 0;
        break;
    case BS_RIGHT:
        placement.k = SaturateToInt32(spare - 7);
        placement.a = 1;
        break;
    default:
        placement.k = 7;
        placement.a = -1;
        break;
    }
    return placement;
}

void GroupBoxParts(const RECT& rc, SIZE caption, int k, bool hasText,
                   RECT parts[GROUPBOX_PART_COUNT])
{
    const int64_t L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    // The two-pixel top line straddles the caption's middle, and the side lines start level with
    // it. With T = 10 and a caption 13 high, h is 6, the top line takes rows 15 and 16, and the
    // caption box runs from 10 to 23.
    const int64_t h = caption.cy / 2;
    parts[0] = rc;
    parts[1] = MakeRect(L, B - 2, R, B);                  // bottom line
    parts[2] = MakeRect(L, T + h - 1, L + 2, B);          // left line
    parts[3] = MakeRect(R - 2, T + h - 1, R, B);          // right line
    parts[4] = MakeRect(L, T + h - 1, R, T + h + 1);      // top line
    parts[5] = hasText ? MakeRect(L + k, T, L + k + caption.cx, T + caption.cy)
                       : kEmptyRect;                       // caption box
    parts[6] = kEmptyRect;
    parts[7] = kEmptyRect;
    parts[8] = kEmptyRect;
}

void AddGroupBoxEdge(RECT parts[GROUPBOX_PART_COUNT], int d, int a)
{
    const LONG L = parts[0].left, T = parts[0].top, R = parts[0].right;
    // d is widened before it is negated: -INT_MIN does not exist in 32 bits.
    const int64_t inwards = -static_cast<int64_t>(d);
    // The bottom and side parts keep their outer side and grow inwards, so each covers edge and
    // line together: with d = 2, a bottom part from 98 to 100 becomes 96 to 100.
    parts[1].top = Shifted(parts[1].top, inwards);
    parts[2].top = Shifted(parts[2].top, d);
    parts[2].right = Shifted(parts[2].right, d);
    parts[3].top = Shifted(parts[3].top, d);
    parts[3].left = Shifted(parts[3].left, inwards);
    if (!HasNoArea(parts[4])) {
        parts[4].top = Shifted(parts[4].top, d);
        parts[4].bottom = Shifted(parts[4].bottom, d);
    }
    // An empty caption box is moved as well, but its opposite edges move alike, so it stays
    // without area.
    const int64_t captionShift = -static_cast<int64_t>(a) * d;
    parts[5].left = Shifted(parts[5].left, captionShift);
    parts[5].right = Shifted(parts[5].right, captionShift);
    parts[5].top = Shifted(parts[5].top, d);
    parts[5].bottom = Shifted(parts[5].bottom, d);
    // Read after the shift above, so that parts 6 and 7 reach down to the top line's new place;
    // read earlier, they would end d pixels short.
    const LONG topLine = parts[4].top;
    parts[6] = MakeRect(L, T, static_cast<int64_t>(L) + d, topLine);
    parts[7] = MakeRect(static_cast<int64_t>(R) - d, T, R, topLine);
    parts[8] = MakeRect(L, T, R, static_cast<int64_t>(T) + d);
}

int FrameLineWidth(DWORD style)
{
    return (style & SS_TYPEMASK) == SS_ETCHEDFRAME ? 2 : 1;
}

void FrameParts(const RECT& rc, int e, int d, RECT parts[FRAME_PART_COUNT])
{
    const int64_t L = rc.left, T = rc.top, R = rc.right, B = rc.bottom;
    const int64_t w = static_cast<int64_t>(e) + d;
    parts[0] = rc;
    parts[1] = MakeRect(L, B - w, R, B);    // bottom edge
    parts[2] = MakeRect(L, T, L + w, B);    // left edge
    parts[3] = MakeRect(R - w, T, R, B);    // right edge
    parts[4] = MakeRect(L, T, R, T + w);    // top edge
}

int UncoveredStrips(const RECT& o, const RECT& n, RECT strips[MAX_UNCOVERED_STRIPS])
{
    int count = 0;
    if (HasNoArea(o))
        return count;
    if (n.top > o.top)
        strips[count++] = MakeRect(o.left, o.top, o.right, n.top);
    if (n.bottom < o.bottom)
        strips[count++] = MakeRect(o.left, n.bottom, o.right, o.bottom);
    if (n.left > o.left)
        strips[count++] = MakeRect(o.left, o.top, n.left, o.bottom);
    if (n.right < o.right)
        strips[count++] = MakeRect(n.right, o.top, o.right, o.bottom);
    return count;
}

namespace {

// Rounded corners of the themed look reach this far along each line.
const int kCornerReach = 3;

int AddIfArea(const RECT& rc, RECT* pOut, int count)
{
    if (!HasNoArea(rc))
        pOut[count++] = rc;
    return count;
}

RECT Row(int64_t left, int64_t y, int64_t right)
{
    // A line of six pixels or fewer comes out without area here, and AddIfArea then drops it.
    return MakeRect(left + kCornerReach, y, right - kCornerReach, y + 1);
}

RECT Column(int64_t x, int64_t top, int64_t bottom)
{
    return MakeRect(x, top + kCornerReach, x + 1, bottom - kCornerReach);
}

LONG Max(LONG a, LONG b)
{
    return a > b ? a : b;
}

LONG Min(LONG a, LONG b)
{
    return a < b ? a : b;
}

}  // namespace

int GroupBoxSolidLines(const RECT parts[GROUPBOX_PART_COUNT], RECT solids[MAX_SOLID_LINES])
{
    const RECT& whole = parts[0];
    const RECT& bottom = parts[1];
    const RECT& left = parts[2];
    const RECT& right = parts[3];
    int count = 0;
    if (!HasNoArea(bottom))
        count = AddIfArea(Row(bottom.left, static_cast<int64_t>(bottom.bottom) - 1, bottom.right),
                          solids, count);
    // The top line lies half a caption's height down, in a font that only
    // themed paint knows: the side lines are taken from a whole caption's
    // height down, where either look has reached them.
    const int64_t sideTop = 2 * static_cast<int64_t>(left.top) - whole.top + 1;
    // With the box's top at 10 and its side lines starting at 15, sideTop is 21 and Column adds 3,
    // so the piece starts at 24, below a 13 high caption. The area test matters: for a side cut to
    // the empty rectangle in a box at top 50, sideTop is -49, and Column would return rows that
    // belong to no line.
    if (!HasNoArea(left))
        count = AddIfArea(Column(left.left, sideTop, left.bottom), solids, count);
    if (!HasNoArea(right))
        count = AddIfArea(Column(static_cast<int64_t>(right.right) - 1, sideTop, right.bottom),
                          solids, count);
    return count;
}

int ChangedLinePieces(const RECT& oldLine, const RECT& newLine, bool bHorizontal,
                      RECT pieces[MAX_LINE_PIECES])
{
    if (HasNoArea(newLine) || SameRect(oldLine, newLine))
        return 0;
    const RECT grown = InflatedUnlessEmpty(newLine, 1);
    const bool bKeepsPlace = bHorizontal
        ? oldLine.top == newLine.top && oldLine.bottom == newLine.bottom
        : oldLine.left == newLine.left && oldLine.right == newLine.right;
    const int64_t reach = kCornerReach + 1;
    // Starts as grown so that it has area across the line, and the test below turns on the shared
    // length. For a horizontal line going from 0..100 to 0..120, kept runs from 4 to 96 and the
    // pieces are -1 to 4 and 96 to 121.
    RECT kept = grown;
    if (bHorizontal) {
        kept.left = SaturateToInt32(static_cast<int64_t>(Max(oldLine.left, newLine.left)) + reach);
        kept.right = SaturateToInt32(static_cast<int64_t>(Min(oldLine.right, newLine.right)) - reach);
    } else {
        kept.top = SaturateToInt32(static_cast<int64_t>(Max(oldLine.top, newLine.top)) + reach);
        kept.bottom = SaturateToInt32(static_cast<int64_t>(Min(oldLine.bottom, newLine.bottom)) - reach);
    }
    // A line that moved sideways, had no area before, or shares eight pixels or fewer with its old
    // self is returned whole.
    if (!bKeepsPlace || HasNoArea(oldLine) || HasNoArea(kept)) {
        pieces[0] = grown;
        return 1;
    }
    RECT first = grown, second = grown;
    if (bHorizontal) {
        first.right = kept.left;
        second.left = kept.right;
    } else {
        first.bottom = kept.top;
        second.top = kept.bottom;
    }
    int count = AddIfArea(first, pieces, 0);
    return AddIfArea(second, pieces, count);
}

int RectMinusRect(const RECT& a, const RECT& b, RECT pieces[MAX_RECT_PIECES])
{
    if (HasNoArea(a))
        return 0;
    RECT common;
    // Taking 20, 30, 60, 70 out of 0, 0, 100, 100 leaves full rows 0 to 30 and 70 to 100, then
    // columns 0 to 20 and 60 to 100 beside the hole. When b covers a, common equals a and the
    // count is 0.
    if (!IntersectRects(a, b, &common)) {
        pieces[0] = a;
        return 1;
    }
    int count = 0;
    count = AddIfArea(MakeRect(a.left, a.top, a.right, common.top), pieces, count);
    count = AddIfArea(MakeRect(a.left, common.bottom, a.right, a.bottom), pieces, count);
    count = AddIfArea(MakeRect(a.left, common.top, common.left, common.bottom), pieces, count);
    return AddIfArea(MakeRect(common.right, common.top, a.right, common.bottom), pieces, count);
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

bool SameSize(const RECT& a, const RECT& b)
{
    return static_cast<int64_t>(a.right) - a.left == static_cast<int64_t>(b.right) - b.left
        && static_cast<int64_t>(a.bottom) - a.top == static_cast<int64_t>(b.bottom) - b.top;
}

bool IntersectRects(const RECT& a, const RECT& b, RECT* pCommon)
{
    // *pCommon is written even when the result is false, and may then be inverted.
    pCommon->left = a.left > b.left ? a.left : b.left;
    pCommon->top = a.top > b.top ? a.top : b.top;
    pCommon->right = a.right < b.right ? a.right : b.right;
    pCommon->bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
    return !HasNoArea(*pCommon);
}

RECT InflatedUnlessEmpty(const RECT& rc, int n)
{
    // Growing an empty rectangle would give it area: 5, 5, 5, 5 grown by 1 would be two pixels
    // square.
    if (HasNoArea(rc))
        return rc;
    return MakeRect(static_cast<int64_t>(rc.left) - n, static_cast<int64_t>(rc.top) - n,
                    static_cast<int64_t>(rc.right) + n, static_cast<int64_t>(rc.bottom) + n);
}

void ClipPartsToWhole(RECT* pParts, int nParts)
{
    // Parts 6 to 8 get their place in AddGroupBoxEdge, so a cut made before that call would miss
    // them.
    const RECT& whole = pParts[0];
    for (int i = 1; i < nParts; ++i) {
        RECT& part = pParts[i];
        part.left = part.left > whole.left ? part.left : whole.left;
        part.top = part.top > whole.top ? part.top : whole.top;
        part.right = part.right < whole.right ? part.right : whole.right;
        part.bottom = part.bottom < whole.bottom ? part.bottom : whole.bottom;
        // One common form for empty parts lets SameRect find two of them equal wherever they lay.
        if (HasNoArea(part))
            part = kEmptyRect;
    }
}

LONG MirroredValidRects(const RECT& oldClient, const RECT& newClient, RECT* pDestination,
                        RECT* pSource)
{
    const int64_t oldWidth = static_cast<int64_t>(oldClient.right) - oldClient.left;
    const int64_t newWidth = static_cast<int64_t>(newClient.right) - newClient.left;
    // With both client areas at left 0, growing from 100 to 150 keeps 99 columns, source 1 to 100
    // and destination 0 to 99; shrinking to 80 keeps 80, source 20 to 100. An old width of 1 that
    // grows leaves 0, so nothing is kept.
    const int64_t width = newWidth > oldWidth ? oldWidth - 1 : newWidth;
    const int64_t height = std::min(static_cast<int64_t>(oldClient.bottom) - oldClient.top,
                                    static_cast<int64_t>(newClient.bottom) - newClient.top);
    if (width <= 0 || height <= 0) {
        *pDestination = kEmptyRect;
        *pSource = kEmptyRect;
        return 0;
    }
    *pDestination = MakeRect(newClient.left, newClient.top, newClient.left + width,
                             newClient.top + height);
    *pSource = MakeRect(oldClient.right - width, oldClient.top, oldClient.right,
                        oldClient.top + height);
    return SaturateToInt32(width);
}
