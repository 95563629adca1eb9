// The bench's results chart: its scale and bar arithmetic on plain values,
// what the laid-out chart shows for a bench's figures (bars in proportion to
// the figures, inside their panels, none for what was not measured), and the
// pixels that GDI draws from it.
#include <gtest/gtest.h>

#include <windows.h>

#include <math.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "bench/chart_bitmap.h"
#include "bench/chart_layout.h"
#include "kit/window_pixels.h"

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

const char* const kNames[kChartSeries] = { "engine", "(1)", "(2)", "(3)", "(4)" };

ChartFigure Figure(double stepMicros, double invalidated, double lowerBound)
{
    ChartFigure f;
    f.bMeasured = true;
    f.stepMicros = stepMicros;
    f.invalidated = invalidated;
    f.lowerBound = lowerBound;
    return f;
}

ChartGroup Group(const std::string& label, const std::vector<ChartFigure>& figures)
{
    ChartGroup group;
    group.label = label;
    for (size_t i = 0; i < figures.size() && i < kChartSeries; ++i)
        group.figures[i] = figures[i];
    return group;
}

// A bench run's medians: the demo dialog, 100 and 1,000 controls, the last
// without alternative (2).
std::vector<ChartGroup> BenchRun()
{
    return {
        Group("demo dialog, 21 controls",
              { Figure(30123, 25864, 15818), Figure(22900, 127486, 15818),
                Figure(43100, 77826, 15818), Figure(26800, 65292, 15818),
                Figure(28900, 19801, 15818) }),
        Group("100 controls",
              { Figure(120000, 205497, 161841), Figure(185000, 380880, 161841),
                Figure(623000, 343440, 161841), Figure(181000, 234230, 161841),
                Figure(228000, 191927, 161841) }),
        Group("1,000 controls",
              { Figure(4.1e6, 334771, 194005), Figure(8.4e6, 387640, 194005), ChartFigure(),
                Figure(7.1e6, 333414, 194005), Figure(8.2e6, 216583, 194005) }),
    };
}

int Height(const RECT& rc)
{
    return rc.bottom - rc.top;
}

bool Inside(const RECT& inner, const RECT& outer)
{
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top
        && inner.bottom <= outer.bottom;
}

bool Overlap(const RECT& a, const RECT& b)
{
    RECT both;
    return IntersectRect(&both, &a, &b) != FALSE;
}

// The panel's bars, left to right: groups in order, series in order within.
std::vector<ChartBar> BarsIn(const ChartDrawing& d, const RECT& plot)
{
    std::vector<ChartBar> bars;
    for (const ChartBar& bar : d.bars)
        if (Inside(bar.rc, plot))
            bars.push_back(bar);
    std::sort(bars.begin(), bars.end(),
              [](const ChartBar& a, const ChartBar& b) { return a.rc.left < b.rc.left; });
    return bars;
}

int CountMeasured(const std::vector<ChartGroup>& groups)
{
    int n = 0;
    for (const ChartGroup& group : groups)
        for (const ChartFigure& f : group.figures)
            n += f.bMeasured ? 1 : 0;
    return n;
}

TEST(BenchChart, NiceCeilingIsTheNextRoundValue)
{
    const struct { double value, expected; } cases[] = {
        { 1, 1 }, { 0.3, 0.3 }, { 0.31, 0.4 }, { 1.3, 1.5 }, { 1.64, 2 }, { 2.1, 2.5 },
        { 2.5, 2.5 }, { 2.6, 3 }, { 7, 8 }, { 8.06, 10 }, { 30123, 40000 }, { 100400, 120000 },
        { 4.1e6, 5e6 },
        // No scale to round: the chart still gets one.
        { 0, 1 }, { -3, 1 }, { kNaN, 1 }, { kInf, 1 }, { -kInf, 1 },
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.expected, NiceCeiling(c.value)) << c.value;
    // Whatever the magnitude, the scale holds the value and its largest bar
    // fills three quarters of it.
    for (double value : { 1e-300, 3.7e-12, 0.0123, 7.77, 123456.0, 9.99e299, 1.7e308 }) {
        const double ceiling = NiceCeiling(value);
        EXPECT_TRUE(isfinite(ceiling)) << value;
        if (value <= 1e300) {
            EXPECT_GE(ceiling, value) << value;
            EXPECT_LE(0.75 * ceiling, value);
        }
    }
}

