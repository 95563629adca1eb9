// Text that stays readable on any background colour, by the WCAG measure:
// the relative luminance of each sRGB colour, and the contrast ratio of two
// of them, (lighter + 0.05) / (darker + 0.05), from 1 to 21.
#ifndef TENSILO_ENGINE_TEXT_CONTRAST_H
#define TENSILO_ENGINE_TEXT_CONTRAST_H

#include <windows.h>

// The least contrast that keeps normal text readable (WCAG level AA).
const double kReadableContrast = 4.5;

// 0 for black to 1 for white; a COLORREF's high byte is ignored.
double RelativeLuminance(COLORREF colour);

double ContrastRatio(COLORREF a, COLORREF b);

// The preferred text colour where it contrasts enough with the background;
// else black or white, whichever contrasts more (black for a tie).
COLORREF ReadableTextColour(COLORREF preferred, COLORREF background);

#endif
