/*
 * Turns the measured figures into rectangles, lines and texts at fixed pixel positions, without
 * drawing anything. LayOutChart fills one ChartDrawing in turn with title, legend, time panel and
 * area panel. Both panels share BarSlot for the horizontal place and BarHeight for the height, so
 * a series keeps its column in each group. Figures that are missing, negative or not finite end up
 * as a height of 0, so they leave a label without a bar.
 */
#include "bench/chart_layout.h"

#include <math.h>
#include <stdio.h>

#include <algorithm>

namespace {

const int kWidth = 960;
const int kHeight = 600;
const int kLeft = 70;           // room for the area panel's axis labels
const int kRight = kWidth - 90; // room for the bound line's label
const int kTextHeight = 16;
const char* const kNotMeasured = "n/a";

// Where the bars of each panel stand; the value labels sit above them.
const RECT kPlotTime = { kLeft, 104, kRight, 290 };
const RECT kPlotArea = { kLeft, 374, kRight, 560 };

// The finite test keeps infinity out, and NaN as well, so callers can divide by the value or take
// its logarithm.
bool IsPositive(double value)
{
    return isfinite(value) && value > 0;
}

RECT MakeRect(int left, int top, int right, int bottom)
{
    RECT rc = { left, top, right, bottom };
    return rc;
}

void AddLabel(ChartDrawing& d, int left, int top, int right, const std::string& text,
              ChartAlign align = kAlignCentre)
{
    d.labels.push_back(ChartLabel{ MakeRect(left, top, right, top + kTextHeight), text, align });
}

void AddRule(ChartDrawing& d, int x0, int y0, int x1, int y1)
{
    ChartLine line;
    line.from.x = x0;
    line.from.y = y0;
    line.to.x = x1;
    line.to.y = y1;
    d.rules.push_back(line);
}

std::string FormatRatio(double ratio)
{
    char sz[32];
    snprintf(sz, sizeof(sz), "%.2f", ratio);
    return sz;
}

// Slot of one series within group g of n across the plot: bars of a group
// side by side, groups apart by a bar's width.
RECT BarSlot(const RECT& plot, int g, int n, int nSeries)
{
    // A group is divided into one part more than it has series, and the spare part is split
    // between its two sides. With three groups and five series, a group is 266 wide and a bar 44,
    // so series 2 of group 1 starts at 70 + 266 + 22 + 88 = 446 and, with the inset, spans 448 to
    // 488.
    const int groupWidth = (plot.right - plot.left) / std::max(n, 1);
    const int barWidth = groupWidth / (kChartSeries + 1);
    const int left = plot.left + g * groupWidth + barWidth / 2 + nSeries * barWidth;
    const int inset = barWidth >= 8 ? 2 : 0;
    return MakeRect(left + inset, plot.top, left + barWidth - inset, plot.bottom);
}

// A bar of value standing on the slot's bottom, with its text above it, or
// the text alone at the bottom when there is no figure.
void AddBar(ChartDrawing& d, const RECT& slot, int nSeries, double value, double scaleMax,
            const std::string& text)
{
    const int h = BarHeight(value, scaleMax, slot.bottom - slot.top);
    const int top = slot.bottom - h;
    if (h > 0)
        d.bars.push_back(ChartBar{ MakeRect(slot.left, top, slot.right, slot.bottom), nSeries });
    // The text may reach 12 pixels past the slot on both sides, since a label can be wider than
    // its bar. With a height of 0 it lands just above the baseline.
    AddLabel(d, slot.left - 12, top - kTextHeight - 2, slot.right + 12, text);
}

void AddGroupLabels(ChartDrawing& d, const RECT& plot, const std::vector<ChartGroup>& groups)
{
    const int n = static_cast<int>(groups.size());
    for (int g = 0; g < n; ++g) {
        const RECT first = BarSlot(plot, g, n, 0);
        const RECT last = BarSlot(plot, g, n, kChartSeries - 1);
        AddLabel(d, first.left, plot.bottom + 4, last.right, groups[g].label);
    }
    AddRule(d, plot.left, plot.bottom, plot.right, plot.bottom);
}

void AddTimePanel(ChartDrawing& d, const std::vector<ChartGroup>& groups)
{
    const RECT& plot = kPlotTime;
    // The title spans 64 to 80, and the label over a bar of full height spans 86 to 102, so the
    // two never meet.
    AddLabel(d, 0, plot.top - 40, kWidth,
             "Step time, median per size step (each dialog on its own scale)");
    const int n = static_cast<int>(groups.size());
    for (int g = 0; g < n; ++g) {
        // The scale is found anew for each group, so heights compare within one dialog only;
        // otherwise a slow dialog would flatten the bars of a quick one.
        double slowest = 0;
        for (const ChartFigure& f : groups[g].figures)
            if (f.bMeasured && IsPositive(f.stepMicros))
                slowest = std::max(slowest, f.stepMicros);
        const double scaleMax = NiceCeiling(slowest);
        for (int s = 0; s < kChartSeries; ++s) {
            const ChartFigure& f = groups[g].figures[s];
            AddBar(d, BarSlot(plot, g, n, s), s, f.bMeasured ? f.stepMicros : 0, scaleMax,
                   f.bMeasured ? FormatMicros(f.stepMicros) : kNotMeasured);
        }
    }
    AddGroupLabels(d, plot, groups);
}

double LargestRatio(const std::vector<ChartGroup>& groups)
{
    double largest = 1;     // the bound line is always on the scale
    for (const ChartGroup& group : groups)
        for (const ChartFigure& f : group.figures)
            if (f.bMeasured)
                largest = std::max(largest, BoundRatio(f));
    return largest;
}

void AddRatioAxis(ChartDrawing& d, const RECT& plot, double scaleMax)
{
    AddRule(d, plot.left, plot.top, plot.left, plot.bottom);
    for (int i = 0; i <= 2; ++i) {
        // Puts ticks at zero, half and full scale: with a maximum of 3 they read 0.00, 1.50 and
        // 3.00, at y 560, 467 and 374.
        const double value = scaleMax * i / 2;
        const int y = plot.bottom - BarHeight(value, scaleMax, plot.bottom - plot.top);
        AddLabel(d, 0, y - kTextHeight / 2, plot.left - 6, FormatRatio(value), kAlignRight);
        AddRule(d, plot.left - 4, y, plot.left, y);
    }
}

void AddAreaPanel(ChartDrawing& d, const std::vector<ChartGroup>& groups)
{
    const RECT& plot = kPlotArea;
    AddLabel(d, 0, plot.top - 40, kWidth,
             "Invalidated area over the lower bound (1: only what had to change)");
    // All groups share this scale, unlike the times, because a ratio to the bound means the same
    // on every dialog.
    const double scaleMax = NiceCeiling(LargestRatio(groups));
    AddRatioAxis(d, plot, scaleMax);
    // LargestRatio starts at 1, so the scale is never below 1 and the line stays inside the plot.
    // On a scale of 3 it lies 62 pixels up, at y 498.
    d.yBoundLine = plot.bottom - BarHeight(1, scaleMax, plot.bottom - plot.top);
    const int n = static_cast<int>(groups.size());
    for (int g = 0; g < n; ++g) {
        for (int s = 0; s < kChartSeries; ++s) {
            const ChartFigure& f = groups[g].figures[s];
            const double ratio = f.bMeasured ? BoundRatio(f) : 0;
            AddBar(d, BarSlot(plot, g, n, s), s, ratio, scaleMax,
                   f.bMeasured ? FormatRatio(ratio) : kNotMeasured);
        }
    }
    AddRule(d, plot.left, d.yBoundLine, plot.right, d.yBoundLine);
    AddLabel(d, plot.right + 4, d.yBoundLine - kTextHeight / 2, kWidth - 4, "lower bound",
             kAlignLeft);
    AddGroupLabels(d, plot, groups);
}

void AddLegend(ChartDrawing& d, const char* const* seriesNames)
{
    const int slotWidth = (kWidth - 20 - kLeft) / kChartSeries;
    for (int s = 0; s < kChartSeries; ++s) {
        const int left = kLeft + s * slotWidth;
        d.swatches.push_back(ChartBar{ MakeRect(left, 38, left + 14, 52), s });
        AddLabel(d, left + 18, 37, left + slotWidth - 4,
                 seriesNames && seriesNames[s] ? seriesNames[s] : "", kAlignLeft);
    }
}

}  // namespace

