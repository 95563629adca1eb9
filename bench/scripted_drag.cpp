/*
 * Drives a dialog through a list of sizes and measures what each one repaints. A step resizes the
 * window, forces the paint, and only then reads pixels and control shapes, with the meter passive
 * and call counting paused. The shapes read after one step are the "before" picture of the next,
 * so steps must run in order on one object. Flicker and excess are summed over the object's life,
 * both looked up through m_owner, which is rebuilt for each of them.
 */
#include "bench/scripted_drag.h"

#include <algorithm>

#include "bench/pixel_view.h"
#include "bench/window_call_counter.h"
#include "kit/message_pump.h"
#include "kit/window_pixels.h"

namespace {

SIZE SizeOf(const RECT& rc)
{
    SIZE size = { rc.right - rc.left, rc.bottom - rc.top };
    return size;
}

// Leaves out the starting size, which the leg before has already appended. Multiplying before
// dividing makes the last step land exactly on the end: 0 to 10 in 4 steps gives 2, 5, 7, 10.
void AppendLeg(std::vector<SIZE>& script, SIZE from, SIZE to, int nSteps)
{
    for (int i = 1; i <= nSteps; ++i) {
        SIZE at = { from.cx + (to.cx - from.cx) * i / nSteps, from.cy + (to.cy - from.cy) * i / nSteps };
        script.push_back(at);
    }
}

}  // namespace

// A reach of 100 by 60 visits (100, 60), (-50, 60), (-50, -30), (100, -30) and (0, 0); with 10
// steps per leg that makes 50 sizes.
std::vector<SIZE> DragScript(SIZE reach, int stepsPerLeg)
{
    const SIZE waypoints[] = {
        { 0, 0 },
        { reach.cx, reach.cy },
        { -reach.cx / 2, reach.cy },
        { -reach.cx / 2, -reach.cy / 2 },
        { reach.cx, -reach.cy / 2 },
        { 0, 0 },
    };
    std::vector<SIZE> script;
    for (size_t i = 1; i < sizeof(waypoints) / sizeof(waypoints[0]); ++i)
        AppendLeg(script, waypoints[i - 1], waypoints[i], stepsPerLeg);
    return script;
}

