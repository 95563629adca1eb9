/*
 * Puts WatchProc in front of the window procedures of a dialog and its children, and finds the
 * meter of each message through s_meters. Size, paint and erase messages are measured around the
 * call to the original procedure; the rest pass straight through. Counts and masks build up from
 * one BeginStep to the next. Time spent on measuring goes to m_ownTicks, which TimedSize takes out
 * of its result.
 */
#include "bench/repaint_meter.h"

#include "bench/pixel_view.h"
#include "bench/window_call_counter.h"
#include "engine/rate_layout_internals.h"
#include "engine/rate_layout.h"
#include "kit/window_pixels.h"

namespace {

// Painted under each erase to see which pixels the erase covers: a colour
// that no control or background of the bench uses.
const COLORREF kSentinel = RGB(0x01, 0xFE, 0x03);

// Window procedures have no context argument: each watched window's meter.
std::map<HWND, RepaintMeter*> s_meters;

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
    // At a frequency of 10,000,000 ticks per second, 25 ticks are 2.5 microseconds.
    return 1e6 * static_cast<double>(ticks) / static_cast<double>(frequency.QuadPart);
}

RepaintMeter::RepaintMeter(HWND hDlg)
    : m_hDlg(hDlg), m_hScratch(CreateRectRgn(0, 0, 0, 0)), m_hSentinel(CreateSolidBrush(kSentinel))
{
    // Registered before the procedure is swapped, so that WatchProc can find the meter from its
    // first message on.
    s_meters[hDlg] = this;
    m_originalProcs[hDlg] = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hDlg, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProc)));
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        s_meters[h] = this;
        m_originalProcs[h] = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(WatchProc)));
    }
}

RepaintMeter::~RepaintMeter()
{
    for (const auto& entry : m_originalProcs) {
        // A window destroyed in the meantime has no procedure to restore, but its entry must still
        // leave s_meters, or it would keep a pointer to this meter.
        if (IsWindow(entry.first))
            SetWindowLongPtrA(entry.first, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(entry.second));
        s_meters.erase(entry.first);
    }
    DeleteObject(m_hScratch);
    DeleteObject(m_hSentinel);
}

void RepaintMeter::BeginStep(SIZE maskSize)
{
    // m_ownTicks is not cleared and runs on across steps, so callers need the difference between
    // two readings.
    m_counts = StepCounts();
    m_invalidated.Reset(maskSize.cx, maskSize.cy);
    m_erased.Reset(maskSize.cx, maskSize.cy);
    m_erasedAnywhere.Reset(maskSize.cx, maskSize.cy);
    for (PixelMask& mask : m_erasedBy)
        mask.Reset(maskSize.cx, maskSize.cy);
}

LRESULT CALLBACK RepaintMeter::WatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto watched = s_meters.find(hWnd);
    if (watched == s_meters.end())
        return DefWindowProcA(hWnd, message, wParam, lParam);
    RepaintMeter* self = watched->second;
    if (hWnd == self->m_hDlg) {
        if (message == WM_SIZE)
            return self->TimedSize(hWnd, wParam, lParam);
        if (message == WM_ERASEBKGND)
            return self->m_bPassive ? TRUE : self->MeasuredErase(hWnd, wParam, lParam);
    }
    if (message != WM_PAINT)
        return self->CallOriginal(hWnd, message, wParam, lParam);
    // This must come before the original procedure runs, because BeginPaint validates the update
    // region and leaves nothing to read.
    self->NoteUpdateRegion(hWnd);
    const bool bDialog = hWnd == self->m_hDlg;
    // A count rather than a flag, so that a nested paint does not end the outer one early; it adds
    // 0 for a control.
    self->m_nDialogPaints += bDialog;
    const LRESULT result = self->CallOriginal(hWnd, message, wParam, lParam);
    self->m_nDialogPaints -= bDialog;
    return result;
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
    // Erases and paints that happen inside the handler add to m_ownTicks. If the handler took 900
    // ticks and the meter used 200 of them, 700 are added.
    m_counts.sizeTicks += NowTicks() - start - (m_ownTicks - ownAtStart);
    return result;
}

void RepaintMeter::NoteUpdateRegion(HWND hWnd)
{
    WindowCallCounter::Paused paused;
    const LONGLONG start = NowTicks();
    if (GetUpdateRgn(hWnd, m_hScratch, FALSE) != NULLREGION) {
        // The dialog's regions are merged in a mask, so a pixel invalidated twice counts once; the
        // controls' areas are summed, so there it counts twice.
        if (hWnd == m_hDlg)
            m_invalidated.MarkRegion(m_hScratch);
        else
            m_counts.controlsInvalidated += RegionArea(m_hScratch);
    }
    m_ownTicks += NowTicks() - start;
}

