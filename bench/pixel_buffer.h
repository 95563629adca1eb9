// A 32-bit top-down memory bitmap with a device context, for reading back
// what a window has painted pixel by pixel.
#ifndef TENSILO_BENCH_PIXEL_BUFFER_H
#define TENSILO_BENCH_PIXEL_BUFFER_H

#include <windows.h>

class PixelBuffer {
public:
    PixelBuffer(int width, int height);
    ~PixelBuffer();
    PixelBuffer(const PixelBuffer&) = delete;
    PixelBuffer& operator=(const PixelBuffer&) = delete;

    bool IsValid() const { return m_pBits != NULL; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    HDC DC() const { return m_hDC; }

    // 0x00RRGGBB; call after GDI has drawn into the buffer.
    DWORD At(int x, int y) const { return m_pBits[y * m_width + x] & 0xFFFFFF; }
    void Set(int x, int y, DWORD pixel) { m_pBits[y * m_width + x] = pixel; }

    // Copies width x height pixels from (x, y) of hSource into the buffer.
    void CopyFrom(HDC hSource, int x, int y);
    // Copies the buffer back to (x, y) of hTarget, within hTarget's clipping.
    void CopyTo(HDC hTarget, int x, int y) const;

private:
    int m_width;
    int m_height;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
    DWORD* m_pBits;
};

// The 0x00RRGGBB form of a COLORREF, as the buffer stores it.
inline DWORD PixelOf(COLORREF color)
{
    return (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

#endif
