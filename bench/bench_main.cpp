// tensilo_bench: how much a resizing dialog repaints, and how long it takes,
// with the engine and with the usual alternatives, on the demo dialog and on
// synthetic dialogs of 100 and 1,000 controls. Prints a table of medians per
// size step and the ratios between them, all from this one run.
#include <windows.h>
#include <commctrl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/bench_dialog.h"
#include "bench/chart_bitmap.h"
#include "bench/chart_layout.h"
#include "bench/scripted_drag.h"
#include "bench/window_call_costs.h"
#include "bench/window_call_counter.h"
#include "platform/framework.h"
#include "kit/window_pixels.h"

namespace {

// The fields multiply into the cost of a case: the demo dialog's 12 steps on each of five legs
// make 60 steps a drag, so 180 recorded steps over three rounds, per strategy. StrategyRun keeps a
// reference to its case, so a case has to outlive the runs made from it, as the entries of the
// constant table do.
struct BenchCase {
    const char* pszName;
    int nSyntheticControls;     // 0: the demo dialog
    SIZE clientSize;            // synthetic dialogs only
    SIZE reach;                 // how far the drag pulls the frame
    int nStepsPerLeg;           // the script has five legs
    int nWarmUpDrags;
    int nRecordedDrags;         // rounds: each strategy records one drag per round
    bool bWithComposited;       // whether alternative (2) is measured
};

// Big dialogs take long per step under wine (seconds per step with 1,000
// controls), so they get fewer steps; the whole run stays within minutes.
// Alternative (2) erases around every control at each of the 600 erases
// that 1,000 themed controls ask for, one window-system call per control
// each time: over a minute per step, so it is left out there.
const BenchCase kCases[] = {
    { "demo dialog", 0, { 0, 0 }, { 240, 160 }, 12, 1, 3, true },
    { "100 controls", 100, { 720, 500 }, { 160, 120 }, 3, 0, 2, true },
    { "1,000 controls", 1000, { 720, 500 }, { 160, 120 }, 1, 0, 1, false },
};

// Where the engine's area beyond the bound went, largest first.
struct ExcessShare {
    std::string control;
    // A fraction of the whole excess, from 0 to 1; PrintCase turns it into a percentage.
    double share;
};

// Where the engine's flicker went: control and erase, largest first.
struct FlickerShare {
    std::string control;
    // Index into the erase origins, the same numbering as erasesBy in Medians; PrintCase uses it
    // to pick a name from its table.
    int origin;
    double perStep;
};

struct CallShare {
    std::string call;
    double perStep;
};

// The plain doubles carry no initialisers. Writing Medians() still zeroes them, because
// value-initialisation clears the object first, and Summarize assigns each of them on its local
// object. A new field needs its line in Summarize too, or it is read there unset.
struct Medians {
    std::vector<ExcessShare> excess;
    std::vector<FlickerShare> flickerBy;
    std::vector<CallShare> calls;   // the most frequent window calls, per step
    double invalidated, erased, controls, controlBackgrounds, lowerBound, missed, flicker;
    double windowCalls, erases, eraseCalls, eraseMicros;
    double sizeMicros, paintMicros, stepMicros;
    int nControls = 0;             // the dialog's children but the size grip
    // Means per step, by whose paint the erase was for.
    double erasesBy[kEraseOrigins] = {}, eraseCallsBy[kEraseOrigins] = {},
           eraseMicrosBy[kEraseOrigins] = {};
    // From the last recorded drag only, neither a median nor a mean.
    StepSample settle;
    bool bValid = false;
};

// Sorts a copy of one field over all the samples and takes the middle. With an even count it
// averages the two in the middle: 1, 2, 4, 9 gives mid = 2 and (2 + 4) / 2 = 3. No samples give 0.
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
    m.flicker = MedianOf(samples, [](const StepSample& s) { return double(s.flicker); });
    m.windowCalls = MedianOf(samples, [](const StepSample& s) { return double(s.windowCalls); });
    m.erases = MedianOf(samples, [](const StepSample& s) { return double(s.erases); });
    m.eraseCalls = MedianOf(samples, [](const StepSample& s) { return double(s.eraseCalls); });
    m.eraseMicros = MedianOf(samples, [](const StepSample& s) { return s.eraseMicros; });
    m.sizeMicros = MedianOf(samples, [](const StepSample& s) { return s.sizeMicros; });
    m.paintMicros = MedianOf(samples, [](const StepSample& s) { return s.paintMicros; });
    m.stepMicros = MedianOf(samples, [](const StepSample& s) { return s.stepMicros; });
    // Dividing inside the loop means that an empty sample list never divides by zero. These are
    // means while the totals above are medians, so the figures by origin need not add up to the
    // erases column.
    const double nSamples = static_cast<double>(samples.size());
    for (const StepSample& s : samples) {
        for (int i = 0; i < kEraseOrigins; ++i) {
            m.erasesBy[i] += double(s.erasesBy[i]) / nSamples;
            m.eraseCallsBy[i] += double(s.eraseCallsBy[i]) / nSamples;
            m.eraseMicrosBy[i] += s.eraseMicrosBy[i] / nSamples;
        }
    }
    // The one mark that tells a measured strategy from an absent one, whose figures are zeros as
    // well.
    m.bValid = !samples.empty();
    return m;
}

