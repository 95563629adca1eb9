/*
 * Keeps an image as a 32-bit DIB section selected into a memory device context, so that GDI
 * drawing and direct access through m_pBits reach the same memory. GDI may batch its work, hence
 * the GdiFlush calls next to direct access. When creation fails m_pBits stays null, which the
 * methods test before they touch pixels. WritePng turns the pixels into RGB rows and wraps them
 * with the helpers for checksums, chunks and stored blocks.
 */
#include "kit/window_pixels.h"

#include <stdint.h>
#include <stdio.h>

#include <vector>

namespace {

// Red and blue trade places: pixel 0x00102030 is RGB(16, 32, 48), which as a COLORREF is
// 0x00302010.
COLORREF FromPixel(DWORD pixel)
{
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// ---- PNG: stored (uncompressed) deflate blocks need no compressor -------

uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0)
{
    // Inverting on entry and exit lets an earlier result be passed as crc to continue over more
    // bytes.
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

uint32_t Adler32(const std::vector<uint8_t>& data)
{
    // Reducing both sums at each byte keeps them below 65521, so neither overflows and b fits the
    // upper 16 bits.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return (b << 16) | a;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    PutBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    // The checksum covers the type and the data but not the length, so start is taken after the
    // length is written.
    PutBigEndian(out, Crc32(&out[start], out.size() - start));
}

std::vector<uint8_t> StoredZlib(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> z = { 0x78, 0x01 };
    size_t pos = 0;
    // The body runs once even for empty input, since the stream needs a final block. 65536 bytes
    // give a block of 65535 with flag 0, then one of 1 byte with flag 1.
    do {
        const size_t n = raw.size() - pos < 65535 ? raw.size() - pos : 65535;
        const bool bLast = pos + n == raw.size();
        z.push_back(bLast ? 1 : 0);
        z.push_back(static_cast<uint8_t>(n));
        z.push_back(static_cast<uint8_t>(n >> 8));
        // The length is followed by its complement, both low byte first, unlike the big-endian
        // checksum at the end.
        z.push_back(static_cast<uint8_t>(~n));
        z.push_back(static_cast<uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
        pos += n;
    } while (pos < raw.size());
    PutBigEndian(z, Adler32(raw));
    return z;
}

}  // namespace

PixelImage::PixelImage(int width, int height)
    : m_width(width), m_height(height), m_hDC(NULL), m_hBitmap(NULL), m_hOldBitmap(NULL),
      m_pBits(NULL)
{
    if (width <= 0 || height <= 0)
        return;
    BITMAPINFO bmi = {};
    bmi.bmiHeader.biSize = sizeof(bmi.bmiHeader);
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = -height;   // top-down
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* pBits = NULL;
    m_hBitmap = CreateDIBSection(NULL, &bmi, DIB_RGB_COLORS, &pBits, NULL, 0);
    m_hDC = CreateCompatibleDC(NULL);
    if (!m_hBitmap || !m_hDC)
        return;
    m_hOldBitmap = SelectObject(m_hDC, m_hBitmap);
    // Set last, so a non-null m_pBits also means that the bitmap and the device context exist.
    m_pBits = static_cast<DWORD*>(pBits);
}

PixelImage::~PixelImage()
{
    if (m_hDC) {
        // A bitmap cannot be deleted while it is selected, so the old one goes back in first.
        if (m_hOldBitmap)
            SelectObject(m_hDC, m_hOldBitmap);
        DeleteDC(m_hDC);
    }
    if (m_hBitmap)
        DeleteObject(m_hBitmap);
}

void PixelImage::Fill(COLORREF color)
{
    const RECT rc = { 0, 0, m_width, m_height };
    FillRect(rc, color);
}

void PixelImage::FillRect(const RECT& rc, COLORREF color)
{
    if (!m_pBits)
        return;
    HBRUSH hBrush = CreateSolidBrush(color);
    ::FillRect(m_hDC, &rc, hBrush);
    DeleteObject(hBrush);
    GdiFlush();
}

COLORREF PixelImage::PixelAt(int x, int y) const
{
    if (!m_pBits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return CLR_INVALID;
    GdiFlush();
    return FromPixel(m_pBits[static_cast<size_t>(y) * m_width + x]);
}

void PixelImage::SetPixelAt(int x, int y, COLORREF color)
{
    if (!m_pBits || x < 0 || y < 0 || x >= m_width || y >= m_height)
        return;
    GdiFlush();
    m_pBits[static_cast<size_t>(y) * m_width + x] =
        (GetRValue(color) << 16) | (GetGValue(color) << 8) | GetBValue(color);
}

bool PixelImage::CopyFrom(HDC hSource, int x, int y)
{
    if (!m_pBits)
        return false;
    const BOOL bCopied = BitBlt(m_hDC, 0, 0, m_width, m_height, hSource, x, y, SRCCOPY);
    GdiFlush();
    return bCopied != FALSE;
}

void PixelImage::CopyTo(HDC hTarget, int x, int y) const
{
    if (!m_pBits)
        return;
    GdiFlush();
    BitBlt(hTarget, x, y, m_width, m_height, m_hDC, 0, 0, SRCCOPY);
}

bool PixelImage::CaptureFrom(HWND hWnd, bool bWholeWindow)
{
    HDC hSource = bWholeWindow ? GetWindowDC(hWnd) : GetDC(hWnd);
    if (!hSource)
        return false;
    // Either device context has its origin at the corner of the area it covers, so (0, 0) fits
    // both.
    const bool bCopied = CopyFrom(hSource, 0, 0);
    ReleaseDC(hWnd, hSource);
    return bCopied;
}

int PixelImage::CountDifferences(const PixelImage& other, POINT* pFirst) const
{
    if (!m_pBits || !other.m_pBits || m_width != other.m_width || m_height != other.m_height)
        return m_width * m_height;
    GdiFlush();
    int nDiffer = 0;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            const size_t i = static_cast<size_t>(y) * m_width + x;
            // The top byte is no part of the colour and GDI may leave anything there.
            if ((m_pBits[i] & 0xFFFFFF) == (other.m_pBits[i] & 0xFFFFFF))
                continue;
            if (nDiffer++ == 0 && pFirst) {
                pFirst->x = x;
                pFirst->y = y;
            }
        }
    }
    return nDiffer;
}

int PixelImage::CountMovedDifferences(const PixelImage& moved, const RECT& rc, int dx,
                                      int dy) const
{
    int nDiffer = 0;
    // A point outside one image reads as CLR_INVALID and counts as different; outside both it
    // counts as equal.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            nDiffer += PixelAt(x, y) != moved.PixelAt(x + dx, y + dy);
    return nDiffer;
}

bool PixelImage::WritePng(const std::string& path) const
{
    if (!m_pBits)
        return false;
    GdiFlush();
    std::vector<uint8_t> raw;
    // A row is one filter byte and three bytes per pixel: 10 x 2 pixels take 62 bytes.
    raw.reserve(static_cast<size_t>(m_height) * (1 + 3 * m_width));
    for (int y = 0; y < m_height; ++y) {
        raw.push_back(0);   // filter: none
        for (int x = 0; x < m_width; ++x) {
            const DWORD pixel = m_pBits[static_cast<size_t>(y) * m_width + x];
            raw.push_back(static_cast<uint8_t>(pixel >> 16));
            raw.push_back(static_cast<uint8_t>(pixel >> 8));
            raw.push_back(static_cast<uint8_t>(pixel));
        }
    }
    std::vector<uint8_t> header;
    PutBigEndian(header, static_cast<uint32_t>(m_width));
    PutBigEndian(header, static_cast<uint32_t>(m_height));
    header.insert(header.end(), { 8, 2, 0, 0, 0 });     // 8-bit RGB

    std::vector<uint8_t> png = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", std::vector<uint8_t>());

    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    const bool bWritten = fwrite(png.data(), 1, png.size(), f) == png.size();
    // fclose comes first in the condition so that the file is closed after a short write too, and
    // a failed final flush counts as failure.
    return fclose(f) == 0 && bWritten;
}

std::string DescribeColor(COLORREF color)
{
    char sz[32];
    snprintf(sz, sizeof(sz), "RGB(%u, %u, %u)", static_cast<unsigned>(GetRValue(color)),
             static_cast<unsigned>(GetGValue(color)), static_cast<unsigned>(GetBValue(color)));
    return sz;
}
