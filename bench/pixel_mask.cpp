/*
 * Stores the marks row by row, one byte of 0 or 1 per pixel, so that overlapping shapes merge and
 * counting is a plain scan. Regions are first broken into rectangles, which are then marked one at
 * a time. Reset must come first, since a new mask has no pixels and ignores marks.
 */
#include "bench/pixel_mask.h"

#include <algorithm>

void PixelMask::Reset(int width, int height)
{
    m_width = std::max(width, 0);
    m_height = std::max(height, 0);
    m_flags.assign(static_cast<size_t>(m_width) * m_height, 0);
}

void PixelMask::MarkRect(const RECT& rc)
{
    // Clipping here keeps the unchecked writes below inside m_flags: columns -5 to 10 on a mask 8
    // wide become 0 to 8, right edge excluded. An inverted rectangle runs no loop.
    const int left = std::max<int>(rc.left, 0);
    const int right = std::min<int>(rc.right, m_width);
    const int top = std::max<int>(rc.top, 0);
    const int bottom = std::min<int>(rc.bottom, m_height);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            m_flags[Index(x, y)] = 1;
}

void PixelMask::MarkRegion(HRGN hRgn)
{
    for (const RECT& rc : RegionRects(hRgn))
        MarkRect(rc);
}

long PixelMask::Count() const
{
    return static_cast<long>(std::count(m_flags.begin(), m_flags.end(), 1));
}

long PixelMask::CountNotIn(const PixelMask& other) const
{
    long n = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            n += m_flags[Index(x, y)] && !other.IsMarked(x, y);
    // IsMarked checks bounds, so the other mask may have a different size.
    return n;
}

long PixelMask::CountNotIn(const PixelMask& a, const PixelMask& b, const PixelMask& c) const
{
    long n = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            n += m_flags[Index(x, y)] && !a.IsMarked(x, y) && !b.IsMarked(x, y)
                && !c.IsMarked(x, y);
    return n;
}

std::vector<RECT> RegionRects(HRGN hRgn)
{
    std::vector<RECT> rects;
    // The first call only asks for the size, as the data grows with the number of rectangles.
    const DWORD nBytes = GetRegionData(hRgn, 0, NULL);
    if (nBytes == 0)
        return rects;
    std::vector<BYTE> data(nBytes);
    RGNDATA* pData = reinterpret_cast<RGNDATA*>(data.data());
    if (GetRegionData(hRgn, nBytes, pData) == 0)
        return rects;
    const RECT* pRects = reinterpret_cast<const RECT*>(pData->Buffer);
    rects.assign(pRects, pRects + pData->rdh.nCount);
    return rects;
}

long RegionArea(HRGN hRgn)
{
    long area = 0;
    for (const RECT& rc : RegionRects(hRgn))
        area += static_cast<long>(rc.right - rc.left) * (rc.bottom - rc.top);
    return area;
}
