#include "engine/mirrored_region.h"

#include "engine/window_traits.h"

namespace {

// The buffer lives on the stack, since erases and invalidations come in the
// middle of a resize pass, which allocates nothing.
enum { STACK_RECTS = 256 };

struct RegionRects {
    RGNDATAHEADER header;
    RECT rects[STACK_RECTS];
};

// The region's rectangles, or 0 when there are more than the buffer holds.
DWORD ReadRects(HRGN hRgn, RegionRects* pData)
{
    if (GetRegionData(hRgn, sizeof(*pData), reinterpret_cast<RGNDATA*>(pData)) == 0
        || pData->header.nCount > STACK_RECTS)
        return 0;
    return pData->header.nCount;
}

}  // namespace

void FillRegion(HDC hDC, HRGN hRgn, HBRUSH hBrush)
{
    RegionRects data;
    const DWORD n = (GetLayout(hDC) & LAYOUT_RTL) != 0 ? ReadRects(hRgn, &data) : 0;
    if (n == 0) {
        FillRgn(hDC, hRgn, hBrush);
        return;
    }
    for (DWORD i = 0; i < n; ++i)
        FillRect(hDC, &data.rects[i], hBrush);
}

void InvalidateRegion(HWND hWnd, HRGN hRgn, BOOL bErase)
{
    if (!IsMirrored(hWnd)) {
        InvalidateRgn(hWnd, hRgn, bErase);
        return;
    }
    RegionRects data;
    const DWORD n = ReadRects(hRgn, &data);
    if (n == 0) {
        RECT rcBox;
        if (GetRgnBox(hRgn, &rcBox) != NULLREGION)
            InvalidateRect(hWnd, &rcBox, bErase);
        return;
    }
    for (DWORD i = 0; i < n; ++i)
        InvalidateRect(hWnd, &data.rects[i], bErase);
}
