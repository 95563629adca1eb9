// Direct access to a PixelImage's pixels for the bench's per-pixel loops:
// PixelImage flushes GDI at every pixel, which under wine is a call out of
// the process and made the bench spend most of its time reading pixels.
// Flushes once when made; make it after the drawing it is to see.
#ifndef TENSILO_BENCH_PIXEL_VIEW_H
#define TENSILO_BENCH_PIXEL_VIEW_H

#include <windows.h>

#include "kit/window_pixels.h"

class PixelView {
public:
    explicit PixelView(const PixelImage& image)
        : m_width(image.Width()), m_height(image.Height()), m_pBits(NULL)
    {
        GdiFlush();
        DIBSECTION dib;
        HGDIOBJ hBitmap = GetCurrentObject(image.DC(), OBJ_BITMAP);
        if (hBitmap && GetObjectA(hBitmap, sizeof(dib), &dib) == sizeof(dib))
            m_pBits = static_cast<DWORD*>(dib.dsBm.bmBits);
    }

    bool IsValid() const { return m_pBits != NULL; }
    // Top-down rows of 0x00RRGGBB, as PixelImage keeps them.
    COLORREF At(int x, int y) const
    {
        const DWORD pixel = m_pBits[static_cast<size_t>(y) * m_width + x];
        return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
    }
    void CopyPixel(int x, int y, const PixelView& from)
    {
        const size_t i = static_cast<size_t>(y) * m_width + x;
        m_pBits[i] = from.m_pBits[i];
    }

private:
    int m_width;
    int m_height;
    DWORD* m_pBits;
};

#endif
