/*
 * Captures a window as it stands, forces a complete repaint, captures it again and compares the
 * two images pixel by pixel. Both captures follow a pause that lets pending timers and paints run.
 */
#include "kit/repaint_comparison.h"

#include "kit/engine_fixture.h"
#include "kit/message_pump.h"

#include <sstream>

void PauseDragging()
{
    // About 60 ms in short steps, with messages handled after each, so that a timer set along the
    // way can still fire.
    for (int i = 0; i < 6; ++i) {
        Sleep(10);
        PumpMessages();
    }
    PumpMessages();
}

std::string FullPath(const std::string& path)
{
    char sz[MAX_PATH];
    const DWORD n = GetFullPathNameA(path.c_str(), sizeof(sz), sz, NULL);
    // When the buffer is too small the call returns the size it needs, so a large n means failure
    // and the path is returned as given.
    return n > 0 && n < sizeof(sz) ? std::string(sz) : path;
}

void WriteDifference(const PixelImage& a, const PixelImage& b, const std::string& path)
{
    PixelImage diff(a.Width(), a.Height());
    diff.Fill(RGB(0, 0, 0));
    // Runs over the size of a, so b must have the same size.
    for (int y = 0; y < a.Height(); ++y) {
        for (int x = 0; x < a.Width(); ++x) {
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                const RECT pixel = { x, y, x + 1, y + 1 };
                diff.FillRect(pixel, RGB(255, 255, 255));
            }
        }
    }
    diff.WritePng(path);
}

StaleComparison CompareWithFullRepaint(HWND hWnd, const std::string& stem)
{
    PauseDragging();
    StaleComparison c = {};
    c.client = ClientSize(hWnd);
    PixelImage painted(c.client.cx, c.client.cy);
    // A failed capture returns with bCaptured still false.
    if (!painted.CaptureFrom(hWnd))
        return c;
    // Must come after the first capture, since it paints over stale pixels; child windows are
    // included.
    RedrawWindow(hWnd, NULL, NULL, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PauseDragging();
    PixelImage repainted(c.client.cx, c.client.cy);
    if (!repainted.CaptureFrom(hWnd))
        return c;
    c.bCaptured = true;
    c.nStale = painted.CountDifferences(repainted, &c.first);
    c.crPainted = painted.PixelAt(c.first.x, c.first.y);
    c.crRepainted = repainted.PixelAt(c.first.x, c.first.y);
    if (c.nStale != 0 && !stem.empty()) {
        painted.WritePng(stem + "_painted.png");
        repainted.WritePng(stem + "_repainted.png");
        WriteDifference(painted, repainted, stem + "_difference.png");
    }
    return c;
}

std::string DescribeStale(const StaleComparison& c, const char* pszWhere)
{
    std::ostringstream text;
    text << c.nStale << " stale pixels " << pszWhere << " (client " << c.client.cx << " x "
         << c.client.cy << "), first at (" << c.first.x << ", " << c.first.y
         << "): " << DescribeColor(c.crPainted) << " instead of " << DescribeColor(c.crRepainted);
    return text.str();
}
