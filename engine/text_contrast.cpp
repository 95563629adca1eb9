/*
 * Colours become luminances, two luminances become a ratio that ignores argument order, and that
 * ratio decides whether a text colour is kept.
 */
#include "engine/text_contrast.h"

#include <cmath>

namespace {

// An 8-bit sRGB channel as linear light.
double LinearChannel(BYTE value)
{
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double RelativeLuminance(COLORREF colour)
{
    return 0.2126 * LinearChannel(GetRValue(colour)) + 0.7152 * LinearChannel(GetGValue(colour))
         + 0.0722 * LinearChannel(GetBValue(colour));
}

double ContrastRatio(COLORREF a, COLORREF b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

COLORREF ReadableTextColour(COLORREF preferred, COLORREF background)
{
    if (ContrastRatio(preferred, background) >= kReadableContrast)
        return preferred;
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // White wins only while the background's luminance is below about 0.179, where both ratios
    // meet at about 4.58, so either outcome also reaches 4.5.
    return ContrastRatio(white, background) > ContrastRatio(black, background) ? white : black;
}
