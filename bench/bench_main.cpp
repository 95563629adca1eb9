// tensilo_bench: how much a resizing dialog repaints, and how long it takes,
// with the engine and with the usual alternatives, on the demo dialog and on
// synthetic dialogs of 100 and 1,000 controls. Prints a table of medians per
// size step and the ratios between them, all from this one run.
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "bench/bench_dialog.h"
#include "bench/scripted_drag.h"
#include "bench/window_call_costs.h"
#include "platform/framework.h"

namespace {

struct BenchCase {
    const char* pszName;
    int nSyntheticControls;     // 0: the demo dialog
    SIZE clientSize;            // synthetic dialogs only
    SIZE reach;                 // how far the drag pulls the frame
    int nStepsPerLeg;           // the script has five legs
    int nWarmUpDrags;
    int nRecordedDrags;
};

// Big dialogs take long per step under wine (the engine needs most of a
// minute per step with 1,000 controls), so they get fewer steps.
const BenchCase kCases[] = {
    { "demo dialog", 0, { 0, 0 }, { 240, 160 }, 12, 1, 2 },
    { "100 controls", 100, { 720, 500 }, { 160, 120 }, 3, 1, 1 },
    { "1,000 controls", 1000, { 720, 500 }, { 160, 120 }, 1, 0, 1 },
};

// Where the engine's area beyond the bound went, largest first.
struct ExcessShare {
    std::string control;
    double share;
};

struct Medians {
    std::vector<ExcessShare> excess;
    double invalidated, erased, controls, controlBackgrounds, lowerBound, missed;
    double sizeMicros, paintMicros, stepMicros;
    StepSample settle;
    bool bValid = false;
};

double MedianOf(const std::vector<StepSample>& samples,
                const std::function<double(const StepSample&)>& field)
{
    std::vector<double> values;
    for (const StepSample& s : samples)
        values.push_back(field(s));
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Medians Summarize(const std::vector<StepSample>& samples)
{
    Medians m;
    m.invalidated = MedianOf(samples, [](const StepSample& s) { return double(s.invalidated); });
    m.erased = MedianOf(samples, [](const StepSample& s) { return double(s.erased); });
    m.controls = MedianOf(samples, [](const StepSample& s) { return double(s.controls); });
    m.controlBackgrounds =
        MedianOf(samples, [](const StepSample& s) { return double(s.controlBackgrounds); });
    m.lowerBound = MedianOf(samples, [](const StepSample& s) { return double(s.lowerBound); });
    m.missed = MedianOf(samples, [](const StepSample& s) { return double(s.missed); });
    m.sizeMicros = MedianOf(samples, [](const StepSample& s) { return s.sizeMicros; });
    m.paintMicros = MedianOf(samples, [](const StepSample& s) { return s.paintMicros; });
    m.stepMicros = MedianOf(samples, [](const StepSample& s) { return s.stepMicros; });
    m.bValid = !samples.empty();
    return m;
}

std::string DescribeControl(HWND hCtrl)
{
    if (!hCtrl)
        return "no control (window frame, exposed area)";
    char szClass[32] = "";
    GetClassNameA(hCtrl, szClass, sizeof(szClass));
    char sz[96];
    snprintf(sz, sizeof(sz), "%s %d (style 0x%02lX)", szClass, GetDlgCtrlID(hCtrl),
             static_cast<unsigned long>(GetWindowLongA(hCtrl, GWL_STYLE) & 0x1F));
    return sz;
}

std::vector<ExcessShare> ExcessShares(const ScriptedDrag& drag)
{
    long total = 0;
    for (const auto& entry : drag.ExcessByControl())
        total += entry.second;
    std::vector<ExcessShare> shares;
    for (const auto& entry : drag.ExcessByControl())
        shares.push_back(ExcessShare{ DescribeControl(drag.ControlAt(entry.first)),
                                      total ? double(entry.second) / total : 0 });
    std::sort(shares.begin(), shares.end(),
              [](const ExcessShare& a, const ExcessShare& b) { return a.share > b.share; });
    if (shares.size() > 5)
        shares.resize(5);
    return shares;
}

// One dialog, one strategy: warm-up drags, then the recorded ones.
Medians Measure(const BenchCase& benchCase, ResizeStrategy strategy)
{
    BenchDialog dlg(strategy, benchCase.nSyntheticControls, benchCase.clientSize);
    if (!dlg.CreateWindowNow())
        return Medians();
    SetWindowPos(dlg.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    UpdateWindow(dlg.m_hWnd);
    PumpAllButPaintAndTimers();

    Medians result;
    {
        ScriptedDrag drag(dlg.m_hWnd, dlg.BackgroundColor());
        const std::vector<SIZE> script = DragScript(benchCase.reach, benchCase.nStepsPerLeg);
        for (int i = 0; i < benchCase.nWarmUpDrags; ++i) {
            drag.Run(script);
            drag.Settle();
        }
        std::vector<StepSample> samples;
        for (int i = 0; i < benchCase.nRecordedDrags; ++i) {
            const std::vector<StepSample> one = drag.Run(script);
            samples.insert(samples.end(), one.begin(), one.end());
            result.settle = drag.Settle();
        }
        const StepSample settle = result.settle;
        result = Summarize(samples);
        result.settle = settle;
        result.excess = ExcessShares(drag);
    }
    dlg.DestroyWindow();
    return result;
}

double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

void PrintCase(const BenchCase& benchCase, const std::map<ResizeStrategy, Medians>& results)
{
    printf("\n%s (medians per size step; %d steps x %d drags)\n\n", benchCase.pszName,
           5 * benchCase.nStepsPerLeg, benchCase.nRecordedDrags);
    printf("| strategy | invalidated px | erased px | lower bound px | invalidated / bound"
           " | missed px | controls px | control bg erases | size us | paint us | step us |\n");
    printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (ResizeStrategy strategy : kAllStrategies) {
        const Medians& m = results.at(strategy);
        if (!m.bValid) {
            printf("| %s | (dialog could not be created) |\n", StrategyName(strategy));
            continue;
        }
        printf("| %s | %.0f | %.0f | %.0f | %.2f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f |\n",
               StrategyName(strategy), m.invalidated, m.erased, m.lowerBound,
               Ratio(m.invalidated, m.lowerBound), m.missed, m.controls, m.controlBackgrounds,
               m.sizeMicros, m.paintMicros, m.stepMicros);
    }
    const Medians& engine = results.at(kEngine);
    printf("\nalternative / engine:");
    for (ResizeStrategy strategy : kAllStrategies) {
        if (strategy == kEngine || !results.at(strategy).bValid)
            continue;
        const Medians& m = results.at(strategy);
        printf("  %s: area %.1fx, step time %.2fx;", StrategyName(strategy),
               Ratio(m.invalidated, engine.invalidated), Ratio(m.stepMicros, engine.stepMicros));
    }
    printf("\nengine frame refresh after the drag: %ld px invalidated, %ld px erased\n",
           engine.settle.invalidated, engine.settle.erased);
    printf("engine area beyond the bound, by control:");
    for (const ExcessShare& share : engine.excess)
        printf("  %s %.0f%%;", share.control.c_str(), 100 * share.share);
    printf("\n");
}

void PrintWindowCallCosts()
{
    const SIZE clientSize = { 720, 500 };
    BenchDialog dlg(kEngine, 100, clientSize);
    if (!dlg.CreateWindowNow())
        return;
    UpdateWindow(dlg.m_hWnd);
    PumpAllButPaintAndTimers();
    printf("\nwindow calls on the 100-control dialog (us per call):\n\n");
    printf("| call | us |\n|---|---:|\n");
    for (const CallCost& cost : MeasureWindowCallCosts(dlg.m_hWnd))
        printf("| %s | %.1f |\n", cost.pszCall, cost.microsPerCall);
    dlg.DestroyWindow();
}

}  // namespace

// With an argument, only the cases whose control count (0: the demo dialog)
// it names run.
int main(int argc, char** argv)
{
    static CWinApp app;
    InitCommonControls();
    setvbuf(stdout, NULL, _IONBF, 0);
    printf("Tensilo repaint benchmark (times are from a shared, noisy machine: compare ratios)\n");

    std::map<int, Medians> engineByControls;
    for (const BenchCase& benchCase : kCases) {
        if (argc > 1 && atoi(argv[1]) != benchCase.nSyntheticControls)
            continue;
        std::map<ResizeStrategy, Medians> results;
        for (ResizeStrategy strategy : kAllStrategies) {
            const DWORD start = GetTickCount();
            results[strategy] = Measure(benchCase, strategy);
            fprintf(stderr, "tensilo_bench: %s, %s: %.1f s\n", benchCase.pszName,
                    StrategyName(strategy), (GetTickCount() - start) / 1000.0);
        }
        PrintCase(benchCase, results);
        if (benchCase.nSyntheticControls)
            engineByControls[benchCase.nSyntheticControls] = results[kEngine];
    }

    printf("\nengine time per control:");
    for (const auto& entry : engineByControls) {
        printf("  %d controls: size %.1f us, step %.1f us;", entry.first,
               entry.second.sizeMicros / entry.first, entry.second.stepMicros / entry.first);
    }
    printf("\n");
    PrintWindowCallCosts();
    return 0;
}
