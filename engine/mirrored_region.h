// Regions in windows and contexts laid out right to left (WS_EX_LAYOUTRTL,
// LAYOUT_RTL), given in their mirrored coordinates and mirrored by the
// window system. Measured under wine, both go wrong there for a region as
// a whole, and both are right for its rectangles one by one.
#ifndef TENSILO_ENGINE_MIRRORED_REGION_H
#define TENSILO_ENGINE_MIRRORED_REGION_H

#include <windows.h>

// In a mirrored context FillRgn mirrors a region about the last pixel
// column, one pixel off the mirroring of rectangles, window places and clip
// boxes: a fill around the opaque controls painted one column of each and
// left a column of background beside it. There the region is filled
// rectangle by rectangle, as FillRect mirrors them. Any other context, and a
// region of more rectangles than a fill of a dialog has, gets FillRgn.
void FillRegion(HDC hDC, HRGN hRgn, HBRUSH hBrush);

// Invalidating a region of a mirrored window loses the rectangles of any
// band that holds more than one (the mirrored band comes out in the wrong
// order): strips of a pass were never erased. There each rectangle is
// invalidated on its own, and a region of more rectangles than that is worth
// invalidates its bounding box. Any other window gets InvalidateRgn.
void InvalidateRegion(HWND hWnd, HRGN hRgn, BOOL bErase);

#endif
