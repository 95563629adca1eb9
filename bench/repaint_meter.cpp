#include "bench/repaint_meter.h"

#include "support/window_pixels.h"

namespace {

// Painted under each erase to see which pixels the erase covers: a colour
// that no control or background of the bench uses.
const COLORREF kSentinel = RGB(0x01, 0xFE, 0x03);

// Window procedures have no context argument: one meter watches at a time.
RepaintMeter* s_pActiveMeter = NULL;

}  // namespace

LONGLONG NowTicks()
{
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

double TicksToMicros(LONGLONG ticks)
{
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return 1e6 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

RepaintMeter::RepaintMeter(HWND hDlg)
    : m_hDlg(hDlg), m_hScratch(CreateRectRgn(0, 0, 0, 0)), m_hSentinel(CreateSolidBrush(kSentinel))
{
    s_pActiveMeter = this;
    m_originalProcs[hDlg] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hDlg, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProc)));
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        m_originalProcs[h] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProc)));
    }
}

RepaintMeter::~RepaintMeter()
{
    for (const auto& entry : m_originalProcs) {
        if (IsWindow(entry.first))
            SetWindowLongPtrA(entry.first, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.second));
    }
    DeleteObject(m_hScratch);
    DeleteObject(m_hSentinel);
    s_pActiveMeter = NULL;
}

void RepaintMeter::BeginStep(SIZE maskSize)
{
    m_counts = StepCounts();
    m_invalidated.Reset(maskSize.cx, maskSize.cy);
    m_erased.Reset(maskSize.cx, maskSize.cy);
}

LRESULT CALLBACK RepaintMeter::WatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RepaintMeter* self = s_pActiveMeter;
    if (hWnd == self->m_hDlg) {
        if (message == WM_SIZE)
            return self->TimedSize(hWnd, wParam, lParam);
        if (message == WM_ERASEBKGND)
            return self->MeasuredErase(hWnd, wParam, lParam);
    }
    if (message == WM_PAINT)
        self->NoteUpdateRegion(hWnd);
    return self->CallOriginal(hWnd, message, wParam, lParam);
}

LRESULT RepaintMeter::CallOriginal(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto it = m_originalProcs.find(hWnd);
    if (it == m_originalProcs.end())
        return DefWindowProcA(hWnd, message, wParam, lParam);
    return CallWindowProcA(it->second, hWnd, message, wParam, lParam);
}

LRESULT RepaintMeter::TimedSize(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    const LONGLONG start = NowTicks();
    const LONGLONG ownAtStart = m_ownTicks;
    const LRESULT result = CallOriginal(hWnd, WM_SIZE, wParam, lParam);
    m_counts.sizeTicks += NowTicks() - start - (m_ownTicks - ownAtStart);
    return result;
}

void RepaintMeter::NoteUpdateRegion(HWND hWnd)
{
    const LONGLONG start = NowTicks();
    if (GetUpdateRgn(hWnd, m_hScratch, FALSE) != NULLREGION) {
        if (hWnd == m_hDlg)
            m_invalidated.MarkRegion(m_hScratch);
        else
            m_counts.controlsInvalidated += RegionArea(m_hScratch);
    }
    m_ownTicks += NowTicks() - start;
}

// Fills the erase's clipping area with the sentinel, lets the erase run,
// marks the sentinel pixels it painted over and puts back the ones it left.
// Controls that draw their parent's background under themselves send erases
// with their own device context: those are counted, not measured.
LRESULT RepaintMeter::MeasuredErase(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    LONGLONG start = NowTicks();
    HDC hDC = reinterpret_cast<HDC>(wParam);
    RECT box;
    if (WindowFromDC(hDC) != m_hDlg) {
        ++m_counts.nControlBackgrounds;
        m_ownTicks += NowTicks() - start;
        return CallOriginal(hWnd, WM_ERASEBKGND, wParam, lParam);
    }
    if (GetClipBox(hDC, &box) == NULLREGION || IsRectEmpty(&box)) {
        m_ownTicks += NowTicks() - start;
        return CallOriginal(hWnd, WM_ERASEBKGND, wParam, lParam);
    }
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    PixelImage before(width, height);
    PixelImage filled(width, height);
    before.CopyFrom(hDC, box.left, box.top);
    FillRect(hDC, &box, m_hSentinel);
    filled.CopyFrom(hDC, box.left, box.top);
    m_ownTicks += NowTicks() - start;

    const LRESULT result = CallOriginal(hWnd, WM_ERASEBKGND, wParam, lParam);

    start = NowTicks();
    PixelImage after(width, height);
    after.CopyFrom(hDC, box.left, box.top);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (filled.PixelAt(x, y) != kSentinel)
                continue;
            if (after.PixelAt(x, y) == kSentinel)
                after.SetPixelAt(x, y, before.PixelAt(x, y));
            else
                m_erased.Mark(box.left + x, box.top + y);
        }
    }
    after.CopyTo(hDC, box.left, box.top);
    m_ownTicks += NowTicks() - start;
    return result;
}
