// Dialog units and DPI, as pure functions over plain values.
//
// The dialog manager places a template's controls from dialog units with the
// base units of the dialog's font: x and width MulDiv(v, cxBase, 4), y and
// height MulDiv(v, cyBase, 8), each rounded on its own. A size the user gave
// in pixels is kept as those pixels with the base units they were measured
// at, and always converted from there: a chain of DPI changes then lands on
// the same pixels as a single one, and nothing drifts.
#ifndef TENSILO_ENGINE_DIALOG_UNITS_H
#define TENSILO_ENGINE_DIALOG_UNITS_H

#include <windows.h>

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct DialogBaseUnits {
    int cx;
    int cy;
};

// A template item's place: x, y, width and height in dialog units.
struct DialogUnitRect {
    int x;
    int y;
    int cx;
    int cy;
};

// A client size as pixels at the base units they were measured with.
struct DialogSize {
    SIZE pixels;
    DialogBaseUnits base;
};

// value x numerator / denominator rounded half away from zero, as MulDiv
// rounds, saturated to the int range; a denominator of 0 or less leaves the
// value as it is.
int MulDivRounded(int value, int numerator, int denominator);

// The base units of a font: half of (the extent of the 52 letters A-Z a-z,
// divided by 26, plus 1), and the font's height, as the dialog manager and
// GetDialogBaseUnits compute them. Never below 1.
DialogBaseUnits BaseUnitsOfFont(int cxAlphabet, int cyFont);

RECT DialogRectToPixels(const DialogUnitRect& units, DialogBaseUnits base);

// The dialog units whose pixels are exactly nPixels, at nBase pixels per
// nPerBase units; false when no such number or more than one exists.
bool DialogUnitsOfPixels(int nPixels, int nBase, int nPerBase, int* pUnits);

// A rectangle that the dialog manager placed from whole dialog units back to
// those units; false for one that no whole units give.
bool PixelRectToDialogUnits(const RECT& rc, DialogBaseUnits base, DialogUnitRect* pUnits);

SIZE DialogSizeToPixels(const DialogSize& size, DialogBaseUnits base);

// DPI values that a monitor can have; others are brought into this range.
enum { MIN_SOUND_DPI = 48, MAX_SOUND_DPI = 480 };

// 0 (no DPI) stays 0; any other value is clamped to the sound range.
UINT SoundDpi(UINT dpi);

// The DPI of a WM_DPICHANGED or WM_GETDPISCALEDSIZE wParam: the horizontal
// one (both are the same on every monitor), sound, or 0 for none.
UINT DpiOfMessage(WPARAM wParam);

// The LOGFONT height of a font of so many points at a DPI (saturated to the
// int range; 0 for a DPI beyond it), and back: the whole points that give
// that height, of either sign (0 when none do).
int FontHeightForDpi(int nPoints, UINT dpi);
int PointsOfFontHeight(int nHeight, UINT dpi);

// A rectangle that came from no template, scaled linearly between DPIs.
RECT ScaledForDpi(const RECT& rc, UINT fromDpi, UINT toDpi);

// The window size that has that client size inside a frame: rcFrame is the
// empty client rectangle adjusted by the window's styles.
SIZE WindowSizeForClient(SIZE client, const RECT& rcFrame);

#endif
