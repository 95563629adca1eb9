// The bench's results chart as plain geometry: bars, lines and labels in
// pixels, computed from the measured figures alone, so that what the chart
// shows can be checked without drawing it.
//
// Two panels, one group of bars per dialog and one bar per strategy:
//   top     the median step time; each group has its own scale, since a
//           step with 1,000 controls takes a hundred times one of the demo's
//   bottom  invalidated area over the lower bound, on one scale for all
//           groups, with a line at 1 (the bound itself)
#ifndef TENSILO_BENCH_CHART_LAYOUT_H
#define TENSILO_BENCH_CHART_LAYOUT_H

#include <windows.h>

#include <string>
#include <vector>

enum { kChartSeries = 5 };     // the engine and four alternatives

struct ChartFigure {
    bool bMeasured = false;
    double stepMicros = 0;
    double invalidated = 0;     // pixels
    double lowerBound = 0;      // pixels
};

struct ChartGroup {
    std::string label;          // the dialog, e.g. "100 controls"
    ChartFigure figures[kChartSeries];
};

struct ChartBar {
    RECT rc;
    int nSeries;
};

enum ChartAlign { kAlignCentre, kAlignLeft, kAlignRight };

struct ChartLabel {
    RECT rc;                    // the text is centred in it vertically
    std::string text;
    ChartAlign align;
};

struct ChartLine {
    POINT from;
    POINT to;
};

struct ChartDrawing {
    SIZE size;
    std::vector<ChartBar> bars;
    std::vector<ChartBar> swatches;     // the legend's
    std::vector<ChartLabel> labels;
    std::vector<ChartLine> rules;       // axes and the bound line
    RECT plotTime;                      // where the bars of each panel stand
    RECT plotArea;
    int yBoundLine;                     // the height of ratio 1 in the area panel
};

// The smallest round value (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a
// power of ten) that is at least value, so that the largest bar fills at
// least three quarters of its panel; 1 for a value that is not positive and
// finite.
double NiceCeiling(double value);

// Pixels of a bar of value on a scale that reaches scaleMax at height;
// 0 for a value that is not positive and finite or an empty scale, height
// at most.
int BarHeight(double value, double scaleMax, int height);

// Invalidated over bound; 0 when there is no bound to compare with or no
// finite ratio.
double BoundRatio(const ChartFigure& figure);

// "30 ms", "4.1 s", "850 us": a step time in the unit that suits it.
std::string FormatMicros(double micros);

// A figure that was not measured has no bars and "n/a" where their values
// would be.
ChartDrawing LayOutChart(const std::vector<ChartGroup>& groups, const char* const* seriesNames);

#endif
