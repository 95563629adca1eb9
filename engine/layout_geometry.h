// The border geometry of controls, as pure functions over plain values.
//
// A see-through control (group box, frame static) is described by its part
// rects: index 0 the whole rectangle, then the border pieces that are
// compared before and after a move. Every coordinate is computed in 64 bits
// and saturated, so rectangles at the ends of the 32-bit range stay defined.
#ifndef TENSILO_ENGINE_LAYOUT_GEOMETRY_H
#define TENSILO_ENGINE_LAYOUT_GEOMETRY_H

#include <windows.h>

enum {
    GROUPBOX_PART_COUNT = 9,
    FRAME_PART_COUNT = 5,
    MAX_UNCOVERED_STRIPS = 4,
    MAX_SOLID_LINES = 5,
    MAX_RECT_PIECES = 4,
    MAX_LINE_PIECES = 2
};

// Width of the edge that WS_EX_CLIENTEDGE (2), WS_EX_DLGMODALFRAME (3) and
// WS_EX_STATICEDGE (1, only without the modal frame) draw around a control.
int EdgeThickness(DWORD exStyle);

// Where a group box's caption sits: k is its distance from the box's left
// edge, a the direction an edge pushes it (-1 left-aligned: it moves right;
// +1 right-aligned: it moves left; 0 centred).
struct CaptionPlacement {
    int k;
    int a;
};
CaptionPlacement PlaceCaption(DWORD style, const RECT& rc, int captionWidth);

// Parts of a group box without an edge: lines, caption box (empty when the
// box has no text) and the three edge parts, empty.
void GroupBoxParts(const RECT& rc, SIZE caption, int k, bool hasText,
                   RECT parts[GROUPBOX_PART_COUNT]);

// Makes room for an edge of thickness d: lines and caption move inwards,
// parts 6 to 8 become the edge beside and above the top line.
void AddGroupBoxEdge(RECT parts[GROUPBOX_PART_COUNT], int d, int a);

// Line width of a frame static: 2 for an etched frame, 1 for other frames
// and etched lines.
int FrameLineWidth(DWORD style);

// The four edges of a frame of line width e inside an edge of thickness d.
void FrameParts(const RECT& rc, int e, int d, RECT parts[FRAME_PART_COUNT]);

// The part of oldRect that newRect no longer covers, as up to four strips
// (top, bottom, left, right, each tested in that order). Strips span the
// whole old rectangle, so they overlap at the corners. An old rectangle
// without area covered nothing and gives none. Returns the count.
int UncoveredStrips(const RECT& oldRect, const RECT& newRect,
                    RECT strips[MAX_UNCOVERED_STRIPS]);

// The pixels of a group box's lines (parts as GroupBoxParts gives them, cut
// to the box) that it paints opaque in the classic and the themed look
// alike: the outermost row or column of the bottom and side lines, short of
// the rounded corners (three pixels from each end) and, on the sides, of
// a caption's height from the top. Pieces without area are left out.
// Returns the count.
int GroupBoxSolidLines(const RECT parts[GROUPBOX_PART_COUNT],
                       RECT solids[MAX_SOLID_LINES]);

// Where a line of a see-through control (a horizontal or a vertical part)
// changes when it goes from oldLine to newLine: the new line grown by a
// pixel, less, if it kept its place across its length, the stretch that
// both share, kept four pixels clear of either end (corners). Nothing for
// a line that stays. Returns the count.
int ChangedLinePieces(const RECT& oldLine, const RECT& newLine, bool bHorizontal,
                      RECT pieces[MAX_LINE_PIECES]);

// a less b, as up to four rectangles that do not overlap (the rows above
// and below b across a, then the columns beside b). Returns the count.
int RectMinusRect(const RECT& a, const RECT& b, RECT pieces[MAX_RECT_PIECES]);

// Rectangles compared and cut in memory: under wine every call into the
// window system costs a round trip, even EqualRect or IntersectRect.
bool SameRect(const RECT& a, const RECT& b);
bool SameSize(const RECT& a, const RECT& b);
// The common part of a and b into *pCommon; false when it has no area.
bool IntersectRects(const RECT& a, const RECT& b, RECT* pCommon);

// rc grown by n on every side; an empty rectangle stays as it is.
RECT InflatedUnlessEmpty(const RECT& rc, int n);

// Cuts border parts 1 to nParts - 1 to the whole rectangle, part 0: a
// control paints nothing outside its window, and a small control's lines
// would otherwise reach past it or come out inverted. A part left without
// area becomes the empty rectangle.
void ClipPartsToWhole(RECT* pParts, int nParts);

// The bits a window laid out right to left keeps through a change of size,
// for WM_NCCALCSIZE's valid rectangles (screen coordinates): its children
// keep their distance from the client area's right edge, so the kept part
// is the overlap of the old and new client areas aligned at their right and
// top edges. The window system copies them to the destination mirrored
// within the window, so pDestination is that mirror image in the new client
// area, and pSource the kept part of the old one. A wider window keeps one
// column less than the old width: a copy that leaves its bits at the same
// place in the window is skipped, and would leave them at the left edge.
// Returns the width kept, which the window shows valid from its logical
// left (right) edge; 0, with both rectangles empty, when nothing is kept.
LONG MirroredValidRects(const RECT& oldClient, const RECT& newClient, RECT* pDestination,
                        RECT* pSource);

#endif
