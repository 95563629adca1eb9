// One flag per pixel of a client area, for unions of odd shapes (update
// regions, uncovered strips, border lines) that are counted, not drawn.
#ifndef TENSILO_BENCH_PIXEL_MASK_H
#define TENSILO_BENCH_PIXEL_MASK_H

#include <windows.h>

#include <vector>

class PixelMask {
public:
    void Reset(int width, int height);
    int Width() const { return m_width; }
    int Height() const { return m_height; }

    bool Contains(int x, int y) const
        { return x >= 0 && y >= 0 && x < m_width && y < m_height; }
    bool IsMarked(int x, int y) const { return Contains(x, y) && m_flags[Index(x, y)]; }
    void Mark(int x, int y)
    {
        if (Contains(x, y))
            m_flags[Index(x, y)] = 1;
    }
    void MarkRect(const RECT& rc);      // clipped to the mask
    void MarkRegion(HRGN hRgn);

    long Count() const;
    // Marked here and not in other (outside other counts as not marked).
    long CountNotIn(const PixelMask& other) const;
    // Marked here and in none of the three.
    long CountNotIn(const PixelMask& a, const PixelMask& b, const PixelMask& c) const;

private:
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * m_width + x; }

    int m_width = 0;
    int m_height = 0;
    std::vector<unsigned char> m_flags;
};

// The rectangles of a region; they never overlap.
std::vector<RECT> RegionRects(HRGN hRgn);
long RegionArea(HRGN hRgn);

#endif
