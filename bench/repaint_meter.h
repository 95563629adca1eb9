// Watches a dialog and its controls while they handle one size step: the
// update region each one paints, the background pixels that the dialog's
// erases really fill, and the time spent handling WM_SIZE. The meter's own
// work is timed too, so that callers can take it out of their timings.
#ifndef TENSILO_BENCH_REPAINT_METER_H
#define TENSILO_BENCH_REPAINT_METER_H

#include <windows.h>

#include <map>

#include "bench/pixel_mask.h"

// QueryPerformanceCounter ticks, and their length.
LONGLONG NowTicks();
double TicksToMicros(LONGLONG ticks);

struct StepCounts {
    long controlsInvalidated = 0;   // pixels of the controls' update regions, summed
    int nControlBackgrounds = 0;    // erases the dialog made into a control's paint
    LONGLONG sizeTicks = 0;         // inside the dialog's WM_SIZE handling
};

class RepaintMeter {
public:
    // Subclasses the dialog and every control it has now.
    explicit RepaintMeter(HWND hDlg);
    ~RepaintMeter();
    RepaintMeter(const RepaintMeter&) = delete;
    RepaintMeter& operator=(const RepaintMeter&) = delete;

    // Starts a step whose client area will be at most maskSize.
    void BeginStep(SIZE maskSize);
    const StepCounts& Counts() const { return m_counts; }
    // Every dialog pixel that was in an update region during the step.
    const PixelMask& Invalidated() const { return m_invalidated; }
    // Every dialog pixel that an erase of the dialog's own paint filled.
    const PixelMask& Erased() const { return m_erased; }
    LONGLONG OwnTicks() const { return m_ownTicks; }

private:
    static LRESULT CALLBACK WatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CallOriginal(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT TimedSize(HWND hWnd, WPARAM wParam, LPARAM lParam);
    LRESULT MeasuredErase(HWND hWnd, WPARAM wParam, LPARAM lParam);
    void NoteUpdateRegion(HWND hWnd);

    HWND m_hDlg;
    std::map<HWND, WNDPROC> m_originalProcs;
    StepCounts m_counts;
    PixelMask m_invalidated;
    PixelMask m_erased;
    LONGLONG m_ownTicks = 0;
    HRGN m_hScratch;
    HBRUSH m_hSentinel;
};

#endif