EraseOrigin RepaintMeter::OriginOf(HDC hDC) const
{
    HWND hWnd = WindowFromDC(hDC);
    if (hWnd == m_hDlg)
        return m_nDialogPaints ? kDialogPaint : kDialogOutsidePaint;
    // WindowFromDC gives NULL for a memory context, so painting into an image lands here, as does
    // any window that is not a direct child of the dialog.
    if (!hWnd || GetParent(hWnd) != m_hDlg)
        return kOtherContext;
    return IsOpaqueKind(ClassifyControl(hWnd)) ? kOpaqueControl : kSeeThroughControl;
}

LRESULT RepaintMeter::TimedErase(HWND hWnd, WPARAM wParam, LPARAM lParam, EraseOrigin origin)
{
    const long callsAtStart = WindowCallCounter::Total();
    const LONGLONG start = NowTicks();
    const LRESULT result = CallOriginal(hWnd, WM_ERASEBKGND, wParam, lParam);
    const LONGLONG ticks = NowTicks() - start;
    const long calls = WindowCallCounter::Total() - callsAtStart;
    m_counts.eraseTicks += ticks;
    m_counts.eraseCalls += calls;
    ++m_counts.nErases;
    m_counts.eraseTicksBy[origin] += ticks;
    m_counts.eraseCallsBy[origin] += calls;
    ++m_counts.nErasesBy[origin];
    return result;
}

// Fills the erase's clipping area with the sentinel, lets the erase run,
// marks the sentinel pixels it painted over and puts back the ones it left.
// Controls that draw their parent's background under themselves send erases
// with their own device context, offset to the dialog's coordinates: those
// are counted apart, and marked only among the pixels erased anywhere.
LRESULT RepaintMeter::MeasuredErase(HWND hWnd, WPARAM wParam, LPARAM lParam)
{
    LONGLONG start = NowTicks();
    WindowCallCounter::Pause();
    HDC hDC = reinterpret_cast<HDC>(wParam);
    const EraseOrigin origin = OriginOf(hDC);
    const bool bOwnPaint = origin == kDialogPaint || origin == kDialogOutsidePaint;
    if (!bOwnPaint)
        ++m_counts.nControlBackgrounds;
    RECT box;
    // With nothing to paint on there are no pixels to compare, but the erase must still run and be
    // counted.
    if (GetClipBox(hDC, &box) == NULLREGION || IsRectEmpty(&box)) {
        WindowCallCounter::Resume();
        m_ownTicks += NowTicks() - start;
        return TimedErase(hWnd, wParam, lParam, origin);
    }
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    PixelImage before(width, height);
    PixelImage filled(width, height);
    // Taken before the sentinel goes in, as the only copy of the pixels that the erase may leave
    // alone.
    before.CopyFrom(hDC, box.left, box.top);
    FillRect(hDC, &box, m_hSentinel);
    // Read back because the clipping region can be smaller than its box: pixels the fill did not
    // reach show no sentinel here and are skipped below.
    filled.CopyFrom(hDC, box.left, box.top);
    WindowCallCounter::Resume();
    // The meter's clock stops here and restarts after TimedErase, so that the erase's own time is
    // not taken for the meter's.
    m_ownTicks += NowTicks() - start;

    const LRESULT result = TimedErase(hWnd, wParam, lParam, origin);

    start = NowTicks();
    WindowCallCounter::Paused paused;
    PixelImage after(width, height);
    after.CopyFrom(hDC, box.left, box.top);
    const PixelView filledPixels(filled);
    const PixelView beforePixels(before);
    PixelView afterPixels(after);
    if (!filledPixels.IsValid() || !beforePixels.IsValid() || !afterPixels.IsValid()) {
        m_ownTicks += NowTicks() - start;
        return result;
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (filledPixels.At(x, y) != kSentinel)
                continue;
            // The erase left this pixel alone, so its earlier colour goes into the image that is
            // copied back.
            if (afterPixels.At(x, y) == kSentinel) {
                afterPixels.CopyPixel(x, y, beforePixels);
                continue;
            }
            // Image coordinates start at the clip box: with box.left at 40, column 3 is column 43
            // of the mask.
            if (bOwnPaint)
                m_erased.Mark(box.left + x, box.top + y);
            m_erasedAnywhere.Mark(box.left + x, box.top + y);
            m_erasedBy[origin].Mark(box.left + x, box.top + y);
        }
    }
    after.CopyTo(hDC, box.left, box.top);
    m_ownTicks += NowTicks() - start;
    return result;
}
