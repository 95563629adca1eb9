/*
 * Ties a DIB section to a memory device context, so that GDI draws into the same memory that At
 * and Set index directly. The object owns both handles.
 */
#include "bench/pixel_buffer.h"

PixelBuffer::PixelBuffer(int width, int height)
    : m_width(width), m_height(height), m_hDC(NULL), m_hBitmap(NULL), m_hOldBitmap(NULL),
      m_pBits(NULL)
{
    if (width <= 0 || height <= 0)
        return;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = width;
    // A negative height puts the top row first, which the y * m_width + x indexing relies on.
    bmi.bmiHeader.biHeight = -height;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    m_hBitmap = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_hDC = CreateCompatibleDC(NULL);
    // m_pBits stays NULL here, so IsValid reports the failure; the destructor frees whichever
    // handle was made.
    if (!m_hBitmap || !m_hDC)
        return;
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
    m_pBits = static_cast<DWORD*>(pBits);
}

PixelBuffer::~PixelBuffer()
{
    if (m_hDC) {
        // A bitmap cannot be deleted while it is selected into a context.
        if (m_hOldBitmap)
            SelectObject(m_hDC, m_hOldBitmap);
        DeleteDC(m_hDC);
    }
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
}

void PixelBuffer::CopyFrom(HDC hSource, int x, int y)
{
    BitBlt(m_hDC, 0, 0, m_width, m_height, hSource, x, y, SRCCOPY);
    GdiFlush();
}

void PixelBuffer::CopyTo(HDC hTarget, int x, int y) const
{
    BitBlt(hTarget, x, y, m_width, m_height, m_hDC, 0, 0, SRCCOPY);
    GdiFlush();
}
