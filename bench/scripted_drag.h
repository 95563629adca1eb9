// A scripted drag of a dialog's frame: size steps through the real
// SetWindowPos / WM_SIZE path, each followed by the paint it causes, with
// the repaint of every step measured.
#ifndef TENSILO_BENCH_SCRIPTED_DRAG_H
#define TENSILO_BENCH_SCRIPTED_DRAG_H

#include <windows.h>

#include <map>
#include <vector>

#include "bench/lower_bound.h"
#include "bench/repaint_meter.h"

// Client size changes from the dialog's initial size: out to reach in both
// axes, back in along one axis and then the other to below the start, out
// again, home. stepsPerLeg steps per leg.
std::vector<SIZE> DragScript(SIZE reach, int stepsPerLeg);

struct StepSample {
    long invalidated = 0;       // dialog pixels in update regions
    long erased = 0;            // dialog pixels filled by background erases
    long controls = 0;          // control pixels in update regions
    int controlBackgrounds = 0; // dialog erases made for controls' own paints
    long lowerBound = 0;        // dialog pixels that had to change
    long missed = 0;            // of those, pixels no update region held, no
                                // erase painted and no control paints now
    long flicker = 0;           // pixels erased to the background, then drawn
                                // over by a control within the same step
    long windowCalls = 0;       // window-system calls of the step (the meter's
                                // own and the two that drive the step left out)
    int erases = 0;             // background erases, the controls' ones included
    long eraseCalls = 0;        // window-system calls made inside them
    double eraseMicros = 0;     // time spent inside them
    int erasesBy[kEraseOrigins] = {};       // the same, by whose paint they were for
    long eraseCallsBy[kEraseOrigins] = {};
    double eraseMicrosBy[kEraseOrigins] = {};
    double sizeMicros = 0;      // handling WM_SIZE
    double paintMicros = 0;     // the paint that follows
    double stepMicros = 0;      // the whole step, window system included
};

class ScriptedDrag {
public:
    ScriptedDrag(HWND hDlg, COLORREF crBack);

    // Runs the script once; returns one sample per step.
    std::vector<StepSample> Run(const std::vector<SIZE>& script);
    // Lets a pending frame refresh timer fire and measures its paint.
    StepSample Settle();

    // Invalidated pixels beyond the lower bound, summed over every step so
    // far, by the control whose old place (widened by a pixel) holds them;
    // index -1 collects the rest. Says where extra area goes.
    const std::map<int, long>& ExcessByControl() const { return m_excess; }
    HWND ControlAt(int index) const;
    // Flicker pixels summed over every step so far, by the control that now
    // shows there (index -1: none) and by whose paint the erase was for.
    const std::map<std::pair<int, int>, long>& FlickerByControl() const { return m_flickerBy; }

private:
    StepSample Step(SIZE change);
    // The meter's pixel and control counts of the step just measured.
    StepSample CountedSample() const;
    SIZE ClientSize() const;
    // Pixels erased during the step that now show something other than
    // the background: a control painted over them after the erase. Notes
    // them by control, from m_owner.
    long FlickerPixels();
    // m_owner from the shapes in z-order: the topmost control at a pixel
    // (widened by widen) owns it.
    void NoteOwners(const std::vector<ControlShape>& shapes, int width, int height, int widen);
    void NoteExcess(const PixelMask& invalidated, const PixelMask& lowerBound);

    HWND m_hDlg;
    COLORREF m_crBack;
    SIZE m_initialWindow;
    SIZE m_initialClient;
    RepaintMeter m_meter;
    std::vector<ControlShape> m_shapes;
    PixelMask m_lowerBound;
    PixelMask m_painted;        // what the controls paint after the step
    std::map<int, long> m_excess;
    std::map<std::pair<int, int>, long> m_flickerBy;
    std::vector<int> m_owner;   // per client pixel: index of the control there, or -1
};

// Dispatches what is queued, but leaves paints and timers waiting, as a
// fast drag does between size steps.
void PumpAllButPaintAndTimers();

#endif
