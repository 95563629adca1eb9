// Draws the bench's results chart with GDI.
#ifndef TENSILO_BENCH_CHART_BITMAP_H
#define TENSILO_BENCH_CHART_BITMAP_H

#include <windows.h>

#include "bench/chart_layout.h"

// The fill of a series' bars and legend swatch; grey for an unknown series.
COLORREF SeriesColor(int nSeries);

const COLORREF kChartPaper = RGB(255, 255, 255);
const COLORREF kChartInk = RGB(40, 40, 40);

// Paints the whole drawing from (0, 0) of hDC, paper first.
void DrawChart(HDC hDC, const ChartDrawing& drawing);

#endif