TEST(BenchChart, BarHeightIsInProportionWithinTheScale)
{
    const struct { double value, scaleMax; int height, expected; } cases[] = {
        { 5, 10, 100, 50 }, { 10, 10, 100, 100 }, { 2.5, 10, 186, 47 }, { 0.05, 10, 100, 1 },
        { 0.04, 10, 100, 0 },
        // Beyond the scale: the bar stops at the top.
        { 20, 10, 100, 100 }, { 1e300, 1e-300, 100, 100 },
        // No figure, or no scale: no bar.
        { 0, 10, 100, 0 }, { -1, 10, 100, 0 }, { kNaN, 10, 100, 0 }, { kInf, 10, 100, 0 },
        { 5, 0, 100, 0 }, { 5, kNaN, 100, 0 }, { 5, -10, 100, 0 }, { 5, 10, 0, 0 },
        { 5, 10, -100, 0 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.expected, BarHeight(c.value, c.scaleMax, c.height))
            << c.value << " on " << c.scaleMax << " at " << c.height;
}

TEST(BenchChart, BoundRatioAndTimeTextHaveDefinedValues)
{
    EXPECT_NEAR(1.635, BoundRatio(Figure(1, 25864, 15818)), 0.001);
    EXPECT_DOUBLE_EQ(0, BoundRatio(Figure(1, 25864, 0)));
    EXPECT_DOUBLE_EQ(0, BoundRatio(Figure(1, 25864, kNaN)));
    EXPECT_DOUBLE_EQ(0, BoundRatio(Figure(1, kNaN, 15818)));
    EXPECT_DOUBLE_EQ(0, BoundRatio(Figure(1, -5, 15818)));

    const struct { double micros; const char* text; } cases[] = {
        { 30123, "30 ms" }, { 4.1e6, "4.1 s" }, { 850, "850 us" }, { 999.4, "999 us" },
        { 0, "0 us" }, { kNaN, "-" }, { -1, "-" }, { kInf, "-" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.text, FormatMicros(c.micros)) << c.micros;
}

// Each area bar is its figure's ratio times the height of the bound line,
// and each time bar is its figure's share of the slowest in its group.
TEST(BenchChart, BarsShowTheFiguresInProportion)
{
    const std::vector<ChartGroup> groups = BenchRun();
    const ChartDrawing d = LayOutChart(groups, kNames);
    const std::vector<ChartBar> timeBars = BarsIn(d, d.plotTime);
    const std::vector<ChartBar> areaBars = BarsIn(d, d.plotArea);
    ASSERT_EQ(CountMeasured(groups), static_cast<int>(timeBars.size()));
    ASSERT_EQ(timeBars.size(), areaBars.size());
    ASSERT_EQ(timeBars.size() + areaBars.size(), d.bars.size());

    const int unit = d.plotArea.bottom - d.yBoundLine;
    ASSERT_GT(unit, 10);
    size_t i = 0;
    for (const ChartGroup& group : groups) {
        double slowest = 0;
        int tallest = 0;
        for (size_t k = i, s = 0; s < kChartSeries; ++s)
            if (group.figures[s].bMeasured) {
                slowest = std::max(slowest, group.figures[s].stepMicros);
                tallest = std::max(tallest, Height(timeBars[k++].rc));
            }
        for (int s = 0; s < kChartSeries; ++s) {
            const ChartFigure& f = group.figures[s];
            if (!f.bMeasured)
                continue;
            SCOPED_TRACE(group.label + ", " + kNames[s]);
            EXPECT_EQ(s, timeBars[i].nSeries);
            EXPECT_EQ(s, areaBars[i].nSeries);
            const double ratio = f.invalidated / f.lowerBound;
            // The unit is itself rounded to a pixel.
            EXPECT_NEAR(ratio * unit, Height(areaBars[i].rc), 1 + ratio / 2);
            EXPECT_NEAR(f.stepMicros / slowest * tallest, Height(timeBars[i].rc), 1.5);
            EXPECT_EQ(d.plotTime.bottom, timeBars[i].rc.bottom);
            EXPECT_EQ(d.plotArea.bottom, areaBars[i].rc.bottom);
            ++i;
        }
        // The group's scale is the next round value above its slowest step.
        EXPECT_GE(4 * tallest, 3 * Height(d.plotTime)) << group.label;
    }
}

// Whatever the figures, every bar stands in its panel, no two bars meet, a
// figure that was not measured has no bar and says so, and every label is
// on the page.
TEST(BenchChart, AnyFiguresGiveATidyChart)
{
    std::vector<ChartGroup> many;
    for (int g = 0; g < 30; ++g)
        many.push_back(Group(std::to_string(g), { Figure(g + 1, 10.0 * g, 5) }));
    const struct { const char* name; std::vector<ChartGroup> groups; } cases[] = {
        { "a bench run", BenchRun() },
        { "no groups", {} },
        { "nothing measured", { Group("none", {}) } },
        { "no bound, no time",
          { Group("zeros", { Figure(0, 100, 0), Figure(kNaN, kNaN, kNaN), Figure(-5, -5, -5) }) } },
        { "huge and endless",
          { Group("far", { Figure(1e308, 1e308, 1e-308), Figure(kInf, kInf, 1), Figure(1, 1, 1) }) } },
        { "thirty groups", many },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ChartDrawing d = LayOutChart(c.groups, kNames);
        const RECT page = { 0, 0, d.size.cx, d.size.cy };
        EXPECT_GE(d.yBoundLine, d.plotArea.top);
        EXPECT_LT(d.yBoundLine, d.plotArea.bottom);
        for (size_t a = 0; a < d.bars.size(); ++a) {
            const RECT& rc = d.bars[a].rc;
            EXPECT_TRUE(Inside(rc, d.plotTime) || Inside(rc, d.plotArea)) << "bar " << a;
            EXPECT_GT(Height(rc), 0);
            for (size_t b = a + 1; b < d.bars.size(); ++b)
                EXPECT_FALSE(Overlap(rc, d.bars[b].rc)) << "bars " << a << " and " << b;
        }
        EXPECT_LE(d.bars.size(), 2u * CountMeasured(c.groups));
        for (const ChartLabel& label : d.labels)
            EXPECT_TRUE(Inside(label.rc, page)) << label.text;
        const size_t nNotMeasured = std::count_if(
            d.labels.begin(), d.labels.end(), [](const ChartLabel& l) { return l.text == "n/a"; });
        EXPECT_EQ(2 * (kChartSeries * c.groups.size() - CountMeasured(c.groups)), nNotMeasured);
        ASSERT_EQ(static_cast<size_t>(kChartSeries), d.swatches.size());
    }
}

TEST(BenchChart, NamesOfTheSeriesMayBeMissing)
{
    const ChartDrawing d = LayOutChart(BenchRun(), NULL);
    EXPECT_EQ(static_cast<size_t>(kChartSeries), d.swatches.size());
    EXPECT_FALSE(d.bars.empty());
}

bool HasInk(const PixelImage& image, const RECT& rc)
{
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (image.PixelAt(x, y) != kChartPaper)
                return true;
    return false;
}

// Drawn with GDI: each bar and swatch in its series' colour on white paper,
// the slot of a figure not measured left white, and the texts written.
TEST(BenchChart, DrawsTheBarsInTheirColoursOnPaper)
{
    const std::vector<ChartGroup> groups = BenchRun();
    const ChartDrawing d = LayOutChart(groups, kNames);
    PixelImage image(d.size.cx, d.size.cy);
    ASSERT_TRUE(image.IsValid());
    image.Fill(RGB(1, 2, 3));
    DrawChart(image.DC(), d);
    GdiFlush();

    std::vector<ChartBar> all = d.bars;
    all.insert(all.end(), d.swatches.begin(), d.swatches.end());
    for (const ChartBar& bar : all) {
        const int x = (bar.rc.left + bar.rc.right) / 2;
        int y = bar.rc.bottom - 2;
        if (y == d.yBoundLine)
            --y;
        EXPECT_EQ(SeriesColor(bar.nSeries), image.PixelAt(x, y))
            << DescribeColor(image.PixelAt(x, y)) << " at " << x << ", " << y;
        if (bar.rc.top - 1 != d.yBoundLine) {
            EXPECT_EQ(kChartPaper, image.PixelAt(x, bar.rc.top - 1)) << x << ", " << bar.rc.top - 1;
        }
    }
    // The 1,000-control group's alternative (2) has no bars: its slots, the
    // third after the two other groups' ten, stay paper but for the bound line.
    const std::vector<ChartBar> timeBars = BarsIn(d, d.plotTime);
    const int xGap = (timeBars[11].rc.right + timeBars[12].rc.left) / 2;
    for (int y = d.plotTime.top; y < d.plotTime.bottom - 20; ++y)
        ASSERT_EQ(kChartPaper, image.PixelAt(xGap, y)) << xGap << ", " << y;
    EXPECT_EQ(kChartPaper, image.PixelAt(xGap, d.plotArea.bottom - 2));
    EXPECT_EQ(kChartInk, image.PixelAt(xGap, d.yBoundLine));

    for (const ChartLabel& label : d.labels)
        EXPECT_TRUE(label.text.empty() || HasInk(image, label.rc)) << "no text: " << label.text;
    EXPECT_EQ(kChartPaper, image.PixelAt(0, d.size.cy - 1));
    EXPECT_EQ(kChartPaper, image.PixelAt(d.size.cx - 1, 0));
}

}  // namespace
