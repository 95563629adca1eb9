// Border geometry for any rectangles, caption sizes, styles and edge
// thicknesses: every computation is defined (the sanitizers watch), the
// uncovered strips cover the old rectangle minus the new one and never touch
// the new one (none for an old rectangle without area), border parts cut to
// their control are never inverted and never outside it, and for boxes of
// sound size the border parts keep their widths and stay inside the control.
#include <windows.h>

#include <stdint.h>

#include <vector>

#include "engine/layout_geometry.h"
#include "fuzz_input.h"

namespace {

// Decodes the input into a fixed sequence of 32-bit fields and runs the layout geometry on them,
// aborting on the first broken invariant. The old rectangle serves three times: as the area being
// uncovered, as the group box and as the frame. The group box and frame checks first use raw
// thicknesses, where results need only be defined and clip properly, then the thicknesses derived
// from the styles, where exact sizes are demanded of boxes that are large enough. Field order is
// the input format, so reordering the reads changes what every saved input means.
RECT ReadRect(FuzzInput& in)
{
    RECT rc;
    rc.left = in.Int32();
    rc.top = in.Int32();
    rc.right = in.Int32();
    rc.bottom = in.Int32();
    return rc;
}

bool HasArea(const RECT& rc)
{
    return rc.right > rc.left && rc.bottom > rc.top;
}

// Right and bottom are exclusive, and the point is 64-bit so that probes compare without
// narrowing.
bool Holds(const RECT& rc, int64_t x, int64_t y)
{
    return rc.left <= x && x < rc.right && rc.top <= y && y < rc.bottom;
}

// Strict comparison lets rectangles touch: spans 0..10 and 10..20 give 10 < 10, no overlap. A
// rectangle without area overlaps nothing.
bool Overlap(const RECT& a, const RECT& b)
{
    return (a.left > b.left ? a.left : b.left) < (a.right < b.right ? a.right : b.right) &&
           (a.top > b.top ? a.top : b.top) < (a.bottom < b.bottom ? a.bottom : b.bottom);
}

// An inner rectangle without area counts as inside anything, wherever its coordinates lie.
bool Inside(const RECT& inner, const RECT& outer)
{
    return !HasArea(inner) || (inner.left >= outer.left && inner.right <= outer.right &&
                               inner.top >= outer.top && inner.bottom <= outer.bottom);
}

LONG Least(LONG a, LONG b, LONG c, LONG d)
{
    const LONG ab = a < b ? a : b, cd = c < d ? c : d;
    return ab < cd ? ab : cd;
}

LONG Most(LONG a, LONG b, LONG c, LONG d)
{
    const LONG ab = a > b ? a : b, cd = c > d ? c : d;
    return ab > cd ? ab : cd;
}

// The rectangle that every coordinate of both spans.
RECT Hull(const RECT& a, const RECT& b)
{
    RECT rc;
    // Both sides of each rectangle take part because an input rectangle may be inverted, with left
    // greater than right.
    rc.left = Least(a.left, a.right, b.left, b.right);
    rc.right = Most(a.left, a.right, b.left, b.right);
    rc.top = Least(a.top, a.bottom, b.top, b.bottom);
    rc.bottom = Most(a.top, a.bottom, b.top, b.bottom);
    return rc;
}

// Clipped to the control, no part is inverted or reaches past it, whatever
// the raw geometry gave.
void CheckClipped(const RECT* pRaw, int nParts)
{
    // Clipping works on a copy, so the caller's parts stay available for comparison and for later
    // steps.
    RECT parts[GROUPBOX_PART_COUNT];
    for (int i = 0; i < nParts; ++i)
        parts[i] = pRaw[i];
    ClipPartsToWhole(parts, nParts);
    // Part 0 is the whole control that the others are cut to, so checking starts at 1.
    for (int i = 1; i < nParts; ++i) {
        const RECT& p = parts[i];
        FUZZ_CHECK(p.left <= p.right && p.top <= p.bottom);
        // A part that is clipped away must become all zeros, not just any rectangle without area.
        FUZZ_CHECK(HasArea(p) ? Inside(p, pRaw[0])
                              : p.left == 0 && p.top == 0 && p.right == 0 && p.bottom == 0);
        // Clipping must leave a part alone when it already lies inside the control.
        if (Inside(pRaw[i], pRaw[0]) && HasArea(pRaw[i]))
            FUZZ_CHECK(p.left == pRaw[i].left && p.top == pRaw[i].top && p.right == pRaw[i].right
                       && p.bottom == pRaw[i].bottom);
    }
}

void AddCoordinate(std::vector<int64_t>& coords, int64_t c)
{
    // One less than INT32_MIN does not fit a LONG, and no rectangle can hold such a point, so it
    // is dropped.
    if (c >= INT32_MIN && c <= INT32_MAX)
        coords.push_back(c);
}

// Points just inside and just outside every edge of both rectangles: where
// old minus new begins and ends.
std::vector<int64_t> Probes(LONG a0, LONG a1, LONG b0, LONG b1)
{
    std::vector<int64_t> coords;
    const int64_t edges[] = { a0, a1, b0, b1 };
    for (int64_t e : edges) {
        AddCoordinate(coords, e - 1);
        AddCoordinate(coords, e);
    }
    // Summed in 64 bits, since two LONG edges can overflow. Edges 0, 10, 4, 20 yield -1, 0, 9, 10,
    // 3, 4, 19, 20 and the middle 5.
    AddCoordinate(coords, (static_cast<int64_t>(a0) + a1) / 2);
    return coords;
}

void CheckStrips(const RECT& oldRect, const RECT& newRect)
{
    RECT strips[MAX_UNCOVERED_STRIPS];
    const int n = UncoveredStrips(oldRect, newRect, strips);
    FUZZ_CHECK(n >= 0 && n <= MAX_UNCOVERED_STRIPS);
    if (!HasArea(oldRect))
        FUZZ_CHECK(n == 0);
    const RECT hull = Hull(oldRect, newRect);
    for (int i = 0; i < n; ++i) {
        FUZZ_CHECK(!Overlap(strips[i], newRect));
        FUZZ_CHECK(HasArea(strips[i]) && Inside(strips[i], hull));
    }
    // A new rectangle that contains the old one uncovers nothing.
    if (newRect.left <= oldRect.left && newRect.right >= oldRect.right &&
        newRect.top <= oldRect.top && newRect.bottom >= oldRect.bottom)
        FUZZ_CHECK(n == 0);
    for (int64_t x : Probes(oldRect.left, oldRect.right, newRect.left, newRect.right)) {
        for (int64_t y : Probes(oldRect.top, oldRect.bottom, newRect.top, newRect.bottom)) {
            // Only points of the old rectangle outside the new one must lie in some strip.
            if (!Holds(oldRect, x, y) || Holds(newRect, x, y))
                continue;
            bool bCovered = false;
            for (int i = 0; i < n && !bCovered; ++i)
                bCovered = Holds(strips[i], x, y);
            FUZZ_CHECK(bCovered);
        }
    }
}

bool Moderate(const RECT& rc)
{
    // With every coordinate strictly between -2^29 and 2^29, a width or height stays below 2^30
    // and cannot overflow a LONG.
    const LONG limit = 1 << 29;
    const LONG coords[] = { rc.left, rc.top, rc.right, rc.bottom };
    for (LONG c : coords)
        if (c <= -limit || c >= limit)
            return false;
    return true;
}

void CheckGroupBox(const RECT& rc, SIZE caption, DWORD style, DWORD exStyle, int rawD, int rawA)
{
    const CaptionPlacement placement = PlaceCaption(style, rc, caption.cx);
    const bool bText = (exStyle & 0x80000000u) == 0;
    RECT parts[GROUPBOX_PART_COUNT];
    GroupBoxParts(rc, caption, placement.k, bText, parts);
    RECT raw[GROUPBOX_PART_COUNT];
    for (int i = 0; i < GROUPBOX_PART_COUNT; ++i)
        raw[i] = parts[i];
    AddGroupBoxEdge(raw, rawD, rawA);           // any int is defined
    // Here parts holds the geometry before the edge and raw the one after it, so the strips are
    // what each part, grown by one, leaves behind when the edge is added.
    for (int i = 1; i < GROUPBOX_PART_COUNT; ++i)
        CheckStrips(InflatedUnlessEmpty(parts[i], 1), raw[i]);
    CheckClipped(parts, GROUPBOX_PART_COUNT);
    CheckClipped(raw, GROUPBOX_PART_COUNT);

    const int d = EdgeThickness(exStyle);
    FUZZ_CHECK(d >= 0 && d <= 5);
    // This changes parts in place, so it has to follow the checks above that need the geometry
    // without an edge.
    if (d != 0)
        AddGroupBoxEdge(parts, d, placement.a);
    const int64_t h = caption.cy / 2;
    // Moderate comes first so that the subtractions after it cannot overflow. With d = 2 and a
    // caption height of 16, h is 8 and the box must be at least 8 wide and 16 high.
    const bool bSound = Moderate(rc) && caption.cx >= 0 && caption.cy >= 2 && caption.cx < 4096 &&
                        caption.cy < 4096 && rc.right - rc.left >= 2 * d + 4 &&
                        rc.bottom - rc.top >= h + 2 * d + 4;
    if (!bSound)
        return;
    // Part 5, the caption, is left out: its width may reach 4095 and exceed the control, so only
    // its top and size are checked below.
    const int border[] = { 1, 2, 3, 4, 6, 7, 8 };
    for (int i : border)
        FUZZ_CHECK(Inside(parts[i], rc));
    FUZZ_CHECK(parts[1].bottom == rc.bottom && parts[1].bottom - parts[1].top == 2 + d);
    FUZZ_CHECK(parts[2].left == rc.left && parts[2].right - parts[2].left == 2 + d);
    FUZZ_CHECK(parts[3].right == rc.right && parts[3].right - parts[3].left == 2 + d);
    FUZZ_CHECK(parts[4].bottom - parts[4].top == 2);
    // Part 8 has area only when there is an edge, and is then exactly as thick as the edge.
    FUZZ_CHECK(d == 0 ? !HasArea(parts[8]) : parts[8].bottom - parts[8].top == d);
    if (bText) {
        FUZZ_CHECK(parts[5].top == rc.top + d);
        FUZZ_CHECK(parts[5].right - parts[5].left == caption.cx);
        FUZZ_CHECK(parts[5].bottom - parts[5].top == caption.cy);
    } else {
        FUZZ_CHECK(!HasArea(parts[5]));
    }
}

void CheckFrame(const RECT& rc, DWORD style, DWORD exStyle, int rawE, int rawD)
{
    RECT parts[FRAME_PART_COUNT];
    FrameParts(rc, rawE, rawD, parts);           // any widths are defined
    CheckClipped(parts, FRAME_PART_COUNT);
    const int e = FrameLineWidth(style);
    const int d = EdgeThickness(exStyle);
    FrameParts(rc, e, d, parts);
    // The range test again guards the subtractions. A frame narrower than one full border, e + d,
    // has no sizes to promise.
    if (!Moderate(rc) || rc.right - rc.left < e + d || rc.bottom - rc.top < e + d)
        return;
    for (int i = 1; i < FRAME_PART_COUNT; ++i)
        FUZZ_CHECK(Inside(parts[i], rc));
    FUZZ_CHECK(parts[1].bottom - parts[1].top == e + d);
    FUZZ_CHECK(parts[2].right - parts[2].left == e + d);
    FUZZ_CHECK(parts[3].right - parts[3].left == e + d);
    FUZZ_CHECK(parts[4].bottom - parts[4].top == e + d);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    const RECT oldRect = ReadRect(in);
    const RECT newRect = ReadRect(in);
    SIZE caption;
    caption.cx = in.Int32();
    caption.cy = in.Int32();
    const DWORD style = in.UInt32();
    const DWORD exStyle = in.UInt32();
    const int rawD = in.Int32();
    const int rawA = in.Int32();
    const int rawE = in.Int32();
    const int inflate = in.Int32();

    CheckStrips(oldRect, newRect);
    CheckGroupBox(oldRect, caption, style, exStyle, rawD, rawA);
    CheckFrame(oldRect, style, exStyle, rawE, rawD);

    // Growing by zero or more must keep the original inside; for a negative amount the call only
    // has to be defined.
    const RECT grown = InflatedUnlessEmpty(oldRect, inflate);
    if (!HasArea(oldRect))
        FUZZ_CHECK(grown.left == oldRect.left && grown.top == oldRect.top &&
                   grown.right == oldRect.right && grown.bottom == oldRect.bottom);
    else if (inflate >= 0)
        FUZZ_CHECK(Inside(oldRect, grown));
    return 0;
}
