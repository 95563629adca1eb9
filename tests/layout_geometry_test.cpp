// Border geometry of group boxes and frames, and uncovered strips, checked
// against worked examples computed by hand.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/layout_geometry.h"
#include "engine/rate_layout.h"
#include "engine/rate_layout_internals.h"
#include "kit/engine_fixture.h"

namespace {

// Comparing with this asks for more than IsRectEmpty, which also accepts a rectangle such as (10,
// 20, 10, 40) that has a position but no width.
const RECT kEmpty = { 0, 0, 0, 0 };

// The client edge counts 2, the static edge 1 and the modal frame 3. The static edge adds nothing
// next to a modal frame: the sums there are 3 and 5, not 4 and 6. Style bits that draw no edge
// must leave the result at 0.
TEST(EdgeThickness, SumsTheEdgesOfTheExtendedStyle)
{
    struct Case { DWORD exStyle; int d; } const cases[] = {
        { 0, 0 },
        { WS_EX_TRANSPARENT | WS_EX_NOPARENTNOTIFY, 0 },
        { WS_EX_STATICEDGE, 1 },
        { WS_EX_CLIENTEDGE, 2 },
        { WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, 3 },
        { WS_EX_DLGMODALFRAME, 3 },
        { WS_EX_DLGMODALFRAME | WS_EX_STATICEDGE, 3 },
        { WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE, 5 },
        { WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE, 5 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.d, EdgeThickness(c.exStyle)) << "exStyle 0x" << std::hex << c.exStyle;
}

// Group box (100, 50, 200, 150) with a 40 x 15 caption (h = 7).
const RECT kBox = { 100, 50, 200, 150 };
const SIZE kCaption = { 40, 15 };

// Runs the steps in the order they depend on each other: the caption's placement, the plain parts,
// then the edge, which changes those parts in place. The result is ordered whole box, bottom,
// left, right and top line, caption box, then the left, right and top strips of the edge. Tests
// index into this order, for example [4] for the top line and [5] for the caption.
std::vector<RECT> BoxParts(DWORD style, int d, bool hasText = true)
{
    const CaptionPlacement placement = PlaceCaption(style, kBox, kCaption.cx);
    RECT parts[GROUPBOX_PART_COUNT];
    GroupBoxParts(kBox, kCaption, placement.k, hasText, parts);
    if (d != 0)
        AddGroupBoxEdge(parts, d, placement.a);
    return std::vector<RECT>(parts, parts + GROUPBOX_PART_COUNT);
}

TEST(GroupBoxParts, LeftCaptionWithoutEdge)
{
    // The top line runs at half the caption's height, less one: 50 + 7 - 1 = 56, two pixels thick.
    // The side lines start at the same 56. The caption begins 7 pixels in, at 107, and is 40 x 15,
    // so it ends at (147, 65). Without an edge the last three parts stay empty.
    const std::vector<RECT> expected = {
        kBox,
        MakeRect(100, 148, 200, 150), MakeRect(100, 56, 102, 150),
        MakeRect(198, 56, 200, 150), MakeRect(100, 56, 200, 58),
        MakeRect(107, 50, 147, 65), kEmpty, kEmpty, kEmpty,
    };
    EXPECT_EQ(expected, BoxParts(BS_GROUPBOX, 0));
    // BS_LEFT spelled out must give the same parts as no alignment at all.
    EXPECT_EQ(expected, BoxParts(BS_GROUPBOX | BS_LEFT, 0));
}

TEST(GroupBoxParts, LeftCaptionWithClientEdge)
{
    // An edge of 2 widens the bottom and side lines from 2 to 4 pixels, inwards. The top line
    // keeps its thickness and moves down from 56 to 58, and the caption moves 2 right and 2 down.
    // The last three parts cover the edge itself: its left and right pieces end at 58, where the
    // side lines begin.
    const std::vector<RECT> expected = {
        kBox,
        MakeRect(100, 146, 200, 150), MakeRect(100, 58, 104, 150),
        MakeRect(196, 58, 200, 150), MakeRect(100, 58, 200, 60),
        MakeRect(109, 52, 149, 67), MakeRect(100, 50, 102, 58),
        MakeRect(198, 50, 200, 58), MakeRect(100, 50, 200, 52),
    };
    EXPECT_EQ(expected, BoxParts(BS_GROUPBOX, 2));
}

TEST(GroupBoxParts, CaptionBoxByAlignmentAndEdge)
{
    // Centred: (100 - 40) / 2 = 30, so the caption starts at 130, and an edge moves it down but
    // not sideways. Right: 200 - 7 - 40 = 153, and an edge of 2 pushes it inwards to 151. Left: an
    // edge of 3 moves 107 to 110. In these cases the caption's top goes down by the thickness of
    // the edge.
    struct Case { DWORD align; int d; RECT caption; } const cases[] = {
        { BS_CENTER, 0, { 130, 50, 170, 65 } },
        { BS_CENTER, 2, { 130, 52, 170, 67 } },
        { BS_RIGHT, 0, { 153, 50, 193, 65 } },
        { BS_RIGHT, 2, { 151, 52, 191, 67 } },
        { BS_LEFT, 3, { 110, 53, 150, 68 } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.caption, BoxParts(BS_GROUPBOX | c.align, c.d)[5])
            << "alignment 0x" << std::hex << c.align << " d " << c.d;
}

TEST(GroupBoxParts, CentredCaptionWiderThanTheBoxStartsLeftOfIt)
{
    const RECT rc = { 100, 50, 129, 100 };    // 29 wide, caption 40: 11 wider
    // 29 - 40 = -11, and half of that is rounded towards zero to -5; rounding down would give -6.
    EXPECT_EQ(-5, PlaceCaption(BS_GROUPBOX | BS_CENTER, rc, 40).k);
}

TEST(GroupBoxParts, NoTextLeavesTheCaptionBoxEmptyEvenWithAnEdge)
{
    // The caption's size is still passed in, so the top line keeps its place at 56, or 58 with the
    // edge, although there is no text. The edge must not shift the empty caption box into one that
    // has area.
    const std::vector<RECT> plain = BoxParts(BS_GROUPBOX, 0, false);
    EXPECT_TRUE(IsRectEmpty(&plain[5]));
    EXPECT_EQ(MakeRect(100, 56, 200, 58), plain[4]);
    const std::vector<RECT> edged = BoxParts(BS_GROUPBOX, 2, false);
    EXPECT_TRUE(IsRectEmpty(&edged[5]));
    EXPECT_EQ(MakeRect(100, 58, 200, 60), edged[4]);
}

TEST(GroupBoxParts, EmptyTopLineStaysWhereItIsUnderAnEdge)
{
    const RECT rc = { 100, 50, 100, 150 };    // no width: the top line has no area
    RECT parts[GROUPBOX_PART_COUNT];
    GroupBoxParts(rc, kCaption, 7, true, parts);
    // Copied before the call, because AddGroupBoxEdge changes parts in place.
    const RECT topLine = parts[4];
    AddGroupBoxEdge(parts, 2, -1);
    EXPECT_EQ(topLine, parts[4]);
    // The edge's left piece ends at the top line's actual position. In a box with width that is
    // the shifted line; here the line did not move, so the piece must stop at the old top.
    EXPECT_EQ(MakeRect(100, 50, 102, topLine.top), parts[6]);
}

// The engine's public member takes any int; each coordinate is the exact
// 64-bit result, saturated.
TEST(GroupBoxParts, EdgeOfTheMostNegativeThicknessStaysDefined)
{
    const CaptionPlacement placement = PlaceCaption(BS_GROUPBOX, kBox, kCaption.cx);
    RECT parts[GROUPBOX_PART_COUNT];
    GroupBoxParts(kBox, kCaption, placement.k, true, parts);
    AdjustGroupBoxParts(parts, INT_MIN, placement.a);
    const LONG kMax = INT_MAX;
    // Adding INT_MIN stays in range: 56 becomes -2147483592 and the caption's left side 107
    // becomes -2147483541. Subtracting it does not: 148 + 2147483648 is past INT_MAX, so the
    // bottom line's top saturates, as does the left side of the right line. The inverted
    // rectangles that follow are expected here, since nothing clips the parts in this test.
    const std::vector<RECT> expected = {
        kBox,
        MakeRect(100, kMax, 200, 150),
        MakeRect(100, -2147483592, -2147483546, 150),
        MakeRect(kMax, -2147483592, 200, 150),
        MakeRect(100, -2147483592, 200, -2147483590),
        MakeRect(-2147483541, -2147483598, -2147483501, -2147483583),
        MakeRect(100, 50, -2147483548, -2147483592),
        MakeRect(kMax, 50, 200, -2147483592),
        MakeRect(100, 50, 200, -2147483598),
    };
    EXPECT_EQ(expected, std::vector<RECT>(parts, parts + GROUPBOX_PART_COUNT));
}

TEST(FrameParts, EtchedFrameWithAndWithoutStaticEdge)
{
    // A side is as thick as the line and the edge together: 2 + 1 and 1 + 2 both give 3, so the
    // second and fourth cases expect the same rectangles. Bottom and top span the full width and
    // the sides the full height, so they overlap in the corners.
    const RECT rc = { 10, 20, 110, 70 };
    struct Case { int e; int d; RECT bottom, left, right, top; } const cases[] = {
        { 2, 0, { 10, 68, 110, 70 }, { 10, 20, 12, 70 }, { 108, 20, 110, 70 }, { 10, 20, 110, 22 } },
        { 2, 1, { 10, 67, 110, 70 }, { 10, 20, 13, 70 }, { 107, 20, 110, 70 }, { 10, 20, 110, 23 } },
        { 1, 0, { 10, 69, 110, 70 }, { 10, 20, 11, 70 }, { 109, 20, 110, 70 }, { 10, 20, 110, 21 } },
        { 1, 2, { 10, 67, 110, 70 }, { 10, 20, 13, 70 }, { 107, 20, 110, 70 }, { 10, 20, 110, 23 } },
    };
    for (const Case& c : cases) {
        RECT parts[FRAME_PART_COUNT];
        FrameParts(rc, c.e, c.d, parts);
        // The order is the whole frame, bottom, left, right, top, as for the first five parts of a
        // group box.
        const std::vector<RECT> expected = { rc, c.bottom, c.left, c.right, c.top };
        EXPECT_EQ(expected, std::vector<RECT>(parts, parts + FRAME_PART_COUNT))
            << "e " << c.e << " d " << c.d;
    }
}

TEST(FrameParts, LineWidthByStaticType)
{
    EXPECT_EQ(2, FrameLineWidth(SS_ETCHEDFRAME));
    EXPECT_EQ(1, FrameLineWidth(SS_ETCHEDHORZ));
    EXPECT_EQ(1, FrameLineWidth(SS_ETCHEDVERT));
    EXPECT_EQ(1, FrameLineWidth(SS_BLACKFRAME));
    // SS_NOTIFY lies outside the type bits of a static control's style, so it must not disturb the
    // lookup.
    EXPECT_EQ(1, FrameLineWidth(SS_GRAYFRAME | SS_NOTIFY));
    EXPECT_EQ(1, FrameLineWidth(SS_WHITEFRAME));
}

// Returns just the first n entries, so a wrong count shows up as a wrong list and unfilled entries
// are not compared.
std::vector<RECT> Strips(const RECT& oldRect, const RECT& newRect)
{
    RECT strips[MAX_UNCOVERED_STRIPS];
    const int n = UncoveredStrips(oldRect, newRect, strips);
    return std::vector<RECT>(strips, strips + n);
}

TEST(UncoveredStrips, WorkedExamplesInOrder)
{
    // Strips come in the order top, bottom, left, right, and one runs from the old edge to the new
    // one across the old rectangle's full extent. They may overlap: in the second case both
    // contain (40, 25, 50, 30). They may also reach past the old rectangle: in the third the new
    // left edge is 20, so the strip ends there and not at 10.
    struct Case { RECT oldRect, newRect; std::vector<RECT> strips; } const cases[] = {
        { { 10, 10, 50, 30 }, { 20, 10, 60, 30 }, { { 10, 10, 20, 30 } } },
        { { 10, 10, 50, 30 }, { 10, 10, 40, 25 }, { { 10, 25, 50, 30 }, { 40, 10, 50, 30 } } },
        { { 0, 0, 10, 10 }, { 20, 0, 30, 10 }, { { 0, 0, 20, 10 } } },
        { { 10, 10, 50, 30 }, { 0, 0, 60, 40 }, {} },           // new contains old
        { { 10, 10, 50, 30 }, { 10, 10, 50, 30 }, {} },
        { { 10, 10, 50, 30 }, { 15, 12, 45, 28 },               // shrunk on every side
          { { 10, 10, 50, 12 }, { 10, 28, 50, 30 }, { 10, 10, 15, 30 }, { 45, 10, 50, 30 } } },
        { { 10, 10, 50, 30 }, { 5, 40, 45, 60 },                // wholly below
          { { 10, 10, 50, 40 }, { 45, 10, 50, 30 } } },
        { { 0, 10, 10, 0 }, { 0, 0, 10, -5 }, {} },             // old inverted: covered nothing
        { { 10, 10, 10, 30 }, { 20, 10, 60, 30 }, {} },         // old without width
        { { 10, 10, 50, 10 }, { 10, 0, 50, 5 }, {} },           // old without height
        { { 10, 10, 50, 30 }, { 30, 30, 20, 20 },               // new inverted: all of old
          { { 10, 10, 50, 30 }, { 10, 20, 50, 30 }, { 10, 10, 30, 30 }, { 20, 10, 50, 30 } } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.strips, Strips(c.oldRect, c.newRect))
            << DescribeRect(c.oldRect) << " -> " << DescribeRect(c.newRect);
}

// The kept bits of a mirrored window stay at its client area's right edge,
// whichever edge of the window was dragged: the destination asked is the
// mirror image of where they land, and a wider window keeps one column less
// (100..299 mirrored in 100..330 is 131..330, where 101..300 lands).
TEST(MirroredValidRects, KeepTheRightEdgeAndTheTop)
{
    // The kept width is the new width when the window gets narrower (170), the old one when it
    // stays the same (200) and one less than the old one when it gets wider (200 - 1 = 199). A
    // single column that gets wider therefore keeps nothing and both rectangles are zero. The kept
    // height is the smaller of the two. In the last case the width exceeds a LONG, so the count
    // saturates while the rectangles stay exact.
    struct Case {
        const char* pszWhat; RECT oldClient, newClient, destination, source; LONG kept;
    } const cases[] = {
        { "wider to the right", { 100, 50, 300, 150 }, { 100, 50, 330, 160 },
          { 100, 50, 299, 150 }, { 101, 50, 300, 150 }, 199 },
        { "narrower from the right", { 100, 50, 300, 150 }, { 100, 50, 270, 140 },
          { 100, 50, 270, 140 }, { 130, 50, 300, 140 }, 170 },
        { "wider to the left", { 100, 50, 300, 150 }, { 70, 50, 300, 150 },
          { 70, 50, 269, 150 }, { 101, 50, 300, 150 }, 199 },
        { "moved and lower", { 100, 50, 300, 150 }, { 110, 60, 310, 100 },
          { 110, 60, 310, 100 }, { 100, 50, 300, 90 }, 200 },
        { "to nothing", { 100, 50, 300, 150 }, { 100, 50, 100, 150 },
          { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, 0 },
        { "from nothing", { 100, 50, 100, 50 }, { 100, 50, 300, 150 },
          { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, 0 },
        { "one column, wider", { 100, 50, 101, 150 }, { 100, 50, 200, 150 },
          { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, 0 },
        { "ends of the range", { INT_MIN, 0, INT_MAX, 10 }, { INT_MIN, 0, INT_MAX, 20 },
          { INT_MIN, 0, INT_MAX, 10 }, { INT_MIN, 0, INT_MAX, 10 }, INT_MAX },
    };
    for (const Case& c : cases) {
        RECT destination, source;
        EXPECT_EQ(c.kept, MirroredValidRects(c.oldClient, c.newClient, &destination, &source))
            << c.pszWhat;
        EXPECT_EQ(c.destination, destination) << c.pszWhat;
        EXPECT_EQ(c.source, source) << c.pszWhat;
    }
}

TEST(GroupBoxSolidLines, OutermostPixelsOfTheSideAndBottomLinesClearOfCornersAndCaption)
{
    // The parts are two pixels thick and the result takes the outer one of each: row 149 of the
    // bottom line and columns 100 and 199 of the sides. The top line contributes nothing.
    const std::vector<RECT> parts = BoxParts(BS_GROUPBOX, 0);
    RECT solids[MAX_SOLID_LINES];
    const int n = GroupBoxSolidLines(parts.data(), solids);
    // Side lines from a caption's height down (2 * 56 - 50 + 1 = 63), then
    // three pixels for the corner; the bottom row three pixels from each end.
    const std::vector<RECT> expected = {
        MakeRect(103, 149, 197, 150), MakeRect(100, 66, 101, 147), MakeRect(199, 66, 200, 147),
    };
    EXPECT_EQ(expected, std::vector<RECT>(solids, solids + n));
}

TEST(GroupBoxSolidLines, BoxTooSmallForItsCornersHasNone)
{
    // At 5 pixels wide, three off each end leave the bottom row from 103 to 102. The sides would
    // start at 63 + 3 = 66, below the box's end at 60.
    const RECT box = { 100, 50, 105, 60 };
    RECT parts[GROUPBOX_PART_COUNT];
    GroupBoxParts(box, kCaption, 7, true, parts);
    ClipPartsToWhole(parts, GROUPBOX_PART_COUNT);
    RECT solids[MAX_SOLID_LINES];
    EXPECT_EQ(0, GroupBoxSolidLines(parts, solids));
}

TEST(ChangedLinePieces, WorkedExamples)
{
    // Where old and new line share enough, a piece covers an end plus three shared pixels, grown
    // by one on every side. For the shift by 5 the shared part is 105..200: the first piece is 105
    // - 1 to 105 + 3 + 1 = 109, the second 200 - 3 - 1 = 196 to 205 + 1. An end that did not move
    // is still included, as the longer line shows. With 2 shared pixels the whole new line is one
    // piece.
    struct Case { RECT oldLine, newLine; bool bHorizontal; std::vector<RECT> pieces; } const cases[] = {
        { { 100, 56, 200, 58 }, { 100, 56, 200, 58 }, true, {} },       // stays
        { { 100, 56, 200, 58 }, { 105, 56, 205, 58 }, true,             // along itself: the ends
          { { 104, 55, 109, 59 }, { 196, 55, 206, 59 } } },
        { { 100, 56, 200, 58 }, { 100, 60, 200, 62 }, true,             // across: all of it
          { { 99, 59, 201, 63 } } },
        { { 100, 56, 102, 150 }, { 100, 56, 102, 180 }, false,          // longer
          { { 99, 55, 103, 60 }, { 99, 146, 103, 181 } } },
        { { 100, 56, 110, 58 }, { 108, 56, 118, 58 }, true,             // too little shared
          { { 107, 55, 119, 59 } } },
        { { 100, 56, 200, 58 }, kEmpty, true, {} },                     // gone
        { kEmpty, { 100, 56, 200, 58 }, true, { { 99, 55, 201, 59 } } },  // new
    };
    for (const Case& c : cases) {
        RECT pieces[MAX_LINE_PIECES];
        const int n = ChangedLinePieces(c.oldLine, c.newLine, c.bHorizontal, pieces);
        EXPECT_EQ(c.pieces, std::vector<RECT>(pieces, pieces + n))
            << DescribeRect(c.oldLine) << " -> " << DescribeRect(c.newLine);
    }
}

TEST(RectMinusRect, WorkedExamples)
{
    // Unlike the uncovered strips, these pieces do not overlap. Top and bottom take the full
    // width; left and right take just the rows between them, 15..20 in the case with b inside.
    // Pieces without area are left out, so a covered rectangle gives an empty list.
    struct Case { RECT a, b; std::vector<RECT> pieces; } const cases[] = {
        { { 10, 10, 50, 30 }, { 60, 10, 70, 30 }, { { 10, 10, 50, 30 } } },  // apart
        { { 10, 10, 50, 30 }, { 20, 15, 30, 20 },                            // inside
          { { 10, 10, 50, 15 }, { 10, 20, 50, 30 }, { 10, 15, 20, 20 }, { 30, 15, 50, 20 } } },
        { { 10, 10, 50, 30 }, { 0, 0, 60, 40 }, {} },                        // covered
        { { 10, 10, 50, 30 }, { 40, 0, 60, 40 }, { { 10, 10, 40, 30 } } },   // right part
        { { 10, 10, 10, 30 }, { 0, 0, 5, 5 }, {} },                          // no area
    };
    for (const Case& c : cases) {
        RECT pieces[MAX_RECT_PIECES];
        const int n = RectMinusRect(c.a, c.b, pieces);
        EXPECT_EQ(c.pieces, std::vector<RECT>(pieces, pieces + n))
            << DescribeRect(c.a) << " less " << DescribeRect(c.b);
    }
}

TEST(ClipPartsToWhole, SmallGroupBoxKeepsItsPartsInsideItself)
{
    const RECT rc = { 0, 0, 10, 3 };    // lower than half the caption
    RECT parts[GROUPBOX_PART_COUNT];
    GroupBoxParts(rc, kCaption, 7, true, parts);
    ClipPartsToWhole(parts, GROUPBOX_PART_COUNT);
    // The top line would lie at 6..8, below the box's end at 3, and the sides would run from 6 up
    // to 3, so these parts become all zero. The bottom line, 1..3, fits as it is. The caption (7,
    // 0, 47, 15) is cut to (7, 0, 10, 3).
    const std::vector<RECT> expected = {
        rc, MakeRect(0, 1, 10, 3), kEmpty, kEmpty, kEmpty, MakeRect(7, 0, 10, 3),
        kEmpty, kEmpty, kEmpty,
    };
    EXPECT_EQ(expected, std::vector<RECT>(parts, parts + GROUPBOX_PART_COUNT));
}

// Every size up to 24 x 24, with and without an edge: no part is inverted
// or reaches past the box, and a part that lay inside is kept as it was.
TEST(ClipPartsToWhole, NoPartOfASmallBoxOrFrameIsInvertedOrOutside)
{
    int nClipped = 0;
    for (int cx = 0; cx <= 24; ++cx) {
        for (int cy = 0; cy <= 24; ++cy) {
            for (int d : { 0, 2 }) {
                const RECT rc = { 100, 50, 100 + cx, 50 + cy };
                RECT raw[GROUPBOX_PART_COUNT], parts[GROUPBOX_PART_COUNT];
                GroupBoxParts(rc, kCaption, 7, true, raw);
                if (d != 0)
                    AddGroupBoxEdge(raw, d, -1);
                RECT frame[FRAME_PART_COUNT];
                FrameParts(rc, 2, d, frame);
                // raw keeps the parts as they were before clipping, for the comparison below.
                for (int i = 0; i < GROUPBOX_PART_COUNT; ++i)
                    parts[i] = raw[i];
                ClipPartsToWhole(parts, GROUPBOX_PART_COUNT);
                RECT clippedFrame[FRAME_PART_COUNT];
                for (int i = 0; i < FRAME_PART_COUNT; ++i)
                    clippedFrame[i] = frame[i];
                ClipPartsToWhole(clippedFrame, FRAME_PART_COUNT);
                // Starts at 1 because part 0 is the box that the others are clipped to.
                for (int i = 1; i < GROUPBOX_PART_COUNT; ++i) {
                    const RECT& p = parts[i];
                    // Tested by coordinates and not with IsRectEmpty, which would let an inverted
                    // rectangle pass.
                    const bool bEmpty = p.left == 0 && p.top == 0 && p.right == 0 && p.bottom == 0;
                    EXPECT_TRUE(bEmpty || (p.left >= rc.left && p.top >= rc.top && p.right <= rc.right
                                           && p.bottom <= rc.bottom && p.left < p.right
                                           && p.top < p.bottom))
                        << cx << " x " << cy << " d " << d << " part " << i << ": " << DescribeRect(p);
                    const bool bWasInside = raw[i].left >= rc.left && raw[i].top >= rc.top
                        && raw[i].right <= rc.right && raw[i].bottom <= rc.bottom
                        && raw[i].left < raw[i].right && raw[i].top < raw[i].bottom;
                    if (bWasInside) {
                        EXPECT_EQ(raw[i], p) << cx << " x " << cy << " part " << i;
                    }
                    // Counts parts that had area but reached outside. Parts that were empty or
                    // inverted from the start do not count, as they would not show that anything
                    // was cut.
                    nClipped += !bWasInside && !IsRectEmpty(&raw[i]);
                }
                for (int i = 1; i < FRAME_PART_COUNT; ++i) {
                    const RECT& p = clippedFrame[i];
                    EXPECT_TRUE(IsRectEmpty(&p) ? p == kEmpty
                                                : p.left >= rc.left && p.top >= rc.top
                                                  && p.right <= rc.right && p.bottom <= rc.bottom)
                        << cx << " x " << cy << " d " << d << " frame part " << i;
                }
            }
        }
    }
    EXPECT_GT(nClipped, 0) << "the sizes must include boxes whose parts reach past them";
}

TEST(InflatedUnlessEmpty, GrowsOnlyRectanglesWithArea)
{
    EXPECT_EQ(MakeRect(9, 19, 31, 41), InflatedUnlessEmpty(MakeRect(10, 20, 30, 40), 1));
    EXPECT_EQ(kEmpty, InflatedUnlessEmpty(kEmpty, 1));
    // A rectangle without width keeps its coordinates; it is neither grown into a strip 2 pixels
    // wide nor reset to zero.
    EXPECT_EQ(MakeRect(10, 20, 10, 40), InflatedUnlessEmpty(MakeRect(10, 20, 10, 40), 1));
}

TEST(Geometry, SaturatesAtTheEndsOfTheCoordinateRange)
{
    // Its width is 4294967295, more than a LONG holds, so a plain subtraction of its sides would
    // overflow.
    const RECT huge = { -2147483647 - 1, -2147483647 - 1, 2147483647, 2147483647 };
    RECT parts[FRAME_PART_COUNT];
    FrameParts(huge, 2, 0, parts);
    EXPECT_EQ(MakeRect(huge.left, huge.top, huge.left + 2, huge.bottom), parts[2]);
    EXPECT_EQ(MakeRect(huge.right - 2, huge.top, huge.right, huge.bottom), parts[3]);
    // The sides are at the ends of the range already, so growing by one must leave them there and
    // not wrap round.
    EXPECT_EQ(huge, InflatedUnlessEmpty(huge, 1));
    const CaptionPlacement centred = PlaceCaption(BS_CENTER, huge, 0);
    // Half of 4294967295 is 2147483647 after rounding down, which just fits; it comes out right
    // only if the full width is known before it is halved.
    EXPECT_EQ(2147483647, centred.k);
}

}  // namespace
