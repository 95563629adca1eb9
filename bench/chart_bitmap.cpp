/*
 * Paints a finished ChartDrawing with plain GDI. DrawChart fills the paper, then adds bars, legend
 * swatches, rules and text in that order, so lines and labels stay on top of the bars. Positions
 * come from the drawing; colours, pen and font are chosen here.
 */
#include "bench/chart_bitmap.h"

namespace {

void FillBars(HDC hDC, const std::vector<ChartBar>& bars)
{
    for (const ChartBar& bar : bars) {
        HBRUSH hBrush = CreateSolidBrush(SeriesColor(bar.nSeries));
        FillRect(hDC, &bar.rc, hBrush);
        DeleteObject(hBrush);
    }
}

void DrawRules(HDC hDC, const std::vector<ChartLine>& rules)
{
    HPEN hPen = CreatePen(PS_SOLID, 1, kChartInk);
    HGDIOBJ hOldPen = SelectObject(hDC, hPen);
    for (const ChartLine& line : rules) {
        MoveToEx(hDC, line.from.x, line.from.y, NULL);
        LineTo(hDC, line.to.x, line.to.y);
    }
    // A pen still selected into a device context cannot be deleted, so the old one goes back
    // first; DrawLabels does the same with its font.
    SelectObject(hDC, hOldPen);
    DeleteObject(hPen);
}

void DrawLabels(HDC hDC, const std::vector<ChartLabel>& labels)
{
    HFONT hFont = CreateFontA(-12, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, ANTIALIASED_QUALITY,
                              DEFAULT_PITCH | FF_SWISS, "Tahoma");
    HGDIOBJ hOldFont = SelectObject(hDC, hFont);
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, kChartInk);
    for (const ChartLabel& label : labels) {
        // DrawTextA takes a rectangle it may write to, hence the copy.
        RECT rc = label.rc;
        const UINT align = label.align == kAlignLeft    ? DT_LEFT
                           : label.align == kAlignRight ? DT_RIGHT
                                                        : DT_CENTER;
        // Vertical centring works only together with DT_SINGLELINE, and DT_NOPREFIX prints an
        // ampersand as it is.
        DrawTextA(hDC, label.text.c_str(), -1, &rc, align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    SelectObject(hDC, hOldFont);
    DeleteObject(hFont);
}

}  // namespace

COLORREF SeriesColor(int nSeries)
{
    static const COLORREF kColors[kChartSeries] = {
        RGB(31, 119, 180), RGB(255, 127, 14), RGB(44, 160, 44), RGB(214, 39, 40),
        RGB(148, 103, 189),
    };
    return nSeries >= 0 && nSeries < kChartSeries ? kColors[nSeries] : RGB(128, 128, 128);
}

void DrawChart(HDC hDC, const ChartDrawing& drawing)
{
    const RECT page = { 0, 0, drawing.size.cx, drawing.size.cy };
    HBRUSH hPaper = CreateSolidBrush(kChartPaper);
    FillRect(hDC, &page, hPaper);
    DeleteObject(hPaper);
    FillBars(hDC, drawing.bars);
    FillBars(hDC, drawing.swatches);
    DrawRules(hDC, drawing.rules);
    DrawLabels(hDC, drawing.labels);
}
