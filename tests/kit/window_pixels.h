// Pixels read back from real windows: a 32-bit top-down image that a test
// can paint into, capture a window into, compare and write out as a PNG.
#ifndef TENSILO_TESTS_KIT_WINDOW_PIXELS_H
#define TENSILO_TESTS_KIT_WINDOW_PIXELS_H

#include <windows.h>

#include <string>

class PixelImage {
public:
    PixelImage(int width, int height);
    ~PixelImage();
    PixelImage(const PixelImage&) = delete;
    PixelImage& operator=(const PixelImage&) = delete;

    bool IsValid() const { return m_pBits != NULL; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // A memory device context with the image selected, for painting into.
    HDC DC() const { return m_hDC; }

    void Fill(COLORREF color);
    void FillRect(const RECT& rc, COLORREF color);
    // COLORREF (0x00BBGGRR) of a pixel; CLR_INVALID outside the image.
    COLORREF PixelAt(int x, int y) const;
    // Ignored outside the image.
    void SetPixelAt(int x, int y, COLORREF color);

    // Copies the image's size from (x, y) of hSource, or back to (x, y) of
    // hTarget within its clipping.
    bool CopyFrom(HDC hSource, int x, int y);
    void CopyTo(HDC hTarget, int x, int y) const;

    // Copies the window's client area (bWholeWindow: caption and frame too)
    // as it is on screen; the window must be visible and uncovered.
    bool CaptureFrom(HWND hWnd, bool bWholeWindow = false);

    // Number of pixels that differ from other's (all of them if the sizes
    // differ); *pFirst receives the first differing point.
    int CountDifferences(const PixelImage& other, POINT* pFirst = NULL) const;
    // Number of pixels of rc in this image that differ in moved at rc moved
    // by (dx, dy): what a copy of rc's pixels to the new place got wrong.
    int CountMovedDifferences(const PixelImage& moved, const RECT& rc, int dx, int dy) const;

    // An 8-bit RGB PNG, for looking at a failure.
    bool WritePng(const std::string& path) const;

private:
    int m_width;
    int m_height;
    HDC m_hDC;
    HBITMAP m_hBitmap;
    HGDIOBJ m_hOldBitmap;
    DWORD* m_pBits;     // 0x00RRGGBB per pixel, rows top-down
};

std::string DescribeColor(COLORREF color);

#endif