std::string DescribeControl(HWND hCtrl)
{
    // A null handle stands for area that belongs to no child, so it gets a fixed text instead of a
    // class name.
    if (!hCtrl)
        return "no control (window frame, exposed area)";
    char szClass[32] = "";
    GetClassNameA(hCtrl, szClass, sizeof(szClass));
    char sz[96];
    // The low five bits of the style hold the kind of a static control, and a button's kind lies
    // within them too. An auto check box with id 2002 reads "Button 2002 (style 0x03)", which
    // tells it from a push button of the same class.
    snprintf(sz, sizeof(sz), "%s %d (style 0x%02lX)", szClass, GetDlgCtrlID(hCtrl),
             static_cast<unsigned long>(GetWindowLongA(hCtrl, GWL_STYLE) & 0x1F));
    return sz;
}

std::vector<ExcessShare> ExcessShares(const ScriptedDrag& drag)
{
    // The total is summed over all entries before the list is cut to five, so each share is a part
    // of the whole excess and the printed percentages can add up to less than 100.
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

std::vector<FlickerShare> FlickerShares(const ScriptedDrag& drag, size_t nSteps)
{
    std::vector<FlickerShare> shares;
    // The key is a pair of control and erase origin, so one control can appear several times, once
    // for each kind of erase that hit it.
    for (const auto& entry : drag.FlickerByControl())
        shares.push_back(FlickerShare{ DescribeControl(drag.ControlAt(entry.first.first)),
                                       entry.first.second,
                                       nSteps ? double(entry.second) / double(nSteps) : 0 });
    std::sort(shares.begin(), shares.end(),
              [](const FlickerShare& a, const FlickerShare& b) { return a.perStep > b.perStep; });
    if (shares.size() > 8)
        shares.resize(8);
    return shares;
}

int CountChildren(HWND hDlg)
{
    int n = 0;
    // Walks the direct children along the sibling chain; windows nested inside a control are not
    // counted.
    for (HWND h = GetWindow(hDlg, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT))
        ++n;
    return n;
}

// Subtracts two snapshots of the running call counters and spreads the difference over the steps.
// A name absent from the earlier snapshot counts from 0, names without new calls are dropped, and
// nSteps of 0 gives an empty list.
std::vector<CallShare> MostFrequentCalls(const std::map<std::string, long>& before,
                                         const std::map<std::string, long>& after, size_t nSteps)
{
    std::vector<CallShare> calls;
    for (const auto& entry : after) {
        const auto it = before.find(entry.first);
        const long n = entry.second - (it == before.end() ? 0 : it->second);
        if (n > 0 && nSteps)
            calls.push_back(CallShare{ entry.first, double(n) / static_cast<double>(nSteps) });
    }
    std::sort(calls.begin(), calls.end(),
              [](const CallShare& a, const CallShare& b) { return a.perStep > b.perStep; });
    if (calls.size() > 6)
        calls.resize(6);
    return calls;
}

// One strategy's dialog and drag for a whole case. The strategies take
// turns, one recorded drag each per round, so that a change in the
// machine's load during the run (wine's own start-up, other work) falls on
// all of them alike rather than on whichever comes first.
class StrategyRun {
public:
    // Creates the window, runs the unrecorded warm-up drags and leaves the window hidden until its
    // turn. If creation fails, m_drag stays null, which is how IsOpen tells the callers to skip
    // this run.
    StrategyRun(const BenchCase& benchCase, ResizeStrategy strategy)
        : m_case(benchCase),
          m_dlg(strategy, benchCase.nSyntheticControls, benchCase.clientSize),
          m_script(DragScript(benchCase.reach, benchCase.nStepsPerLeg))
    {
        if (!m_dlg.CreateWindowNow())
            return;
        Show();
        m_drag.reset(new ScriptedDrag(m_dlg.m_hWnd, m_dlg.BackgroundColor()));
        // The samples returned here are dropped, yet the same ScriptedDrag goes on to the recorded
        // drags; Summary allows for that in its flicker figures.
        for (int i = 0; i < benchCase.nWarmUpDrags; ++i) {
            m_drag->Run(m_script);
            m_drag->Settle();
        }
        ShowWindow(m_dlg.m_hWnd, SW_HIDE);
    }

    ~StrategyRun()
    {
        // The drag object was given the window's handle, so it goes before the window does. Member
        // destruction alone would come too late, since it follows this body.
        m_drag.reset();
        if (m_dlg.m_hWnd)
            m_dlg.DestroyWindow();
    }

    bool IsOpen() const { return m_drag != nullptr; }

    // Needs IsOpen, as m_drag is used without a check. The window is shown for its turn only, so
    // the runs do not cover one another while one is measured.
    void RecordDrag()
    {
        Show();
        // Settles before the first snapshot and again after the second, so the calls counted
        // between them come from the drag and not from showing or refreshing the window.
        m_drag->Settle();
        const std::map<std::string, long> atStart = WindowCallCounter::ByName();
        const std::vector<StepSample> one = m_drag->Run(m_script);
        const std::map<std::string, long> atEnd = WindowCallCounter::ByName();
        // The counters are shared by all strategies and keep running during the others' turns, so
        // both ends of each drag are summed. Drags from 100 to 150 and from 200 to 260 give 300
        // before and 410 after, a difference of 110, which is 50 + 60 without the 50 calls in
        // between.
        for (const auto& entry : atStart)
            m_callsBefore[entry.first] += entry.second;
        for (const auto& entry : atEnd)
            m_callsAfter[entry.first] += entry.second;
        m_samples.insert(m_samples.end(), one.begin(), one.end());
        m_settle = m_drag->Settle();
        ++m_nRecorded;
        ShowWindow(m_dlg.m_hWnd, SW_HIDE);
    }

    Medians Summary() const
    {
        // A run without a window returns an invalid result, which PrintCase shows as not measured.
        if (!IsOpen())
            return Medians();
        Medians result = Summarize(m_samples);
        result.settle = m_settle;
        result.calls = MostFrequentCalls(m_callsBefore, m_callsAfter, m_samples.size());
        // The grip is a child window but not one of the dialog's controls, so it would otherwise
        // skew the per-control figures.
        result.nControls = CountChildren(m_dlg.m_hWnd) - (m_dlg.HasSizeGrip() ? 1 : 0);
        result.excess = ExcessShares(*m_drag);
        // The flicker totals come from the drag object, which also ran the warm-up drags, so these
        // belong in the divisor: one warm-up and three recorded drags make 4 times the script's
        // length. The calls above are divided by recorded samples alone.
        const size_t nDrags = static_cast<size_t>(m_case.nWarmUpDrags + m_nRecorded);
        result.flickerBy = FlickerShares(*m_drag, nDrags * m_script.size());
        return result;
    }

private:
    void Show()
    {
        // Each turn starts with the window at the screen's origin and on top. UpdateWindow then
        // paints at once whatever is pending, so that first paint is over before a drag begins.
        SetWindowPos(m_dlg.m_hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
        UpdateWindow(m_dlg.m_hWnd);
        PumpAllButPaintAndTimers();
    }

    const BenchCase& m_case;
    // Declared before m_drag, which is built on this dialog's window.
    BenchDialog m_dlg;
    std::vector<SIZE> m_script;
    std::unique_ptr<ScriptedDrag> m_drag;
    std::vector<StepSample> m_samples;
    std::map<std::string, long> m_callsBefore, m_callsAfter;
    StepSample m_settle;
    int m_nRecorded = 0;
};

// Every strategy of a case, in rounds; round r starts with the strategy r
// places further on, so that none always runs first.
std::map<ResizeStrategy, Medians> MeasureCase(const BenchCase& benchCase,
                                              const std::vector<ResizeStrategy>& strategies)
{
    std::vector<std::unique_ptr<StrategyRun>> runs;
    // All windows of the case are made before the first round, and an entry's index here is also
    // its strategy's index in the list; the progress line and the results rely on that.
    for (ResizeStrategy strategy : strategies)
        runs.emplace_back(new StrategyRun(benchCase, strategy));
    for (int round = 0; round < benchCase.nRecordedDrags; ++round) {
        for (size_t i = 0; i < runs.size(); ++i) {
            // With five runs, round 1 goes 1, 2, 3, 4, 0. An empty list never gets here, so the
            // modulo has a nonzero divisor.
            const size_t at = (i + static_cast<size_t>(round)) % runs.size();
            if (!runs[at]->IsOpen())
                continue;
            const DWORD start = GetTickCount();
            runs[at]->RecordDrag();
            // Progress goes to stderr, which keeps the tables on stdout clear of it. The tick
            // difference is unsigned, so it stays right even if the counter wraps during a drag.
            fprintf(stderr, "tensilo_bench: %s, %s, drag %d of %d: %.1f s\n", benchCase.pszName,
                    StrategyName(strategies[at]), round + 1, benchCase.nRecordedDrags,
                    (GetTickCount() - start) / 1000.0);
        }
    }
    std::map<ResizeStrategy, Medians> results;
    // Summaries are taken while the runs still exist, because describing a control asks its live
    // window for class, id and style.
    for (size_t i = 0; i < runs.size(); ++i)
        results[strategies[i]] = runs[i]->Summary();
    return results;
}

// Gives 0 for a denominator that is zero or negative, so a strategy without erases, say, prints
// 0.0 in place of infinity.
double Ratio(double a, double b)
{
    return b > 0 ? a / b : 0;
}

// Needs an entry for every strategy, since at() throws on a missing key; one that was not measured
// is passed as an invalid Medians.
void PrintCase(const BenchCase& benchCase, const std::map<ResizeStrategy, Medians>& results)
{
    printf("\n%s (medians per size step; %d steps x %d drags)\n\n", benchCase.pszName,
           5 * benchCase.nStepsPerLeg, benchCase.nRecordedDrags);
    printf("| strategy | invalidated px | erased px | lower bound px | invalidated / bound"
           " | missed px | flicker px | controls px | control bg erases | size us | paint us"
           " | step us | window calls | erases | calls per erase | us per erase"
           " | calls per control |\n");
    printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (ResizeStrategy strategy : kAllStrategies) {
        const Medians& m = results.at(strategy);
        if (!m.bValid) {
            printf("| %s | (not measured) |\n", StrategyName(strategy));
            continue;
        }
        // The ratio columns divide one median by another, so they can differ from the median of
        // the ratios of single steps. Arguments and header cells have to stay in the same order.
        printf("| %s | %.0f | %.0f | %.0f | %.2f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f | %.0f"
               " | %.0f | %.0f | %.1f | %.0f | %.1f |\n",
               StrategyName(strategy), m.invalidated, m.erased, m.lowerBound,
               Ratio(m.invalidated, m.lowerBound), m.missed, m.flicker, m.controls,
               m.controlBackgrounds, m.sizeMicros, m.paintMicros, m.stepMicros, m.windowCalls,
               m.erases, Ratio(m.eraseCalls, m.erases), Ratio(m.eraseMicros, m.erases),
               Ratio(m.windowCalls, m.nControls));
    }
    const Medians& engine = results.at(kEngine);
    printf("\nalternative / engine:");
    for (ResizeStrategy strategy : kAllStrategies) {
        // The engine is the base of the comparison, so a figure above 1 means that the alternative
        // invalidated more or took longer.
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
    // Indexed by erase origin, so the order of these texts has to match the numbering that the
    // samples use.
    static const char* const kOrigins[kEraseOrigins] = {
        "the dialog's own paint", "the dialog outside its paint", "opaque controls",
        "frames and group boxes", "other contexts",
    };
    printf("\nengine flicker px per step (mean), by the control there and whose paint the erase was"
           " for:");
    for (const FlickerShare& share : engine.flickerBy)
        printf("  %s, %s %.1f;", share.control.c_str(), kOrigins[share.origin], share.perStep);
    printf("\nengine erases per step (mean), by whose paint they were for:");
    for (int i = 0; i < kEraseOrigins; ++i) {
        printf("  %s %.1f (%.0f calls, %.0f us);", kOrigins[i], engine.erasesBy[i],
               engine.eraseCallsBy[i], engine.eraseMicrosBy[i]);
    }
    printf("\nmost frequent window calls per step:\n");
    for (ResizeStrategy strategy : kAllStrategies) {
        const Medians& m = results.at(strategy);
        printf("  %s:", StrategyName(strategy));
        for (const CallShare& call : m.calls)
            printf(" %s %.0f;", call.call.c_str(), call.perStep);
        printf("\n");
    }
}

// Per control, so that quadratic growth shows as a rising column.
void PrintGrowth(const std::map<int, Medians>& engineByControls)
{
    printf("\nengine per control (medians per step)\n\n");
    printf("| controls | step us | size us | paint us | window calls |\n");
    printf("|---:|---:|---:|---:|---:|\n");
    // The map is ordered by control count, so the rows rise from the smallest dialog to the
    // largest. A step time that grows in proportion to the controls keeps its column level, while
    // quadratic growth doubles it when the controls double.
    for (const auto& entry : engineByControls) {
        const double n = entry.first;
        const Medians& m = entry.second;
        printf("| %d | %.0f | %.0f | %.0f | %.1f |\n", entry.first, m.stepMicros / n,
               m.sizeMicros / n, m.paintMicros / n, m.windowCalls / n);
    }
}

void PrintWindowCallCosts()
{
    const SIZE clientSize = { 720, 500 };
    // A dialog of its own, so this table prints whichever cases were chosen on the command line.
    // If the window cannot be made, the table is left out.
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

ChartGroup ChartGroupOf(const BenchCase& benchCase,
                        const std::map<ResizeStrategy, Medians>& results)
{
    ChartGroup group;
    group.label = benchCase.pszName;
    const int nControls = results.at(kEngine).nControls;
    // The names of the synthetic cases already hold their count; the demo dialog's is known only
    // once its window has been counted.
    if (benchCase.nSyntheticControls == 0 && nControls > 0)
        group.label += ", " + std::to_string(nControls) + " controls";
    for (int s = 0; s < kChartSeries; ++s) {
        // The position in kAllStrategies becomes the series number, which also selects the bar's
        // colour and, through WriteChart, its name in the legend.
        const Medians& m = results.at(kAllStrategies[s]);
        group.figures[s].bMeasured = m.bValid;
        group.figures[s].stepMicros = m.stepMicros;
        group.figures[s].invalidated = m.invalidated;
        group.figures[s].lowerBound = m.lowerBound;
    }
    return group;
}

bool WriteChart(const char* pszPath, const std::vector<ChartGroup>& groups)
{
    const char* names[kChartSeries];
    for (int s = 0; s < kChartSeries; ++s)
        names[s] = StrategyName(kAllStrategies[s]);
    const ChartDrawing drawing = LayOutChart(groups, names);
    PixelImage image(drawing.size.cx, drawing.size.cy);
    if (!image.IsValid())
        return false;
    DrawChart(image.DC(), drawing);
    return image.WritePng(pszPath);
}

// Removes "name value" from the arguments and returns the value, or null.
const char* TakeOption(int& argc, char** argv, const char* pszName)
{
    // The bound leaves room for a value after the name, so a name that comes last is not taken as
    // an option and stays among the arguments.
    for (int i = 1; i + 1 < argc; ++i) {
        if (strcmp(argv[i], pszName) != 0)
            continue;
        const char* pszValue = argv[i + 1];
        // Closes the gap by moving later entries down two places, including the null pointer at
        // argv[argc], so the shortened list still ends in null.
        for (int j = i; j + 2 <= argc; ++j)
            argv[j] = argv[j + 2];
        argc -= 2;
        return pszValue;
    }
    return NULL;
}

}  // namespace

// With an argument, only the cases whose control count (0: the demo dialog)
// it names run; with a second one, "engine", only the engine is measured.
// "--chart file.png" anywhere also draws the step times and areas measured.
int main(int argc, char** argv)
{
    // Taken out first, so that the case and "engine" are found at argv[1] and argv[2] wherever the
    // option stood.
    const char* pszChart = TakeOption(argc, argv, "--chart");
    static CWinApp app;
    // Registers the common control classes, among them the list view that the synthetic mix
    // creates.
    InitCommonControls();
    // Without buffering, each table appears as it is printed, in step with the progress lines on
    // stderr.
    setvbuf(stdout, NULL, _IONBF, 0);
    printf("Tensilo repaint benchmark (times are from a shared, noisy machine: compare ratios)\n");

    // A failure here costs only the call counts; the run goes on with its areas and times.
    if (!WindowCallCounter::Install())
        printf("(window calls are not counted: the imports could not be patched)\n");
    std::map<int, Medians> engineByControls;
    std::vector<ChartGroup> chartGroups;
    for (const BenchCase& benchCase : kCases) {
        if (argc > 1 && atoi(argv[1]) != benchCase.nSyntheticControls)
            continue;
        const bool bEngineOnly = argc > 2 && strcmp(argv[2], "engine") == 0;
        std::vector<ResizeStrategy> measured;
        for (ResizeStrategy strategy : kAllStrategies) {
            if ((bEngineOnly && strategy != kEngine)
                || (strategy == kCompositedBatch && !benchCase.bWithComposited))
                continue;
            measured.push_back(strategy);
        }
        std::map<ResizeStrategy, Medians> results = MeasureCase(benchCase, measured);
        // The strategies left out print as not measured.
        for (ResizeStrategy strategy : kAllStrategies)
            results.emplace(strategy, Medians());
        // Both this and ChartGroupOf look up all strategies, so the filling pass above has to come
        // first. It uses emplace, which leaves the measured entries as they are.
        PrintCase(benchCase, results);
        chartGroups.push_back(ChartGroupOf(benchCase, results));
        if (results[kEngine].bValid)
            engineByControls[results[kEngine].nControls] = results[kEngine];
    }
    PrintGrowth(engineByControls);
    PrintWindowCallCosts();
    if (pszChart && !WriteChart(pszChart, chartGroups)) {
        fprintf(stderr, "tensilo_bench: could not write the chart to %s\n", pszChart);
        return 1;
    }
    return 0;
}