double NiceCeiling(double value)
{
    if (!IsPositive(value) || value > 1e300)
        return 1;
    // The power of ten just below the value is multiplied by rising steps until one covers it: 430
    // gives a power of 100, 4 * 100 is too small, and 5 * 100 = 500 is returned.
    const double power = pow(10.0, floor(log10(value)));
    for (double step : { 1.0, 1.2, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0, 8.0, 10.0 })
        if (step * power >= value)
            return step * power;
    // Reached only if rounding in the logarithm leaves even the last step short of the value.
    return 10 * power;
}

int BarHeight(double value, double scaleMax, int height)
{
    if (!IsPositive(value) || !IsPositive(scaleMax) || height <= 0)
        return 0;
    // Adding 0.5 rounds to the nearest pixel, so 250 on a scale of 500 and a height of 186 gives
    // 93. The comparison is made in double, before the conversion, so a huge value is capped at
    // the full height and cannot overflow the int.
    const double h = value / scaleMax * height + 0.5;
    return h >= height ? height : static_cast<int>(h);
}

double BoundRatio(const ChartFigure& figure)
{
    // Without a usable bound there is no ratio, and 0 stands for that; such a figure gets no bar.
    if (!IsPositive(figure.lowerBound) || !isfinite(figure.invalidated) || figure.invalidated < 0)
        return 0;
    const double ratio = figure.invalidated / figure.lowerBound;
    return isfinite(ratio) ? ratio : 0;
}

std::string FormatMicros(double micros)
{
    char sz[32];
    // The unit is chosen before rounding: 12,345 prints as "12 ms" and 2,500,000 as "2.5 s", while
    // 999.7 is still below the limit and prints as "1000 us".
    if (!isfinite(micros) || micros < 0)
        snprintf(sz, sizeof(sz), "-");
    else if (micros >= 1e6)
        snprintf(sz, sizeof(sz), "%.1f s", micros / 1e6);
    else if (micros >= 1e3)
        snprintf(sz, sizeof(sz), "%.0f ms", micros / 1e3);
    else
        snprintf(sz, sizeof(sz), "%.0f us", micros);
    return sz;
}

ChartDrawing LayOutChart(const std::vector<ChartGroup>& groups, const char* const* seriesNames)
{
    ChartDrawing d;
    d.size.cx = kWidth;
    d.size.cy = kHeight;
    d.plotTime = kPlotTime;
    d.plotArea = kPlotArea;
    // A starting value at the baseline, which AddAreaPanel replaces once it knows the scale.
    d.yBoundLine = kPlotArea.bottom;
    AddLabel(d, 0, 8, kWidth, "Tensilo bench: the engine against four usual ways to repaint");
    AddLegend(d, seriesNames);
    AddTimePanel(d, groups);
    AddAreaPanel(d, groups);
    return d;
}
