// The least a size step must repaint in the dialog, worked out from where
// the controls were and are, without asking the engine: every pixel that a
// moved control drew before and that no control paints now, plus whatever
// the client area grew by. A pixel that a control paints now is that
// control's to repaint, not the dialog's.
#ifndef TENSILO_BENCH_LOWER_BOUND_H
#define TENSILO_BENCH_LOWER_BOUND_H

#include <windows.h>

#include <vector>

#include "bench/pixel_mask.h"

// Which pixels of the dialog a control draws and paints. An opaque control
// paints and draws its whole rectangle; a frame or group box only its lines
// and caption, which are read from its own painting on the background colour
// and on another: it draws what comes out other than the background, and
// paints what comes out the same on both (its caption's cells, in the
// background colour, too).
struct ControlShape {
    enum { kNone, kPainted, kInk };
    HWND hCtrl = NULL;
    RECT rc = {};                   // in the dialog's client coordinates
    bool bVisible = false;
    bool bSeeThrough = false;
    std::vector<unsigned char> ink; // see-through only: kNone, kPainted or kInk per pixel of rc

    bool Draws(int x, int y) const;
    bool Paints(int x, int y) const;
    // kNone outside the control or while it is hidden; an opaque control
    // draws all of its rectangle.
    int InkAt(int x, int y) const;
};

// Frame statics, etched lines and group boxes: their insides show the dialog.
bool IsSeeThroughControl(HWND hCtrl);

// The shapes of the dialog's controls in z-order. A see-through control's
// ink is taken from pPrevious when its size has not changed.
std::vector<ControlShape> ReadControlShapes(HWND hDlg, COLORREF crBack,
                                            const std::vector<ControlShape>* pPrevious);

// Marks in pMask (sized to the new client area) and counts the pixels that
// must change between the two states.
long RepaintLowerBound(const std::vector<ControlShape>& before,
                       const std::vector<ControlShape>& after,
                       SIZE oldClient, SIZE newClient, PixelMask* pMask);

// Marks every pixel that a visible control paints: what its own paint
// repaints, whatever the dialog invalidates.
void MarkPainted(const std::vector<ControlShape>& shapes, PixelMask* pMask);

#endif