void PumpAllButPaintAndTimers()
{
    MSG msg;
    // The ranges leave out exactly WM_PAINT and WM_TIMER, and are emptied one after the other, not
    // in queue order.
    const UINT ranges[][2] = { { 0, WM_PAINT - 1 }, { WM_PAINT + 1, WM_TIMER - 1 },
                               { WM_TIMER + 1, 0xFFFFFFFF } };
    for (const auto& range : ranges) {
        while (PeekMessageA(&msg, NULL, range[0], range[1], PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
}

ScriptedDrag::ScriptedDrag(HWND hDlg, COLORREF crBack)
    : m_hDlg(hDlg), m_crBack(crBack), m_meter(hDlg)
{
    RECT rc;
    GetWindowRect(hDlg, &rc);
    // Script entries are changes from these two sizes, so the dialog must be at its starting size
    // here.
    m_initialWindow = SizeOf(rc);
    m_initialClient = ClientSize();
    m_meter.SetPassive(true);
    m_shapes = ReadControlShapes(hDlg, crBack, NULL);
    m_meter.SetPassive(false);
}

SIZE ScriptedDrag::ClientSize() const
{
    RECT rc;
    GetClientRect(m_hDlg, &rc);
    return SizeOf(rc);
}

std::vector<StepSample> ScriptedDrag::Run(const std::vector<SIZE>& script)
{
    std::vector<StepSample> samples;
    for (const SIZE& change : script)
        samples.push_back(Step(change));
    return samples;
}

StepSample ScriptedDrag::Step(SIZE change)
{
    const SIZE oldClient = ClientSize();
    // The frame keeps its thickness, so client and window grow by the same change.
    const SIZE expected = { m_initialClient.cx + change.cx, m_initialClient.cy + change.cy };
    m_meter.BeginStep(expected);

    const long callsAtStart = WindowCallCounter::Total();
    const LONGLONG start = NowTicks();
    // The meter's own time is read beside each clock reading, so that it can be taken out of the
    // same interval: 900 ticks with 100 of the meter's count as 800.
    const LONGLONG ownAtStart = m_meter.OwnTicks();
    SetWindowPos(m_hDlg, NULL, 0, 0, m_initialWindow.cx + change.cx,
                 m_initialWindow.cy + change.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const LONGLONG moved = NowTicks();
    const LONGLONG ownAtMoved = m_meter.OwnTicks();
    UpdateWindow(m_hDlg);
    const LONGLONG painted = NowTicks();
    const LONGLONG ownAtPainted = m_meter.OwnTicks();
    const long callsAtPainted = WindowCallCounter::Total();
    // Lasts until the function returns, so neither the pixel reading nor the pumping below is
    // counted.
    WindowCallCounter::Paused paused;

    StepSample sample = CountedSample();
    // The two left out are the SetWindowPos and UpdateWindow calls above.
    sample.windowCalls = callsAtPainted - callsAtStart - 2;
    const StepCounts& counts = m_meter.Counts();
    sample.sizeMicros = TicksToMicros(counts.sizeTicks);
    sample.paintMicros = TicksToMicros(painted - moved - (ownAtPainted - ownAtMoved));
    sample.stepMicros = TicksToMicros(painted - start - (ownAtPainted - ownAtStart));

    m_meter.SetPassive(true);
    std::vector<ControlShape> shapes = ReadControlShapes(m_hDlg, m_crBack, &m_shapes);
    m_meter.SetPassive(false);
    const PixelMask& erased = m_meter.ErasedAnywhere();
    // FlickerPixels looks up owners in m_owner, so the new shapes must be noted first.
    NoteOwners(shapes, erased.Width(), erased.Height(), 0);
    sample.flicker = FlickerPixels();
    sample.lowerBound = RepaintLowerBound(m_shapes, shapes, oldClient, ClientSize(), &m_lowerBound);
    // What a control paints now its own paint repaints (a group box its
    // caption's cells, in the background colour too), and a see-through
    // control's paint erases the dialog's background under it into its own
    // context: neither needs an update region of the dialog.
    m_painted.Reset(m_lowerBound.Width(), m_lowerBound.Height());
    MarkPainted(shapes, &m_painted);
    sample.missed = m_lowerBound.CountNotIn(m_meter.Invalidated(), m_meter.ErasedAnywhere(),
                                            m_painted);
    // Must come before the swap, as it needs m_shapes to hold the old places; it also overwrites
    // m_owner.
    NoteExcess(m_meter.Invalidated(), m_lowerBound);
    m_shapes.swap(shapes);

    PumpAllButPaintAndTimers();
    return sample;
}

void ScriptedDrag::NoteExcess(const PixelMask& invalidated, const PixelMask& lowerBound)
{
    const int width = invalidated.Width();
    const int height = invalidated.Height();
    NoteOwners(m_shapes, width, height, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (invalidated.IsMarked(x, y) && !lowerBound.IsMarked(x, y))
                ++m_excess[m_owner[static_cast<size_t>(y) * width + x]];
}

void ScriptedDrag::NoteOwners(const std::vector<ControlShape>& shapes, int width, int height,
                             int widen)
{
    m_owner.assign(static_cast<size_t>(width) * height, -1);
    // Goes from the bottom of the z-order to the top, so the topmost control writes last: where
    // controls 0 and 3 overlap, 0 replaces 3.
    for (size_t i = shapes.size(); i-- > 0;) {
        const RECT& rc = shapes[i].rc;
        for (int y = std::max<int>(rc.top - widen, 0); y < std::min<int>(rc.bottom + widen, height); ++y)
            for (int x = std::max<int>(rc.left - widen, 0); x < std::min<int>(rc.right + widen, width); ++x)
                m_owner[static_cast<size_t>(y) * width + x] = static_cast<int>(i);
    }
}

HWND ScriptedDrag::ControlAt(int index) const
{
    return index >= 0 && index < static_cast<int>(m_shapes.size()) ? m_shapes[index].hCtrl : NULL;
}

StepSample ScriptedDrag::Settle()
{
    m_meter.BeginStep(ClientSize());
    const DWORD until = GetTickCount() + 50;
    // The signed difference keeps working when the tick count wraps: an end of 20 seen from
    // 0xFFFFFFF0 is still 36 ms away.
    while (static_cast<LONG>(until - GetTickCount()) > 0) {
        PumpMessages();
        Sleep(1);
    }
    UpdateWindow(m_hDlg);
    return CountedSample();
}

long ScriptedDrag::FlickerPixels()
{
    const PixelMask& erased = m_meter.ErasedAnywhere();
    PixelImage now(erased.Width(), erased.Height());
    if (!now.CaptureFrom(m_hDlg))
        return 0;
    const PixelView pixels(now);
    if (!pixels.IsValid())
        return 0;
    long n = 0;
    for (int y = 0; y < erased.Height(); ++y) {
        for (int x = 0; x < erased.Width(); ++x) {
            // A control pixel drawn in the background colour cannot be told from bare background
            // and is not counted.
            if (!erased.IsMarked(x, y) || pixels.At(x, y) == m_crBack)
                continue;
            ++n;
            const int owner = m_owner[static_cast<size_t>(y) * erased.Width() + x];
            for (int origin = 0; origin < kEraseOrigins; ++origin) {
                // A pixel erased for two origins adds one to n but one to each origin's entry, so
                // the entries can sum to more than n.
                if (m_meter.ErasedBy(static_cast<EraseOrigin>(origin)).IsMarked(x, y))
                    ++m_flickerBy[std::make_pair(owner, origin)];
            }
        }
    }
    return n;
}

StepSample ScriptedDrag::CountedSample() const
{
    // Step times, flicker, lower bound, missed pixels and window calls stay zero here; Step fills
    // them in, Settle does not.
    StepSample sample;
    const StepCounts& counts = m_meter.Counts();
    sample.invalidated = m_meter.Invalidated().Count();
    sample.erased = m_meter.Erased().Count();
    sample.controls = counts.controlsInvalidated;
    sample.controlBackgrounds = counts.nControlBackgrounds;
    sample.erases = counts.nErases;
    sample.eraseCalls = counts.eraseCalls;
    sample.eraseMicros = TicksToMicros(counts.eraseTicks);
    for (int i = 0; i < kEraseOrigins; ++i) {
        sample.erasesBy[i] = counts.nErasesBy[i];
        sample.eraseCallsBy[i] = counts.eraseCallsBy[i];
        sample.eraseMicrosBy[i] = TicksToMicros(counts.eraseTicksBy[i]);
    }
    return sample;
}
