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

// Whose paint an erase of the dialog's background was made for. The window
// system also erases the dialog outside its paint, after each move of a
// control that leaves an area to erase (wine, like Windows, erases the parent
// after a child's geometry changes).
enum EraseOrigin {
    kDialogPaint, kDialogOutsidePaint, kOpaqueControl, kSeeThroughControl, kOtherContext,
    kEraseOrigins
};

struct StepCounts {
    long controlsInvalidated = 0;   // pixels of the controls' update regions, summed
    int nControlBackgrounds = 0;    // erases the dialog made into a control's paint
    int nErases = 0;                // every erase of the dialog's background
    long eraseCalls = 0;            // window calls made while handling them
    LONGLONG eraseTicks = 0;        // time spent handling them
    int nErasesBy[kEraseOrigins] = {};
    long eraseCallsBy[kEraseOrigins] = {};
    LONGLONG eraseTicksBy[kEraseOrigins] = {};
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
    // Every dialog pixel that any erase filled, also one made into a
    // control's paint: what the user may see flash if a control then
    // paints over it.
    const PixelMask& ErasedAnywhere() const { return m_erasedAnywhere; }
    // The same, by whose paint the erase was for.
    const PixelMask& ErasedBy(EraseOrigin origin) const { return m_erasedBy[origin]; }
    LONGLONG OwnTicks() const { return m_ownTicks; }
    // While the bench itself paints controls into images (to read what they
    // draw), the dialog's erases made for those paints are answered at once:
    // the image already holds the background colour, and none of it belongs
    // to a step.
    void SetPassive(bool bPassive) { m_bPassive = bPassive; }

private:
    static LRESULT CALLBACK WatchProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT CallOriginal(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT TimedSize(HWND hWnd, WPARAM wParam, LPARAM lParam);
    LRESULT MeasuredErase(HWND hWnd, WPARAM wParam, LPARAM lParam);
    LRESULT TimedErase(HWND hWnd, WPARAM wParam, LPARAM lParam, EraseOrigin origin);
    EraseOrigin OriginOf(HDC hDC) const;
    void NoteUpdateRegion(HWND hWnd);

    HWND m_hDlg;
    std::map<HWND, WNDPROC> m_originalProcs;
    StepCounts m_counts;
    PixelMask m_invalidated;
    PixelMask m_erased;
    PixelMask m_erasedAnywhere;
    PixelMask m_erasedBy[kEraseOrigins];
    LONGLONG m_ownTicks = 0;
    int m_nDialogPaints = 0;    // nesting of the dialog's WM_PAINT
    bool m_bPassive = false;
    HRGN m_hScratch;
    HBRUSH m_hSentinel;
};

#endif
